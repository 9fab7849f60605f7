/*
 * Checks the roulette's result panel and what follows from it: the text for a rank, the moment its
 * close button starts to answer, and the day that begins with the rank won. Some tests call _start
 * with a chosen rank to reach the panel directly, while others swipe the wheel and take whatever
 * rank the spin gives. The last two look at the swipe hint and at leaving the office during a
 * spin. Each test calls enter first, since that builds the game the other helpers work on.
 */
#include "tests/game/roulette/RouletteFixture.h"

namespace {

TEST_F(RouletteTest, ThePanelShowsTheStarsAndTheMultiplier) {
    enter();
    // Ranks run from 1 to 3, so the empty entry at index 0 only lets the rank serve as the index.
    const char* stars[] = {"", "★", "★★", "★★★"};
    const char* times[] = {"", "2", "3", "5"};
    for (int rank = 1; rank <= 3; ++rank) {
        result->_start(rank);
        EXPECT_EQ(result->result_txt->text, stars[rank]);
        EXPECT_NE(result->setsumei_txt->text.find(times[rank]), std::string::npos)
            << result->setsumei_txt->text;
        // The number could be present with AAA still standing beside it, so its absence is checked
        // separately.
        EXPECT_EQ(result->setsumei_txt->text.find("AAA"), std::string::npos);
    }
}

TEST_F(RouletteTest, TheCloseAnswersFromTheLastPanelFrameAndOnlyOnce) {
    enter();
    open();
    // Drops the audio events logged while the roulette opened, before the sounds of the panel are
    // counted.
    h->audio->clearEvents();
    result->_start(2);
    h->step();
    EXPECT_TRUE(result->visible);
    EXPECT_DOUBLE_EQ(result->alpha, 1);
    EXPECT_FALSE(result->close_btn->visible);
    EXPECT_TRUE(playing("WinSound"));
    EXPECT_TRUE(result->_billEffect->isPlaying());
    EXPECT_TRUE(result->_blizzard->isPlaying()) << "the confetti loops on its own";
    ASSERT_TRUE(h->waitFor([&] { return result->scoreMC->currentFrame() == 8; }, 10));
    EXPECT_EQ(sounds("Chain2Sound"), 1);
    EXPECT_FALSE(result->tapOkFlg);
    // From frame 8 to frame 18 is ten frames, so the limit of 12 leaves two to spare.
    ASSERT_TRUE(h->waitFor([&] { return result->tapOkFlg; }, 12));
    EXPECT_EQ(result->scoreMC->currentFrame(), 18);
    EXPECT_TRUE(result->close_btn->visible);
    EXPECT_NEAR(result->_bg->alpha, 0.5, 1e-9);

    int clicks = sounds("ClickSound");
    tapOn(result->close_btn);
    EXPECT_EQ(sounds("ClickSound"), clicks + 1);
    // The flag falls with the first tap while the panel is still visible, and that is what makes
    // the second tap below do nothing during the fade.
    EXPECT_FALSE(result->tapOkFlg);
    EXPECT_TRUE(result->visible) << "it fades for 0.4 s before it hides";
    tapOn(result->close_btn);
    EXPECT_EQ(sounds("ClickSound"), clicks + 1) << "a second tap does nothing";
    // At 30 frames a second the 0.4 s fade takes 12 frames; the limit allows 14.
    ASSERT_TRUE(h->waitFor([&] { return !result->visible; }, 14));
    EXPECT_EQ(result->x, Popup::PARK_X);
    EXPECT_FALSE(result->_billEffect->isPlaying());
    EXPECT_FALSE(playing("WinSound")) << "the win sound ends with the panel";
}

// The whole roulette as the player goes through it, into the day with the rank won.
TEST_F(RouletteTest, TheRankWonStartsTheDayAndTheNextRouletteIsDaysAway) {
    enter();
    tapOn(game->officeScene->eigyou_btn);
    ASSERT_TRUE(roulette->visible) << "the start button opens the roulette when it is due";
    h->step(50);
    // The 300 units are well over the 50 a spin needs. With a factor between 80 and 120 the wheel
    // turns back 2400 to 3600 degrees, so the rank differs from run to run and is read from the
    // panel.
    swipe({150, 700}, {450, 700});
    ASSERT_TRUE(spinOut());
    EXPECT_FALSE(playing("RouletteSound")) << "the spin's sound ends with it";
    ASSERT_TRUE(result->visible);
    int rank = result->rank;
    ASSERT_GE(rank, 1);
    ASSERT_LE(rank, 3);
    // Works out the winner again from where the wheel stopped. winnerPiece numbers the pieces from
    // 1, and rouletteRank is indexed by that same number, while the pieces array starts at 0.
    int piece =
        Roulette::winnerPiece({roulette->pieces[0]->rotation, roulette->pieces[1]->rotation,
                               roulette->pieces[2]->rotation, roulette->pieces[3]->rotation,
                               roulette->pieces[4]->rotation, roulette->pieces[5]->rotation,
                               roulette->pieces[6]->rotation, roulette->pieces[7]->rotation},
                              roulette->_roulette->rotation);
    EXPECT_EQ(rank, Roulette::rouletteRank[piece]);
    ASSERT_TRUE(h->waitFor([&] { return result->tapOkFlg; }, 30));
    EXPECT_TRUE(h->shot("roulette_result.png"));
    tapOn(result->close_btn);
    ASSERT_TRUE(h->waitFor([&] { return !roulette->visible; }, 20));
    EXPECT_GE(game->state.rouletteSpan, 2);
    EXPECT_LE(game->state.rouletteSpan, 6);
    ASSERT_TRUE(h->waitFor([&] { return game->frontScene && game->frontScene->isStart(); }, 200));
    EXPECT_EQ(game->state.boostLv, rank);
    EXPECT_EQ(game->frontScene->_header->bairitsu_txt->text,
              std::to_string(Tables::getBoostBairitsu(rank)) + "倍");
}

TEST_F(RouletteTest, TheHintShowsUntilTheFirstSpinEver) {
    enter(0);
    open();
    ASSERT_TRUE(h->waitFor([&] { return !roulette->letsMC->visible; }, 50));
    ASSERT_TRUE(roulette->swipeMC);
    EXPECT_TRUE(roulette->swipeMC->visible);
    EXPECT_EQ(roulette->swipeMC->x, 310);
    EXPECT_EQ(roulette->swipeMC->y, 600);
    EXPECT_EQ(roulette->children().back(), roulette->swipeMC) << "above everything";
    // With the mouse off, the hint lying on top cannot take the press meant for the wheel.
    EXPECT_FALSE(roulette->swipeMC->mouseEnabled);
    int flushes = h->memoryStore->flushCount;
    swipe({150, 700}, {450, 700});
    EXPECT_FALSE(roulette->swipeMC->visible);
    EXPECT_FALSE(roulette->swipeMC->isPlaying());
    EXPECT_EQ(h->so().get("tutorialRouletteFlg").toInt(), 1);
    EXPECT_GT(h->memoryStore->flushCount, flushes) << "written at once";

    // A second game whose record already has the flag set; after 50 frames the intro is over, and
    // the hint must not even have been created.
    enter(1);
    open();
    h->step(50);
    EXPECT_FALSE(roulette->swipeMC) << "never after the first spin";
}

TEST_F(RouletteTest, LeavingTheOfficeMidSpinLetsGoOfTheWheel) {
    enter();
    open();
    swipe({150, 700}, {450, 700});
    ASSERT_TRUE(spinning());
    game->officeScene->_remove();
    // No frame is stepped after _remove, so the call itself has to stop the spin.
    EXPECT_FALSE(spinning());
    h->step(40);
    EXPECT_FALSE(result->visible);
}

}  // namespace
