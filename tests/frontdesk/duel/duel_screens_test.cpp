#include "tests/frontdesk/duel/DuelFixture.h"

// The duel's moments drawn to $VELMORA_SHOTS (when set) for a developer to look at: the versus
// intro, the seeker's card mid-turn, the win with its confetti (starting, then halfway down), the
// closing talk.
TEST_F(DuelTest, ScreensOfADuel) {
    open({12, 13, 2});
    tapScreen();
    ASSERT_TRUE(h->waitFor([&] { return pop->currentFrame() == HighLow_pop::DUEL_FRAME; }, 30));
    h->step(20);
    EXPECT_TRUE(h->shot("duel_versus.png"));
    ASSERT_TRUE(h->tap("highlow_pop.versusMC"));
    // The face 60 degrees from face-up: 12 turns.
    ASSERT_TRUE(h->waitFor([&] { return faceAngle(CardView::SEEKER) == -60; }, 30));
    EXPECT_TRUE(h->shot("duel_turning.png"));
    ASSERT_TRUE(h->waitFor([&] { return pop->high_btn->visible; }, 30));
    EXPECT_TRUE(h->shot("duel_bet.png"));
    bet("high_btn");
    ASSERT_TRUE(h->waitFor([&] { return pop->JUDGEMENT == "WIN"; }, 60));
    h->step(14);
    EXPECT_TRUE(h->shot("duel_win.png"));
    h->step(24);  // the confetti halfway down, turning in perspective
    EXPECT_TRUE(h->shot("duel_confetti.png"));
    toClosingTalkEnd();
    EXPECT_TRUE(h->shot("duel_closing.png"));
}

class TallDuelTest : public DuelTest {
  protected:
    TallDuelTest() { screenHeight = 1136; }
};

TEST_F(TallDuelTest, TheBetButtonsGoDownByHalfTheExtraHeight) {
    double extra = h->main().edgeShift();
    ASSERT_GT(extra, 0);
    EXPECT_DOUBLE_EQ(pop->high_btn->y, 836 + extra);
    EXPECT_DOUBLE_EQ(pop->low_btn->y, 836 + extra);
    EXPECT_DOUBLE_EQ(pop->keikokuMC->y, 800 + extra);
    EXPECT_DOUBLE_EQ(pop->btnBg->y, extra);
    open({3, 9, 2});
    toDuelLoop();
    ASSERT_TRUE(h->waitFor([&] { return pop->high_btn->visible; }, 30));
    EXPECT_TRUE(h->shot("duel_tall.png"));
    bet("low_btn");
    EXPECT_EQ(pop->SELECT_BUTTON, "LOW");
}
