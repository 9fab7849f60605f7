/*
 * Drives the slush-money window through the office: the fixture enters the game, waits for the PC
 * menu and keeps the window, and the tests set up the state, open the window and tap its buttons.
 * A payment changes the state, the saved record and the office header on the tap, while the
 * window's own icon and dimming wait until the animation has run out. The other cases cover the
 * price, the zoom open and shut, a price of zero, risk already at zero and too little money.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "src/game/KenkinMC.h"
#include "src/game/Kenkin_pop.h"
#include "src/game/OfficeScene.h"
#include "src/services/Tables.h"
#include "src/shell/GameScene.h"
#include "support/FinishedTutorial.h"
#include "support/GameHarness.h"

using engine::Point;

namespace {

// The office with its PC menu open, and the slush-money window in reach.
class Slush : public ::testing::Test {
  protected:
    // A fatal failure in SetUp skips the test body, so the tests can use game and kp without
    // checking them again.
    void SetUp() override {
        game = h.enterGame();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(h.waitFor([&] { return office().pcMenu->currentFrame() == 12; }, 120));
        kp = office().findAs<Kenkin_pop>("_kp");
        ASSERT_TRUE(kp);
    }

    OfficeScene& office() { return *game->officeScene; }
    // Taps the centre of the object's bounds. A failed ASSERT leaves only this helper, so the
    // calling test carries on after it.
    void tapOn(const engine::DisplayPtr& obj) {
        ASSERT_TRUE(obj);
        engine::Rect b = obj->getBounds(nullptr);
        h.tap(Point{b.x + b.w / 2, b.y + b.h / 2});
    }
    // Through the menu's slush button; returns once the window has grown to full size.
    void openWindow() {
        tapOn(office().kenkin_btn->find("_in"));
        ASSERT_TRUE(kp->visible);
        ASSERT_TRUE(h.waitFor([&] { return kp->_window->scaleX == 1; }, 15));
    }
    std::shared_ptr<engine::Clip> headerIcon() {
        return office()._header->findAs<engine::Clip>("hyokaIcon");
    }
    std::string headerMoney() {
        return office()._header->findAs<engine::TextField>("money_txt")->text;
    }

    // Declared before game and kp, so it is destroyed after them: kp lets go of its share of the
    // window while the harness still stands. game is a plain pointer and owns nothing.
    GameHarness h{finishedTutorial()};
    GameScene* game = nullptr;
    std::shared_ptr<Kenkin_pop> kp;
};

TEST_F(Slush, GrowsOutOfItsButtonAndShrinksBackIntoIt) {
    tapOn(office().kenkin_btn->find("_in"));
    EXPECT_TRUE(kp->visible);
    EXPECT_EQ(kp->x, 0);
    EXPECT_LT(kp->_window->scaleX, 0.5) << "0.3 s from the button";
    EXPECT_FALSE(office().eigyou_btn->colorTransform.isIdentity()) << "the start button dims";
    ASSERT_TRUE(h.waitFor([&] { return kp->_window->scaleX == 1; }, 10));
    EXPECT_EQ(kp->_window->x, 320);
    EXPECT_EQ(kp->_window->alpha, 1);
    EXPECT_TRUE(h.shot("24-slush-window.png"));

    const int clicks = h.soundsPlayed("DoubleClickSound");
    tapOn(kp->cancel_btn);
    // Two frames in, the window is still shrinking, so the second tap lands on a closing window;
    // the click count may rise by one in total, not two.
    h.step(2);
    tapOn(kp->cancel_btn);  // ignored: it is closing
    EXPECT_EQ(h.soundsPlayed("DoubleClickSound"), clicks + 1);
    ASSERT_TRUE(h.waitFor([&] { return !kp->visible; }, 10));
    EXPECT_EQ(kp->x, Popup::PARK_X);
    EXPECT_TRUE(office().eigyou_btn->colorTransform.isIdentity()) << "the office hears the close";
}

TEST_F(Slush, ThePriceFollowsTheRepaidLevel) {
    const Tables& t = h.main().services().tables;
    EXPECT_EQ(t.getKenkinVal(0), 10000);
    EXPECT_EQ(t.getKenkinVal(16), 0) << "beyond the table";
    game->state.setPaid(0);
    openWindow();
    EXPECT_EQ(kp->cost, 10000);
    EXPECT_EQ(kp->cost_txt->text, "1万円");
    EXPECT_EQ(kp->paidLv, 0);
}

// Paying: the money and the headers' risk change at once, the window's own icon only when the
// hand-over has played to its end; the sounds come on the animation's frames.
TEST_F(Slush, PayingResetsTheRiskAtOnceAndTheWindowWhenTheAnimationEnds) {
    game->state.setMoney(15000);
    game->state.setRiskPoint(80);
    openWindow();
    // Risk 80 falls in the highest of four levels (75 and up), which is icon frame 4; risk 0 after
    // paying is level 1, frame 1.
    ASSERT_EQ(kp->hyokaIcon->currentFrame(), 4);
    ASSERT_TRUE(kp->ok_btn->colorTransform.isIdentity());

    const std::vector<std::string> sounds = {"ShutterSound", "BillSound", "LaughSound"};
    std::map<std::string, int> before;
    for (const auto& s : sounds) before[s] = h.soundsPlayed(s);
    // Counted apart from the list above: this one sounds with the tap itself, not on a later frame
    // of the animation.
    const int bills = h.soundsPlayed("Hensai2Sound");
    tapOn(kp->ok_btn);
    EXPECT_EQ(game->state.money(), 5000);
    EXPECT_EQ(game->state.risk_point(), 0);
    EXPECT_EQ(h.so().get("risk_point").toInt(), 0) << "saved at once";
    EXPECT_EQ(h.so().get("money").toNumber(), 5000);
    EXPECT_EQ(h.soundsPlayed("Hensai2Sound"), bills + 1);
    EXPECT_EQ(headerMoney(), "5000円");
    EXPECT_EQ(headerIcon()->currentFrame(), 1);
    EXPECT_EQ(kp->hyokaIcon->currentFrame(), 4) << "the window keeps its look meanwhile";
    EXPECT_TRUE(kp->ok_btn->colorTransform.isIdentity()) << "undimmed until the refresh";

    KenkinMC& holder = *kp->_mc;
    engine::Clip& anim = *holder._animation;
    ASSERT_TRUE(holder.visible);
    std::vector<std::pair<std::string, int>> heard;  // sound, animation frame
    // Each turn credits the sounds counted since the last look to the frame the clip stands on,
    // then steps once. Looking before stepping keeps a sound from being booked to the following
    // frame.
    while (holder.visible && anim.currentFrame() < anim.totalFrames()) {
        for (const auto& s : sounds) {
            int now = h.soundsPlayed(s);
            for (; before[s] < now; ++before[s]) heard.push_back({s, anim.currentFrame()});
        }
        if (anim.currentFrame() == 80) {
            EXPECT_TRUE(h.shot("24-slush.png"));
        }
        EXPECT_EQ(kp->hyokaIcon->currentFrame(), 4);
        h.step();
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {"ShutterSound", 29}, {"BillSound", 72}, {"LaughSound", 105}, {"ShutterSound", 133}};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(anim.totalFrames(), 163);
    EXPECT_FALSE(holder.visible);
    EXPECT_EQ(holder.x, Popup::PARK_X);
    EXPECT_EQ(kp->hyokaIcon->currentFrame(), 1);
    EXPECT_FALSE(kp->ok_btn->colorTransform.isIdentity()) << "5000 left, below the price";
}

TEST_F(Slush, PayingAtRiskZeroStillPays) {
    game->state.setMoney(30000);
    game->state.setRiskPoint(0);
    openWindow();
    tapOn(kp->ok_btn);
    EXPECT_EQ(game->state.money(), 20000);
    EXPECT_EQ(game->state.risk_point(), 0);
    EXPECT_TRUE(kp->_mc->visible);
}

TEST_F(Slush, AFreePriceTakesNothingAndStillResetsTheRisk) {
    game->state.setMoney(30000);
    game->state.setRiskPoint(60);
    openWindow();
    // Set after the window has opened and paid through pay() directly, so the zero is what the
    // payment reads.
    kp->cost = 0;  // a repaid level past the table's end
    kp->pay();
    EXPECT_EQ(game->state.money(), 30000);
    EXPECT_EQ(game->state.risk_point(), 0);
}

TEST_F(Slush, TooLittleMoneyOnlySoundsTheCancel) {
    // 5000 is half of the 10000 asked, so the tap must leave both money and risk alone.
    game->state.setMoney(5000);
    game->state.setRiskPoint(60);
    openWindow();
    EXPECT_FALSE(kp->ok_btn->colorTransform.isIdentity()) << "dimmed, but it still answers";
    const int cancels = h.soundsPlayed("CancelSound");
    tapOn(kp->ok_btn);
    EXPECT_EQ(h.soundsPlayed("CancelSound"), cancels + 1);
    EXPECT_EQ(game->state.money(), 5000);
    EXPECT_EQ(game->state.risk_point(), 60);
    EXPECT_FALSE(kp->_mc->visible);
}

}  // namespace
