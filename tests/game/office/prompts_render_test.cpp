/*
 * Draws the office on a tall screen three times, plain, under the warning and under the review
 * prompt, and compares one pixel near the upper edge and one near the lower. Each dialog must make
 * both darker than the plain picture. The dialogs are parked between the pictures so that each is
 * measured alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/desktop/Fonts.h"
#include "engine/desktop/Offscreen.h"
#include "src/game/OfficeScene.h"
#include "src/game/Review_pop.h"
#include "src/game/Warning_pop.h"
#include "src/shell/GameScene.h"
#include "support/GameHarness.h"

namespace {

// Sums the three colour channels, from 0 for black to 765 for white, and leaves alpha out. It
// serves for comparing pixels.
int brightness(uint32_t argb) {
    return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF);
}

// The warning and the review prompt over the office on a tall screen: their backdrops dim
// the letterbox bands too, not only the stage. Set VELMORA_SHOT_DIR to keep the pictures.
TEST(PromptsRender, TheWarningAndTheReviewPromptDimTheWholeScreen) {
    const int height = 1136;
    GameHarness::Setup s;
    s.screenHeight = height;
    s.record = {{"dayCnt", engine::Value(4)}, {"tutorialEndFlg", engine::Value(1)}};
    GameHarness h(s);
    ASSERT_TRUE(h.waitLoaded());
    h.main().checkOKFlg = 1;
    h.main().toGame();
    ASSERT_TRUE(h.waitLoaded());
    GameScene& game = *h.main().gameScene;
    OfficeScene& o = *game.officeScene;
    ASSERT_TRUE(o.review_pop);
    // On day 4 the prompt is already open and would darken the plain picture the others are
    // compared with.
    o.review_pop->park();
    ASSERT_TRUE(h.waitFor([&] { return o.pcMenu->currentFrame() == o.pcMenu->totalFrames(); }, 90));

    engine::installFontTextMetrics();
    engine::OffscreenRenderer r(640, height);
    // Draws the stage as it stands, without advancing it, and returns the pixels whether or not a
    // file is written.
    auto draw = [&](const std::string& file) {
        r.render(*h.stage, h.stage->stageWidth, h.stage->stageHeight);
        if (const char* dir = std::getenv("VELMORA_SHOT_DIR")) {
            std::string err;
            EXPECT_TRUE(r.savePng(std::string(dir) + "/" + file, &err)) << err;
        }
        return r.pixels();
    };
    // Row times width plus column, in the middle column: row 2 gives 1600, and row 1133 gives
    // 725440.
    const size_t top = 640 * 2 + 320, bottom = 640 * (height - 3) + 320;
    engine::PixelBuffer plain = draw("office_day4.png");

    o.warning_pop->_start();
    // Goes past frame 6, where the warning's buttons appear.
    h.step(8);
    ASSERT_TRUE(o.warning_pop->yes_btn->visible);
    engine::PixelBuffer warned = draw("warning.png");
    EXPECT_LT(brightness(warned.argb[top]), brightness(plain.argb[top]));
    EXPECT_LT(brightness(warned.argb[bottom]), brightness(plain.argb[bottom]));
    // Otherwise the next picture would be dark from the warning and prove nothing about the
    // prompt.
    o.warning_pop->park();

    o.review_pop->_start();
    h.step(20);
    engine::PixelBuffer asked = draw("review_prompt.png");
    EXPECT_LT(brightness(asked.argb[top]), brightness(plain.argb[top]));
    EXPECT_LT(brightness(asked.argb[bottom]), brightness(plain.argb[bottom]));
}

}  // namespace
