/*
 * Drives a game to its front desk and checks how the tutorial overlay behaves inside that scene:
 * parked at first, then raised by the phone or by a duel, and silent once the day is left. A topic
 * is asked for through the scene or one of its parts, read to its end by the harness, and judged
 * by its flags, its callback and the pause state.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/PhoneDesk.h"
#include "src/game/OfficeScene.h"
#include "src/services/TutorialFlags.h"
#include "src/shell/GameScene.h"
#include "src/shell/Tutorial_pop.h"
#include "support/FinishedTutorial.h"
#include "support/GameHarness.h"
#include "support/TutorialReader.h"

namespace {

// A new game's first business day, with orders in stock and the overlay waiting.
class FrontTutorial : public ::testing::Test {
  protected:
    FrontTutorial() : h(newGameAfterOpenings()) {}
    void SetUp() override {
        game = h.enterGame();
        ASSERT_NE(game, nullptr);
        game->state.orderList = {{3, 4}, {7, 2}};
        game->toFront(0);
        ASSERT_TRUE(
            h.waitFor([&] { return game->frontScene && game->frontScene->isStart(); }, 200));
        ASSERT_TRUE(front().tutorial_pop);
    }
    FrontScene& front() { return *game->frontScene; }
    // Valid only while the front scene exists; SetUp asserts both pointers before a test
    // dereferences them.
    TutorialOverlay& overlay() { return *front().tutorial_pop; }
    int flag(int n) { return TutorialFlags::get(h.so(), n); }

    GameHarness h;
    GameScene* game = nullptr;
};

TEST_F(FrontTutorial, TheOverlayWaitsOnTopOffScreenUntilATopicIsAskedFor) {
    FrontScene& f = front();
    auto v = overlay().view();
    EXPECT_EQ(v->parent(), &f);
    EXPECT_FALSE(v->visible);
    EXPECT_DOUBLE_EQ(v->x, FrontScene::OFF_SCREEN_X);
    EXPECT_FALSE(f.isTutorialShowing());
    EXPECT_EQ(flag(14), 1) << "wired: the stock topic counts as read";
}

TEST_F(FrontTutorial, ThePhoneTopicHoldsTheRingUntilItIsRead) {
    FrontScene& f = front();
    PhoneDesk* phone = f.part<PhoneDesk>();
    ASSERT_NE(phone, nullptr);
    phone->tel_yoyakuArray = {{1, 1}};
    phone->phone_call();
    EXPECT_EQ(shownTopic(overlay()), "phone");
    EXPECT_TRUE(phone->PHONE_TUTORIALMODE);
    EXPECT_TRUE(f.isPause());
    ASSERT_TRUE(readTopic(h, overlay()));
    EXPECT_EQ(flag(10), 1);
    EXPECT_FALSE(f.isPause()) << "phone_tuto_end resumed the day";
    // Twice the live time, so a countdown that merely restarted when the topic closed would have
    // run out too.
    h.step(PhoneDesk::PHONE_LIVE_TIME * 2);
    EXPECT_EQ(phone->PHONE_STATUS, PhoneDesk::RINGING) << "no time-out in tutorial mode";
}

TEST_F(FrontTutorial, TheDuelsTopicsGoThroughTheFrontDesk) {
    FrontScene& f = front();
    int retries = 0;
    EXPECT_FALSE(f.check_tutorial("battle", [&] { ++retries; }));
    EXPECT_EQ(shownTopic(overlay()), "battle");
    // The last child is drawn on top, so the topic covers whatever else the scene holds.
    EXPECT_EQ(f.getChildAt(f.numChildren() - 1), overlay().view());
    ASSERT_TRUE(readTopic(h, overlay()));
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(flag(8), 1);
    EXPECT_EQ(flag(9), 1);
    EXPECT_TRUE(f.check_tutorial("battle"));

    for (int round = 0; round < 2; ++round) {
        f.call_tutorial("battle2");
        EXPECT_EQ(shownTopic(overlay()), "battle2") << "shown every time";
        ASSERT_TRUE(readTopic(h, overlay()));
    }
}

TEST_F(FrontTutorial, ADayLeftWhileATopicShowsRunsNeitherItsCallbackNorTheEnd) {
    FrontScene& f = front();
    int ends = 0;
    auto keep = f.tutorial_pop;  // as a caller still holding it would
    f.check_tutorial("battle", [&] { ++ends; });
    game->toOffice(false);
    ASSERT_TRUE(h.waitFor([&] { return game->officeScene && !game->frontScene; }, 120));
    h.step(60);
    keep->_call("battle", {});
    // 40 frames outlast the 30 in which a page ignores taps, so a tap that does nothing here was
    // not simply too early.
    h.step(40);
    h.tap(engine::Point{320, 480});
    h.step(40);
    h.tap(engine::Point{320, 480});
    EXPECT_EQ(ends, 0);
    // Reading "battle" to its end sets flag 8, so 0 shows the topic never closed as read.
    EXPECT_EQ(flag(8), 0);
}

}  // namespace
