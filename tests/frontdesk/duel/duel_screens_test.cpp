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
    double extra = h->main().services().edgeShift();
    ASSERT_GT(extra, 0);
    engine::ClipPtr rest = h->main().library().create("HighLow_pop");  // as the layout puts them
    for (const char* name : {"high_btn", "low_btn", "keikokuMC", "btnBg"})
        EXPECT_DOUBLE_EQ(pop->find(name)->y, rest->find(name)->y + extra) << name;
    open({3, 9, 2});
    toDuelLoop();
    ASSERT_TRUE(h->waitFor([&] { return pop->high_btn->visible; }, 30));
    EXPECT_TRUE(h->shot("duel_tall.png"));
    bet("low_btn");
    EXPECT_EQ(pop->SELECT_BUTTON, "LOW");
}

// The result's band and its line lie in the felt between the two cards once the word has
// landed, so neither card is covered while the result shows.
TEST_F(DuelTest, TheResultBandLiesBetweenTheCards) {
    struct Case {
        const char* judgement;
        std::deque<int> deal;  // the seeker's card, the player's, the joker draw
    };
    for (const Case& c :
         {Case{"WIN", {6, 9, 2}}, Case{"LOSE", {6, 2, 2}}, Case{"DRAW", {7, 7, 2}}}) {
        SCOPED_TRACE(c.judgement);
        open(c.deal);
        playToResult();
        ASSERT_EQ(pop->JUDGEMENT, c.judgement);
        ASSERT_EQ(pop->judgeContainer->numChildren(), 1);
        auto clip = std::dynamic_pointer_cast<engine::Clip>(pop->judgeContainer->getChildAt(0));
        ASSERT_TRUE(clip);
        std::vector<engine::Rect> cards;
        auto view =
            std::dynamic_pointer_cast<engine::Container>(pop->view_container->getChildAt(0));
        ASSERT_TRUE(view);
        for (int i = 0; i < view->numChildren(); ++i)
            if (view->getChildAt(i)->visible)
                cards.push_back(view->getChildAt(i)->getBounds(nullptr));
        ASSERT_EQ(cards.size(), 4u) << "the faces and backs of both cards";
        ASSERT_TRUE(h->waitFor([&] { return clip->currentFrame() >= 8; }, 10));
        for (; clip->currentFrame() < 37; h->step()) {
            const engine::Rect band = clip->getBounds(nullptr);
            for (const engine::Rect& card : cards)
                ASSERT_FALSE(band.intersects(card))
                    << "frame " << clip->currentFrame() << ": band y " << band.y << ".."
                    << band.bottom() << ", card y " << card.y << ".." << card.bottom();
        }
        if (c.judgement == std::string("DRAW")) {
            ASSERT_TRUE(h->waitFor([&] { return pop->JUDGEMENT.empty(); }, 10));
            pop->_end();
            continue;
        }
        toClosingTalkEnd();
        pop->_end();
    }
}
