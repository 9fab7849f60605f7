#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/desktop/Fonts.h"
#include "engine/desktop/Offscreen.h"
#include "src/game/OfficeScene.h"
#include "src/shell/GameScene.h"
#include "support/GameHarness.h"

namespace {

// The office with its PC menu open, drawn headless on a normal and a tall screen. Fails on a
// blank frame or a missing picture; set VELMORA_SHOT_DIR to keep the pictures.
class OfficeRender : public ::testing::TestWithParam<int> {};

TEST_P(OfficeRender, TheOfficeWithItsMenuOpenDrawsAndFillsTheScreen) {
    int height = GetParam();
    GameHarness::Setup s;
    s.screenHeight = height;
    GameHarness h(s);
    ASSERT_TRUE(h.waitLoaded());
    h.main().toGame();
    ASSERT_TRUE(h.waitLoaded());
    GameScene& game = *h.main().gameScene;
    game.state.setDays(3);
    game.state.setMoney(1234567);
    game.state.setPaid(20000000);
    game.state.setRiskPoint(80);
    game.header_reload();
    OfficeScene& o = *game.officeScene;
    ASSERT_TRUE(h.waitFor([&] { return o.pcMenu->currentFrame() == 12; }, 90));

    engine::installFontTextMetrics();
    engine::OffscreenRenderer r(640, height);
    r.render(*h.stage, h.stage->stageWidth, h.stage->stageHeight);
    engine::PixelBuffer px = r.pixels();
    std::set<uint32_t> colours(px.argb.begin(), px.argb.end());
    EXPECT_GT(colours.size(), 200u) << "a blank or nearly blank frame";
    // The letterbox bands show the office too, not the clear colour.
    EXPECT_NE(px.argb[640 * 2 + 320] & 0xFFFFFF, 0u);
    EXPECT_NE(px.argb[640 * (height - 3) + 320] & 0xFFFFFF, 0u);

    if (const char* dir = std::getenv("VELMORA_SHOT_DIR")) {
        std::string err;
        EXPECT_TRUE(
            r.savePng(std::string(dir) + "/office_640x" + std::to_string(height) + ".png", &err))
            << err;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OfficeRender, ::testing::Values(960, 1136));

}  // namespace
