/*
 * Checks the duel's rules and its frame timing: the judgement, the three draws of a deal, the card
 * turns, the result clips, redeals and ignored taps. The judgement is called directly on values,
 * while the other tests work on a live popup with scripted draws. A full duel runs through open,
 * toDuelLoop, a bet, the result and toClosingTalkEnd, in that order, because a later helper waits
 * for a state that the earlier ones bring about. Step counts are exact, so a changed turn angle or
 * clip length shows up as a shifted frame.
 */
#include "tests/frontdesk/duel/DuelFixture.h"

TEST(DuelJudgement, TheJokerWinsAndHighOrLowWinLoseOrDraw) {
    struct Case {
        int mine, theirs;
        const char* bet;
        const char* result;
    };
    // The value 0 is the joker and wins on either bet. Other values compare as plain numbers with
    // 1 lowest, so 13 against 1 wins on HIGH and 1 against 13 wins on LOW.
    const Case cases[] = {
        {0, 1, "HIGH", "WIN"},  {0, 1, "LOW", "WIN"},   {0, 7, "HIGH", "WIN"},
        {0, 7, "LOW", "WIN"},   {0, 13, "HIGH", "WIN"}, {0, 13, "LOW", "WIN"},
        {9, 5, "HIGH", "WIN"},  {3, 5, "HIGH", "LOSE"}, {5, 5, "HIGH", "DRAW"},
        {3, 5, "LOW", "WIN"},   {9, 5, "LOW", "LOSE"},  {5, 5, "LOW", "DRAW"},
        {13, 1, "HIGH", "WIN"}, {1, 13, "LOW", "WIN"},  {13, 13, "LOW", "DRAW"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HighLow_pop::judge(c.mine, c.theirs, c.bet), c.result)
            << c.mine << " against " << c.theirs << " on " << c.bet;
}

TEST_F(DuelTest, ThePlayersCardIsTheJokerOnlyWhenTheFiftyTwoDrawGivesOne) {
    struct Case {
        std::deque<int> draws;
        int seeker, player;
    };
    // The third draw decides the joker and overrides the player's card: {5, 9, 1} gives 0 instead
    // of 9, while a 2 or a 52 leaves the drawn card as it is.
    for (const Case& c : {Case{{5, 9, 1}, 5, 0}, Case{{5, 9, 2}, 5, 9}, Case{{13, 1, 52}, 13, 1},
                          Case{{1, 13, 1}, 1, 0}}) {
        draws = c.draws;
        pop->duel_start();
        // An empty queue shows that the deal took all three values. It can't show a fourth draw,
        // since the fixture answers an empty queue with a default.
        EXPECT_TRUE(draws.empty());
        EXPECT_EQ(pop->enemyCard, c.seeker);
        EXPECT_EQ(pop->myCard, c.player);
    }
}

TEST_F(DuelTest, TheDealPlacesBothCardsFaceDownAndHiddenByTheirPictureSize) {
    open({4, 11, 3});
    for (auto side : {CardView::SEEKER, CardView::PLAYER}) {
        const CardView::Card& c = pop->cardView().card(side);
        ASSERT_TRUE(c.dealt);
        ASSERT_TRUE(c.face.picture);
        EXPECT_EQ(c.face.rotationY, 180);
        EXPECT_EQ(c.back.rotationY, 0);
        EXPECT_FALSE(c.face.visible);
        EXPECT_FALSE(c.back.visible);
        // This h is the picture's height and hides the fixture's harness of the same name inside
        // the loop. For a picture of 100 by 140 the seeker's card belongs at (-70, 100) and the
        // player's at (15, -95).
        double w = c.face.picture->width, h = c.face.picture->height;
        engine::Point want = side == CardView::SEEKER ? engine::Point{-w / 2 - 20, h / 2 + 30}
                                                      : engine::Point{-w / 2 + 65, -h + 45};
        EXPECT_DOUBLE_EQ(c.face.x, want.x);
        EXPECT_DOUBLE_EQ(c.face.y, want.y);
        EXPECT_DOUBLE_EQ(c.back.x, want.x);
    }
    EXPECT_EQ(pop->cardView().card(CardView::SEEKER).face.picture->name, "Card_4");
    EXPECT_EQ(pop->cardView().card(CardView::PLAYER).face.picture->name, "Card_11");
    EXPECT_EQ(pop->cardView().card(CardView::PLAYER).back.picture->name, "Reverse");
}

TEST_F(DuelTest, TheSeekersCardIsUpOnTheEighteenthLoopFrameAndTheJudgementOnTheTwentyFirstAfter) {
    open({6, 9, 2});
    toDuelLoop();
    // The turns made so far, read from the face's angle (180 + 10 per turn).
    int turns = CardView::normalised(faceAngle(CardView::SEEKER) - 180) / 10;
    // A full circle is 36 turns of 10 degrees. Adding 36 before the remainder brings a negative
    // count into 0 to 35, so -18 reads as 18.
    turns = (turns + 36) % 36;
    ASSERT_LT(turns, 18);
    // Stops one turn short of face-up: 17 turns give 180 + 170 = 350 degrees, which reads as -10.
    // Subtracting the turns already made keeps this right however many frames toDuelLoop used.
    h->step(17 - turns);
    EXPECT_EQ(faceAngle(CardView::SEEKER), -10);
    EXPECT_FALSE(pop->reverseEndFlg);
    EXPECT_FALSE(pop->high_btn->visible);
    h->step();
    EXPECT_EQ(faceAngle(CardView::SEEKER), 0);
    EXPECT_EQ(pop->cardView().card(CardView::SEEKER).back.rotationY, 180);
    EXPECT_TRUE(pop->reverseEndFlg);
    EXPECT_TRUE(pop->high_btn->visible && pop->low_btn->visible);
    // The score mark of the seeker's value plays; the others are hidden.
    for (int v = 0; v < 14; ++v) EXPECT_EQ(pop->waku[v]->visible, v == 6) << v;
    EXPECT_TRUE(pop->waku[6]->isPlaying());

    bet("high_btn");
    EXPECT_EQ(pop->SELECT_BUTTON, "HIGH");
    ASSERT_TRUE(h->waitFor([&] { return pop->myReverseEndFlg; }, 30));
    EXPECT_EQ(faceAngle(CardView::PLAYER), 0);
    // The count starts on the frame in which the player's card came up, as the seeker's card was
    // up before the bet. Twenty frames leave the judgement empty and the twenty-first sets it.
    h->step(20);
    EXPECT_EQ(pop->JUDGEMENT, "");
    h->step();
    EXPECT_EQ(pop->JUDGEMENT, "WIN");
    EXPECT_FALSE(pop->duelLoopRunning());
}

TEST_F(DuelTest, AWinShowsItsClipConfettiAndFaceAndATapAfterTheClipStartsTheClosingTalk) {
    open({6, 9, 2});
    playToResult();
    ASSERT_EQ(pop->JUDGEMENT, "WIN");
    EXPECT_EQ(h->soundsPlayed("WinSound"), 1);
    ASSERT_EQ(pop->judgeContainer->numChildren(), 1);
    auto clip = std::dynamic_pointer_cast<engine::Clip>(pop->judgeContainer->getChildAt(0));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(pop->_blizzard->visible);
    EXPECT_TRUE(pop->_blizzard->isPlaying());
    // A tap while the clip plays does nothing.
    tapScreen();
    EXPECT_EQ(pop->currentFrame(), HighLow_pop::DUEL_FRAME);
    ASSERT_TRUE(h->waitFor([&] { return pop->judgeEndFlg; }, 40));
    // The flag that lets a tap through goes up with the win clip at frame 37, and the duel's own
    // timeline has not moved meanwhile.
    EXPECT_EQ(clip->currentFrame(), 37);
    EXPECT_EQ(pop->currentFrame(), HighLow_pop::DUEL_FRAME);
    tapScreen();
    // The tap uses the flag up, and the same tap clears the result clip and plays the timeline on.
    EXPECT_FALSE(pop->judgeEndFlg);
    EXPECT_GT(pop->currentFrame(), HighLow_pop::DUEL_FRAME);
    EXPECT_EQ(pop->judgeContainer->numChildren(), 0);
    EXPECT_FALSE(pop->high_btn->visible);
    EXPECT_TRUE(pop->talkBox->visible);
    ASSERT_TRUE(h->waitFor([&] { return pop->currentFrame() == 28; }, 20));
    EXPECT_FALSE(pop->isPlaying());
    EXPECT_TRUE(pop->final_txt->visible && pop->final_name->visible && pop->tw_btn->visible);
    // talkMasta holds the opening line at 0, the line after a loss at 1 and the line after a win
    // at 2.
    EXPECT_EQ(pop->final_txt->text, pop->talkMasta[2]);
    EXPECT_EQ(pop->final_name->text, pop->charname);
}

TEST_F(DuelTest, ALossShowsTheLosingFaceStopsTheConfettiAndAsksForTheLosingFade) {
    open({6, 2, 2});
    playToResult();
    ASSERT_EQ(pop->JUDGEMENT, "LOSE");
    EXPECT_EQ(h->soundsPlayed("LoseSound"), 1);
    EXPECT_FALSE(pop->_blizzard->visible);
    EXPECT_FALSE(pop->_blizzard->isPlaying());
    toClosingTalkEnd();
    EXPECT_EQ(pop->final_txt->text, pop->talkMasta[1]);
    EXPECT_EQ(pop->kaiwa_naiyou, pop->talkMasta[1]);
    tapScreen();
    EXPECT_EQ(call.fades, 1);
    // A loss brings a single step, whereas a win has after_win_standby in the dark and after_win
    // behind it.
    EXPECT_EQ(call.steps, std::vector<std::string>{"after_lose"});
    EXPECT_FALSE(pop->visible);
    EXPECT_FALSE(pop->startFlg);
}

TEST_F(DuelTest, DrawsRedealWithoutTheIntroAndAnEarlyBetTurnsThePlayersCardAtOnce) {
    // 7 against 7 twice, then 7 against a joker.
    open({7, 7, 2});
    playToResult();
    ASSERT_EQ(pop->JUDGEMENT, "DRAW");
    EXPECT_FALSE(pop->_blizzard->visible);
    // The redeal comes by itself when the draw clip ends, so the next cards must be queued before
    // the wait. With the queue empty the fixture's default values would be dealt instead.
    draws = {7, 7, 2};
    ASSERT_TRUE(h->waitFor([&] { return pop->JUDGEMENT.empty(); }, 40));
    // The second deal: bet cleared, HIGH and LOW still up, no intro, the loop running.
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(pop->SELECT_BUTTON, "");
    EXPECT_TRUE(pop->high_btn->visible && pop->low_btn->visible);
    EXPECT_FALSE(pop->versusMC->visible);
    EXPECT_TRUE(pop->duelLoopRunning());
    EXPECT_FALSE(pop->talkBox->visible);
    EXPECT_EQ(pop->currentFrame(), HighLow_pop::DUEL_FRAME);
    EXPECT_EQ(pop->judgeContainer->numChildren(), 0);
    EXPECT_TRUE(pop->cardView().card(CardView::SEEKER).face.visible);
    // The bet now, before the seeker's card is up: the player's card turns at once.
    bet("low_btn");
    EXPECT_FALSE(pop->reverseEndFlg);
    EXPECT_TRUE(pop->myCardTurnFlg);
    EXPECT_NE(faceAngle(CardView::PLAYER), 180);
    ASSERT_TRUE(h->waitFor([&] { return pop->JUDGEMENT == "DRAW"; }, 80));
    EXPECT_EQ(faceAngle(CardView::SEEKER), 0);
    draws = {7, 5, 1};
    ASSERT_TRUE(h->waitFor([&] { return pop->JUDGEMENT.empty(); }, 40));
    // This check is what proves the joker: the drawn 5 would also beat 7 on LOW, so the WIN at the
    // end can't tell the two apart.
    EXPECT_EQ(pop->myCard, 0);
    bet("low_btn");
    // Both cards turn; the judgement still waits for the seeker's card and 21 frames more.
    ASSERT_TRUE(h->waitFor([&] { return pop->reverseEndFlg && pop->myReverseEndFlg; }, 40));
    h->step(20);
    EXPECT_EQ(pop->JUDGEMENT, "");
    h->step();
    EXPECT_EQ(pop->JUDGEMENT, "WIN");
}

// The seeker's card makes its first turn in the frame after the clip that lets it go has
// ended: the versus intro, and a draw's result clip.
TEST_F(DuelTest, TheSeekersCardStartsTurningOnTheFrameAfterTheIntroOrTheDrawClipEnds) {
    // A face-down card stands at 180, and its first turn of 10 degrees makes 190, which reads as
    // -170.
    auto firstTurnComesNext = [&](const char* what) {
        EXPECT_EQ(faceAngle(CardView::SEEKER), 180) << what << ": not turned in the clip's frame";
        h->step();
        EXPECT_EQ(faceAngle(CardView::SEEKER), -170) << what << ": one turn in the next";
    };
    open({7, 7, 2});
    // toDuelLoop is not used here because it taps the intro away, and this test needs the intro to
    // run out by itself.
    tapScreen();
    ASSERT_TRUE(h->waitFor([&] { return pop->currentFrame() == HighLow_pop::DUEL_FRAME; }, 30));
    ASSERT_TRUE(h->waitFor([&] { return pop->duelLoopRunning(); }, 120));
    EXPECT_FALSE(pop->versusMC->visible) << "the intro ended in this frame";
    firstTurnComesNext("the versus intro");

    ASSERT_TRUE(h->waitFor([&] { return pop->high_btn->visible; }, 30));
    bet("high_btn");
    ASSERT_TRUE(h->waitFor([&] { return pop->JUDGEMENT == "DRAW"; }, 60));
    draws = {7, 7, 2};
    ASSERT_TRUE(h->waitFor([&] { return pop->JUDGEMENT.empty(); }, 40));
    firstTurnComesNext("the draw");
}

TEST_F(DuelTest, TapsThatMustDoNothing) {
    open({6, 9, 2});
    // A release on the share button at the opening talk does not play the timeline on.
    ASSERT_TRUE(h->tap("highlow_pop.talkBox.tw_btn"));
    h->step(3);
    EXPECT_EQ(pop->currentFrame(), 1);
    EXPECT_EQ(pop->kaiwa_naiyou, pop->talkMasta[0]);
    toDuelLoop();
    // A tap on the screen during the duel does nothing.
    int frame = pop->currentFrame();
    tapScreen();
    h->step(2);
    EXPECT_EQ(pop->currentFrame(), frame);
    ASSERT_TRUE(h->waitFor([&] { return pop->high_btn->visible; }, 30));
    bet("high_btn");
    // The count is taken after the first bet, so a second bet that was accepted would show as one
    // more click.
    int clicks = h->soundsPlayed("ClickSound");
    bet("low_btn");
    EXPECT_EQ(pop->SELECT_BUTTON, "HIGH");
    EXPECT_EQ(h->soundsPlayed("ClickSound"), clicks);
    ASSERT_TRUE(h->waitFor([&] { return !pop->JUDGEMENT.empty(); }, 60));
    EXPECT_EQ(pop->kaiwa_naiyou, pop->talkMasta[0]);
    // The fade is now counted but not run, so the duel stays open at its last frame. Otherwise the
    // first tap would close it and the second would not reach an open duel.
    call.runFade = false;
    toClosingTalkEnd();
    EXPECT_EQ(pop->kaiwa_naiyou, pop->talkMasta[2]);
    // At the last frame the share button takes no tap; the first other tap asks for the fade,
    // and a second one is ignored.
    ASSERT_TRUE(h->tap("highlow_pop.talkBox.tw_btn"));
    EXPECT_EQ(call.fades, 0);
    tapScreen();
    tapScreen();
    EXPECT_EQ(call.fades, 1);
}

TEST_F(DuelTest, TheCardsAreRenderedOnlyWhileOneTurns) {
    EXPECT_EQ(renders(), 1);  // once at wiring
    open({6, 9, 2});
    tapScreen();
    ASSERT_TRUE(h->waitFor([&] { return pop->versusMC->visible; }, 30));
    h->step(10);
    EXPECT_EQ(renders(), 1);  // the versus intro draws no card
    ASSERT_TRUE(h->tap("highlow_pop.versusMC"));
    ASSERT_TRUE(h->waitFor([&] { return pop->high_btn->visible; }, 40));
    int up = renders();
    // Turning the seeker's card face-up takes 18 turns and renders at least once for each of them.
    EXPECT_GE(up, 18);
    h->step(15);  // waiting for the bet
    EXPECT_EQ(renders(), up);
    bet("high_btn");
    ASSERT_TRUE(h->waitFor([&] { return !pop->JUDGEMENT.empty(); }, 60));
    int judged = renders();
    // Exactly the 18 turns of the player's card, 180 degrees in steps of 10. The 21 frames of
    // waiting before the judgement add no render.
    EXPECT_EQ(judged, up + 18);
    ASSERT_TRUE(h->waitFor([&] { return pop->judgeEndFlg; }, 40));  // the result clip
    EXPECT_EQ(renders(), judged);
    tapScreen();
    EXPECT_EQ(renders(), judged + 1);  // the cards removed for the closing talk
    ASSERT_TRUE(h->waitFor([&] { return pop->currentFrame() == 28; }, 20));
    h->step(5);
    EXPECT_EQ(renders(), judged + 1);
}
