/*
 * Walks the duel from its opening talk through the versus intro to the closing fade, then opens it
 * again. The draws queue fixes the cards of a deal, and the call double records the topics, fades
 * and follow-up steps the duel asks for. Taps and frame steps move the popup on, so the checks
 * depend on the order in which they stand.
 */
#include "tests/frontdesk/duel/DuelFixture.h"

TEST_F(DuelTest, OpeningShowsTheSeekersLineAndMusicAndIsIgnoredWhileOpen) {
    open({6, 9, 2});
    EXPECT_TRUE(pop->startFlg);
    EXPECT_TRUE(pop->visible);
    EXPECT_EQ(pop->x, 0);
    EXPECT_EQ(pop->currentFrame(), 1);
    ASSERT_EQ(pop->talkMasta.size(), 3u);
    EXPECT_EQ(pop->first_txt->text, pop->talkMasta[0]);
    EXPECT_EQ(pop->name_txt->text, pop->charname);
    EXPECT_FALSE(pop->charname.empty());
    EXPECT_EQ(h->soundsPlayed("HighLowSound"), 1);
    EXPECT_FALSE(pop->high_btn->visible || pop->low_btn->visible);
    EXPECT_FALSE(pop->_blizzard->visible);
    EXPECT_EQ(pop->_blizzard->currentFrame(), 1);
    EXPECT_FALSE(pop->_blizzard->isPlaying());
    for (auto& mark : pop->waku) EXPECT_FALSE(mark->visible);
    EXPECT_EQ(pop->faceMC->numChildren(), 1);
    EXPECT_EQ(pop->versusFace->numChildren(), 1);
    // A second opening while open changes nothing.
    draws = {1, 1, 1};
    pop->_start(2);
    EXPECT_EQ(pop->enemyCard, 6);
    // All three values still queued means the draw function was not called, so the refused opening
    // dealt nothing.
    EXPECT_EQ(draws.size(), 3u);
}

TEST_F(DuelTest, TheFirstTapShowsTheUnreadBattleTopicAndTheSecondTopicComesWithTheSeekersCard) {
    call.battleRead = false;
    open({6, 9, 2});
    tapScreen();
    EXPECT_EQ(pop->currentFrame(), 1);
    EXPECT_TRUE(pop->cardTutorialFlg);
    ASSERT_TRUE(call.topicClosed);
    // The topic closes: the same tap goes on.
    call.battleRead = true;
    // Runs the callback that the double kept when it reported the topic as unread; no second tap
    // is sent.
    call.topicClosed();
    h->step();
    EXPECT_GT(pop->currentFrame(), 1);
    ASSERT_TRUE(h->waitFor([&] { return pop->currentFrame() == HighLow_pop::DUEL_FRAME; }, 30));
    ASSERT_TRUE(h->tap("highlow_pop.versusMC"));
    ASSERT_TRUE(h->waitFor([&] { return pop->high_btn->visible; }, 40));
    EXPECT_EQ(call.called, std::vector<std::string>{"battle2"});
    EXPECT_FALSE(pop->cardTutorialFlg);
}

TEST_F(DuelTest, TheVersusIntroPlaysItsChainAndEndsIntoTheDuelLoop) {
    open({6, 9, 2});
    tapScreen();
    ASSERT_TRUE(h->waitFor([&] { return pop->currentFrame() == HighLow_pop::DUEL_FRAME; }, 30));
    EXPECT_FALSE(pop->talkBox->visible);
    EXPECT_TRUE(pop->cardView().card(CardView::SEEKER).face.visible);
    EXPECT_EQ(pop->versusMC->x, 320);
    EXPECT_EQ(pop->versusMC->y, 480);
    EXPECT_EQ(h->soundsPlayed("Chain2Sound"), 0);
    h->step(8);
    EXPECT_EQ(h->soundsPlayed("Chain2Sound"), 1);
    // Unskipped, it runs to its last frame and hands over to the loop.
    ASSERT_TRUE(h->waitFor([&] { return pop->duelLoopRunning(); }, 110));
    EXPECT_FALSE(pop->versusMC->visible);
    EXPECT_EQ(pop->versusMC->currentFrame(), pop->versusMC->totalFrames());
}

TEST_F(DuelTest, ASecondCallInADayPlaysItsDuelToTheEndToo) {
    for (int call_ = 1; call_ <= 2; ++call_) {
        SCOPED_TRACE(call_);
        // The player's 9 beats the seeker's 6 on HIGH in the first round and the 2 loses in the
        // second, which gives the win steps followed by the losing one below.
        open({6, call_ == 1 ? 9 : 2, 2});
        EXPECT_TRUE(pop->visible);
        playToResult();
        toClosingTalkEnd();
        tapScreen();
        // The double calls _end inside the fade, so the duel is hidden and parked by now and the
        // next round can open it again.
        EXPECT_EQ(call.fades, call_);
        EXPECT_FALSE(pop->visible);
        EXPECT_EQ(pop->x, Popup::PARK_X);
    }
    EXPECT_EQ(call.steps,
              (std::vector<std::string>{"after_win_standby", "after_win", "after_lose"}));
}
