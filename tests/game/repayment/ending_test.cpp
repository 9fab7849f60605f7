#include "CallFixture.h"

#include "src/services/SaveData.h"
#include "src/shell/MovieClass.h"
#include "src/shell/TitleScene.h"

namespace {

// The real master data, one instalment short of the end, with the money to pay it.
class EndingPlay : public CallTest {
  protected:
    void SetUp() override {
        enter(record(300000000, 780000000, 6, 8), false);
        ASSERT_EQ(h->main()._tables->getPaidLv(780000000), h->main()._tables->getPaidLvMAX() - 1);
    }
    // Pays the last instalment from the office's menu and waits out the reply's hold.
    void payTheLast() {
        OfficeScene& o = office();
        ASSERT_TRUE(h->waitFor([&] { return o.pcMenu->currentFrame() == 12; }, 90));
        tapOn(o.hensai_btn->find("_in"));
        ASSERT_TRUE(call->isOpen());
        h->step(Hensai_pop::RING_FRAMES);
        ASSERT_EQ(call->_step, Hensai_pop::FIRST_TALK);
        h->shot("repay_first_line.png");
        tapCall();
        h->shot("repay_instalment.png");
        tapOn(call->yes_btn);
        ASSERT_EQ(call->_step, Hensai_pop::AFTER_ENDING);
    }
    bool onTitle() { return h->main().titleScene && !h->main().gameScene; }
};

TEST_F(EndingPlay, TheLastInstalmentFadesIntoTheEndingAndTheTitleOffersItsReplay) {
    payTheLast();
    EXPECT_EQ(line(), "最终的目标是１０亿");
    EXPECT_DOUBLE_EQ(game->state.paid(), GameState::CLEAR_LINE);
    EXPECT_FALSE(notice->isStandby()) << "no notice after the last instalment";
    EXPECT_TRUE(call->_billEffect->isPlaying());

    // Releases (also on the hang-up button) do nothing for 28 frames.
    for (int i = 0; i < 6; ++i) {
        tapCall();
        tapOn(call->close_btn);
    }
    EXPECT_FALSE(call->screenMC);
    EXPECT_EQ(call->_step, Hensai_pop::AFTER_ENDING);
    h->step(Hensai_pop::ENDING_WAIT - call->afterCnt);
    tapOn(call->close_btn);  // the hang-up's release goes on to start the ending
    ASSERT_TRUE(call->screenMC);
    EXPECT_FALSE(call->startFlg);
    EXPECT_EQ(call->getChildIndex(call->screenMC.get()), call->numChildren() - 1);
    EXPECT_DOUBLE_EQ(call->screenMC->x, 320);
    EXPECT_DOUBLE_EQ(call->screenMC->y, 480);
    EXPECT_EQ(call->screenMC->width(), 840);
    EXPECT_EQ(call->screenMC->height(), 1160);

    h->step(29);
    EXPECT_NEAR(call->screenMC->alpha, 0.5, 0.04);
    h->shot("repay_ending_fade.png");
    tapCall();  // a release while it fades does nothing more
    ASSERT_TRUE(h->waitFor([&] { return bool(game->movie); }, 40));
    EXPECT_FALSE(call->screenMC->visible);
    EXPECT_EQ(game->movie->playingClass, "Ending");
    EXPECT_FALSE(game->movie->canSkipFlg);

    // The ending waits for presses on the way; at its end the title offers the replay.
    std::shared_ptr<MovieClass> movie = game->movie;  // the scene goes with the movie's end
    ASSERT_TRUE(h->waitFor(
        [&] {
            if (movie->mc && !movie->mc->isPlaying()) {
                h->press({320, 480});
                h->release({320, 480});
            }
            return onTitle();
        },
        1500));
    ASSERT_TRUE(h->waitLoaded());
    EXPECT_TRUE(h->main().titleScene->ed_btn->visible);

    // Entered again, the finished game's call rings and is cut off.
    game = h->enterGame();
    ASSERT_TRUE(game);
    EXPECT_DOUBLE_EQ(game->state.paid(), GameState::CLEAR_LINE);
    call = game->officeScene->findAs<Hensai_pop>("hensai_pop");
    ringThrough();
    EXPECT_EQ(call->_step, Hensai_pop::CLEARED_AFTER);
    EXPECT_EQ(line(), "电话接上就断开了\r");
}

TEST_F(EndingPlay, ALastPaymentLeftBeforeItsEndingStillFinishesTheGameForTheTitle) {
    payTheLast();
    EXPECT_EQ(SaveData::readInt(h->so(), "played_ending"), 1);
    EXPECT_EQ(h->memoryStore->stored["tobrel"]["played_ending"].toInt(), 1) << "flushed with it";
    h->main().toTitle();
    ASSERT_TRUE(h->waitLoaded());
    ASSERT_TRUE(onTitle());
    EXPECT_TRUE(h->main().titleScene->ed_btn->visible);
}

}  // namespace
