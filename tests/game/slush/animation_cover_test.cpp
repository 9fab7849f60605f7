/*
 * Pays in the slush-money window and, while the hand-over clip runs, looks for pixels of the pay
 * and cancel buttons that still show through it. The test parameter is the screen height, 960 or
 * 1136, on a screen 640 wide. A run opens the window, taps pay, then checks both buttons at a few
 * frames of the clip.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/game/KenkinMC.h"
#include "src/game/Kenkin_pop.h"
#include "src/game/OfficeScene.h"
#include "src/shell/GameScene.h"
#include "support/FinishedTutorial.h"
#include "support/GameHarness.h"
#include "support/desktop/ShowThrough.h"

namespace {

// While the payment's animation plays, nothing of the window's buttons shows under it, on a
// normal and a tall screen (VELMORA_SHOTS keeps a picture of each).
class SlushCover : public ::testing::TestWithParam<int> {};

TEST_P(SlushCover, TheAnimationCoversPayAndCancelWholeFromItsFirstFrameToItsLast) {
    GameHarness h(onScreen(finishedTutorial(), GetParam()));
    GameScene* game = h.enterGame();
    ASSERT_NE(game, nullptr);
    OfficeScene& office = *game->officeScene;
    ASSERT_TRUE(h.waitFor([&] { return office.pcMenu->currentFrame() == 12; }, 120));
    auto kp = office.findAs<Kenkin_pop>("_kp");
    ASSERT_TRUE(kp);
    game->state.setMoney(15000);
    game->state.setRiskPoint(80);
    ASSERT_TRUE(office.openDialog("_kp"));
    ASSERT_TRUE(h.waitFor([&] { return kp->_window->scaleX == 1; }, 15));
    engine::Rect ok = kp->ok_btn->getBounds(nullptr);
    h.tap(engine::Point{ok.x + ok.w / 2, ok.y + ok.h / 2});
    engine::Clip& anim = *kp->_mc->_animation;
    ASSERT_TRUE(kp->_mc->visible);

    // The frames must rise, since the clip is only waited for and never rewound. The holder is
    // hidden once the clip ends at 163, so 162 is the last frame to check.
    for (int frame : {1, 30, 80, 140, 162}) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(h.waitFor([&] { return anim.currentFrame() >= frame; }, 200));
        if (frame == 80) h.shot("slush_animation_640x" + std::to_string(GetParam()) + ".png");
        for (const auto& b : {kp->ok_btn, kp->cancel_btn})
            EXPECT_EQ(pixelsShowingThrough(h, b->getBounds(nullptr), {b.get()}), 0) << b->name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SlushCover, ::testing::Values(960, 1136));

}  // namespace
