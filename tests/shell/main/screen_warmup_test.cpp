#include <gtest/gtest.h>

#include <functional>

#include "engine/desktop/Offscreen.h"
#include "engine/desktop/Renderer.h"
#include "src/frontdesk/FrontScene.h"
#include "src/game/OfficeScene.h"
#include "src/shell/GameScene.h"
#include "support/FinishedTutorial.h"
#include "support/GameHarness.h"

namespace {

// The game drawn after every frame by a renderer that takes the wants from the start-up on,
// as the window's does (here two pictures and the texts within the budget after each frame).
class ScreenWarmup : public ::testing::Test {
  protected:
    ScreenWarmup() : h(setup()) {
        r.renderer().takeWarmup(&h.platform.pictureWarmup);
        h.afterFrame = [this] { r.render(*h.stage); };
        if (!h.app->start()) ADD_FAILURE() << "the game did not start";
    }

    static GameHarness::Setup setup() {
        GameHarness::Setup s = newGameAfterOpenings();
        s.record["tutorialEndFlg"] = engine::Value(1);
        s.start = false;
        return s;
    }

    // Steps until the screen is there; what the frame that first drew it made.
    engine::Renderer::FrameStats firstFrameOf(const std::function<bool()>& shown) {
        EXPECT_TRUE(h.waitFor(shown, 200)) << "the screen never came";
        return r.renderer().lastFrame();
    }

    engine::OffscreenRenderer r{640, 960};
    GameHarness h;
};

}  // namespace

// The office, opened when the game's loading gate ends, and the front desk, behind the
// cover's fade, find their pictures ready, the backgrounds among them, and most of their
// texts: their first frames rasterise no picture. The background of the screen before has
// gone by then.
TEST_F(ScreenWarmup, TheOfficeAndTheFrontDeskFindTheirPicturesReady) {
    ASSERT_TRUE(h.waitLoaded());
    h.step(5);
    engine::PicturePtr titleBg = h.app->pictures().find("title_bg");
    engine::PicturePtr officeBg = h.app->pictures().find("office_bg");
    ASSERT_TRUE(titleBg && officeBg);
    EXPECT_TRUE(r.renderer().hasTexture(*titleBg));
    h.main().toGame();
    engine::Renderer::FrameStats office = firstFrameOf(
        [&] { return h.main().gameScene && h.main().gameScene->officeScene != nullptr; });
    EXPECT_EQ(office.rasterised, 0);
    EXPECT_LE(office.textsMade, 4) << "the texts code writes, at most";
    EXPECT_FALSE(r.renderer().hasTexture(*titleBg));

    h.step(30);
    GameScene& game = *h.main().gameScene;
    game.state.orderList = {{3, 10}};
    game.toFront(0);
    engine::Renderer::FrameStats front = firstFrameOf([&] { return game.frontScene != nullptr; });
    EXPECT_EQ(front.rasterised, 0);
    EXPECT_LE(front.textsMade, 4);
    EXPECT_FALSE(r.renderer().hasTexture(*officeBg));
}
