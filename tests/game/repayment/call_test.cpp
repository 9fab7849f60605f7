/*
 * Plays the repayment call from ringing to hang-up and checks its steps, lines, sounds and saved
 * values. A call goes from PHONE_CALLING to FIRST_TALK, then to the instalment, a reply and
 * PHONE_FINISH, and closes one step later; with nothing left to repay it goes to CLEARED_AFTER
 * instead. A release on a button also reaches the call's general tap rule afterwards, so a single
 * tap can move the call on twice. A raised level puts a notice between the reply and the end, and
 * the call waits for its pages. Most tests rely on the fixture's small tables, where each
 * instalment is 100 yen.
 */
#include "CallFixture.h"

#include "src/services/SaveData.h"

namespace {

// The greeting shows which mood the answered call is in.
const char* const kFirstNormal = "那么，目标额是多少？";
const char* const kFirstAngry = "为什么闲的没事要打骚扰电话！闲得慌吗！？";

TEST_F(CallTest, ItRingsForItsFramesThenTheBossAnswersAndATapShowsTheInstalment) {
    enter(record(1000, 100));
    open();
    EXPECT_TRUE(call->visible);
    EXPECT_EQ(call->_step, Hensai_pop::PHONE_CALLING);
    EXPECT_EQ(sounds("CallingSound"), 1);
    EXPECT_FALSE(call->shachoImg->visible);
    EXPECT_FALSE(call->_tb->visible);
    EXPECT_FALSE(call->noticeBox->visible);
    EXPECT_FALSE(call->_billEffect->visible);
    EXPECT_DOUBLE_EQ(call->nextMokuhyou, 100);

    // The tap takes two frames, so it ends one frame before the ringing does: RING_FRAMES - 3 + 2.
    // The single step after it is the one in which he answers.
    h->step(Hensai_pop::RING_FRAMES - 3);
    tapCall();  // taps while it rings change nothing
    EXPECT_EQ(call->_step, Hensai_pop::PHONE_CALLING);
    EXPECT_EQ(sounds("GachaSound"), 0);
    h->step();
    EXPECT_EQ(call->_step, Hensai_pop::FIRST_TALK);
    EXPECT_EQ(sounds("GachaSound"), 1);
    EXPECT_EQ(speaker(), "老板");
    EXPECT_EQ(line(), kFirstNormal);
    EXPECT_TRUE(call->shachoImg->visible);

    tapCall();
    EXPECT_EQ(call->_step, Hensai_pop::FIRST_TALK + 1);
    EXPECT_FALSE(call->_tb->visible);
    EXPECT_TRUE(call->noticeBox->visible);
    EXPECT_NE(call->notice_txt->text.find("100円"), std::string::npos) << call->notice_txt->text;
    EXPECT_TRUE(call->yes_btn->colorTransform.isIdentity());
}

TEST_F(CallTest, SixHangUpsMakeTheNextAnsweredCallAngryAndTheOneAfterNormal) {
    enter(record(1000, 100));
    // Each hang-up while it rings adds one to itazuraCnt. The count survives the closing, so it
    // reaches 6 before the call that is answered.
    for (int i = 1; i <= 6; ++i) {
        open();
        h->step(10);
        int gacha = sounds("GachaSound");
        tapOn(call->close_btn);
        EXPECT_EQ(call->itazuraCnt, i);
        ASSERT_TRUE(h->waitFor([&] { return closedCall(); }, 30)) << i;
        // Waits a whole ringing time after the close, so a ring counter still running would be
        // noticed by its pick-up sound.
        h->step(Hensai_pop::RING_FRAMES);
        EXPECT_EQ(sounds("GachaSound"), gacha) << "a hung-up ringing is never picked up";
    }
    ringThrough();
    EXPECT_TRUE(call->ANGRY_MODE);
    // Answering angrily uses the count up, which is why the call after this one is normal again.
    EXPECT_EQ(call->itazuraCnt, 0);
    EXPECT_EQ(line(), kFirstAngry);
    tapCall();
    tapOn(call->no_btn);
    EXPECT_EQ(line(), "无意义的电话和骚扰电话就不该接！\r");
    EXPECT_EQ(call->_step, Hensai_pop::PHONE_FINISH) << "the same release hangs up at once";
    tapCall();
    EXPECT_EQ(call->_step, Hensai_pop::PHONE_FINISH + 1);
    ASSERT_TRUE(h->waitFor([&] { return closedCall(); }, 30));

    ringThrough();
    EXPECT_FALSE(call->ANGRY_MODE);
    EXPECT_EQ(line(), kFirstNormal);
}

TEST_F(CallTest, MoneyShortGetsTheScoldingAndPaysNothing) {
    // One yen short of the instalment of 100. The yes button is dimmed but still takes the tap,
    // and the scolding is its answer.
    enter(record(99, 100));
    ringThrough();
    tapCall();
    EXPECT_FALSE(call->yes_btn->colorTransform.isIdentity()) << "dimmed when short";
    // An unchanged flush count shows that the refused payment wrote nothing to storage.
    int flushes = h->memoryStore->flushCount;
    tapOn(call->yes_btn);
    EXPECT_EQ(line(), "目标额度都没达到你脑子是长屁股上了吗！？\r");
    EXPECT_FALSE(call->noticeBox->visible);
    EXPECT_DOUBLE_EQ(game->state.money(), 99);
    EXPECT_DOUBLE_EQ(game->state.paid(), 100);
    EXPECT_EQ(h->memoryStore->flushCount, flushes);
    EXPECT_EQ(sounds("Hensai1Sound"), 0);
}

TEST_F(CallTest, APaymentIsSavedBeforeItsReplyShows) {
    // 500 repaid is level 5, and 100 more makes 600, level 6. The adverts already stand at 3 and
    // 3, as the table grants for both levels, so no notice comes up.
    enter(record(1000, 500, 3, 3));  // level 5 to 6: nothing rises
    ringThrough();
    tapCall();
    // In the frame the reply first shows, storage already holds the payment.
    tapOn(call->yes_btn);
    EXPECT_EQ(line(), "加油啊，目标额达到了吗？\r");
    // These values are read from the memory store itself, not through so(), so they prove that the
    // payment was flushed and not merely set.
    EXPECT_DOUBLE_EQ(h->memoryStore->stored["tobrel"]["paid"].toNumber(), 600);
    EXPECT_DOUBLE_EQ(h->memoryStore->stored["tobrel"]["money"].toNumber(), 900);
    EXPECT_EQ(h->memoryStore->stored["tobrel"]["sendenLowLv"].toInt(), 3);
    EXPECT_EQ(h->memoryStore->stored["tobrel"]["sendenHighLv"].toInt(), 3);
    EXPECT_DOUBLE_EQ(game->state.paid(), 600);
    EXPECT_EQ(sounds("Hensai1Sound"), 1);
    EXPECT_EQ(sounds("Hensai2Sound"), 1);
    // The header shows it, and the falling bills run.
    EXPECT_EQ(office()._header->findAs<engine::TextField>("debt_txt")->text, "600円");
    EXPECT_TRUE(call->_billEffect->visible);
    EXPECT_TRUE(call->_billEffect->isPlaying());
    // Without a notice the same release hung up; the next tap ends the call.
    EXPECT_EQ(call->_step, Hensai_pop::PHONE_FINISH);
    EXPECT_FALSE(notice->isStandby());
    tapCall();
    ASSERT_TRUE(h->waitFor([&] { return closedCall(); }, 30));
    EXPECT_EQ(call->itazuraCnt, 0);
    EXPECT_EQ(SaveData::readInt(h->so(), "played_ending"), 0);
}

TEST_F(CallTest, TheFallingBillsGoOnFromWhereTheyStopped) {
    enter(record(1000, 500, 3, 3));
    payOnce();
    h->step(20);
    // Only a lower bound: the bills keep falling during the tap and while the call closes, so the
    // frame where they stop is read later.
    int frame = call->_billEffect->currentFrame();
    tapCall();
    ASSERT_TRUE(h->waitFor([&] { return closedCall(); }, 30));
    ringThrough();
    EXPECT_FALSE(call->_billEffect->visible);
    EXPECT_FALSE(call->_billEffect->isPlaying());
    int stoppedAt = call->_billEffect->currentFrame();
    EXPECT_GT(stoppedAt, frame);
    tapCall();
    tapOn(call->yes_btn);  // shown and played on in the frame of the payment
    EXPECT_TRUE(call->_billEffect->visible);
    // The clip is not rewound. It resumes at stoppedAt and has already moved one frame on by the
    // end of the tap.
    EXPECT_EQ(call->_billEffect->currentFrame(), stoppedAt + 1);
}

TEST_F(CallTest, NoGetsTheCancelReplyAndTheBossHangsUpByHimselfAfterAWhile) {
    enter(record(1000, 100));
    ringThrough();
    tapCall();
    // The release on no goes on to the tap rule, so he hangs up at once ...
    tapOn(call->no_btn);
    EXPECT_EQ(line(), "有时间摸鱼还不快滚去工作！想死啊！\r");
    EXPECT_EQ(call->_step, Hensai_pop::PHONE_FINISH);
    EXPECT_EQ(sounds("InterruptSound"), 1);
    EXPECT_FALSE(call->noticeBox->visible);
    // ... and the hang-up button ends it as an ordinary call.
    call->itazuraCnt = 3;
    tapOn(call->close_btn);
    EXPECT_EQ(call->_step, Hensai_pop::PHONE_FINISH + 1);
    EXPECT_EQ(call->itazuraCnt, 0);
    ASSERT_TRUE(h->waitFor([&] { return closedCall(); }, 30));
    EXPECT_EQ(call->x, Popup::PARK_X);
    EXPECT_TRUE(office().eigyou_btn->colorTransform.isIdentity()) << "the office heard the close";
}

TEST_F(CallTest, AReplyLeftAloneEndsWithTheBossHangingUpAfterSeventyFrames) {
    enter(record(1000, 100));
    ringThrough();
    tapCall();
    // The reply without the release that would reach the tap rule: the counter alone.
    call->_step = Hensai_pop::AFTER;
    call->afterCnt = 0;
    // After exactly REPLY_FRAMES frames the reply still stands; the next frame ends it and sets
    // the counter back to 0 for the next reply.
    h->step(Hensai_pop::REPLY_FRAMES);
    EXPECT_EQ(call->_step, Hensai_pop::AFTER);
    h->step();
    EXPECT_EQ(call->_step, Hensai_pop::PHONE_FINISH);
    EXPECT_EQ(call->afterCnt, 0);
}

TEST_F(CallTest, AfterAPaymentAReleaseWhereYesWasPaysNothing) {
    enter(record(1000, 500, 3, 3));
    payOnce();
    ASSERT_DOUBLE_EQ(game->state.paid(), 600);
    EXPECT_FALSE(call->noticeBox->visible) << "every reply hides the instalment";
    tapOn(call->yes_btn);
    EXPECT_DOUBLE_EQ(game->state.paid(), 600);
    EXPECT_DOUBLE_EQ(game->state.money(), 900);
    // Even a yes released by code outside the instalment's step answers nothing.
    call->noticeBox->visible = true;
    call->_step = Hensai_pop::AFTER;
    tapOn(call->yes_btn);
    EXPECT_DOUBLE_EQ(game->state.paid(), 600);
}

TEST_F(CallTest, AHangUpWhileHeTalksClosesTheCallWithoutShowingTheInstalment) {
    enter(record(1000, 100));
    ringThrough();
    ASSERT_EQ(call->_step, Hensai_pop::FIRST_TALK);
    tapOn(call->close_btn);  // the same release reaches the tap rule afterwards
    // The cleared startFlg is what stops the rest of this release: at FIRST_TALK the tap rule
    // would otherwise go on to the instalment.
    EXPECT_FALSE(call->startFlg);
    EXPECT_EQ(call->itazuraCnt, 1);
    EXPECT_FALSE(call->noticeBox->visible);
    tapCall();  // and a tap while it closes
    EXPECT_FALSE(call->noticeBox->visible);
    ASSERT_TRUE(h->waitFor([&] { return closedCall(); }, 30));
    EXPECT_DOUBLE_EQ(game->state.paid(), 100);
}

TEST_F(CallTest, AHangUpDuringAWaitingNoticeLetsTheNoticeFinishAndEndTheCall) {
    // 100 repaid becomes 200. Level 2 raises the low and the high advert from 1 to 2 and opens
    // room 2, which gives the pages LOW, HIGH and KAIHOU in that order.
    enter(record(1000, 100));  // level 1 to 2: three pages
    payOnce();
    ASSERT_TRUE(notice->isStandby());
    EXPECT_EQ(line(), "做了各种各样的协商\r");
    EXPECT_EQ(call->_step, Hensai_pop::AFTER) << "taps wait while a notice is prepared";
    tapOn(call->close_btn);
    EXPECT_TRUE(call->startFlg) << "the hang-up button waits for the notice";
    // The ignored hang-up is not counted as a prank either.
    EXPECT_EQ(call->itazuraCnt, 0);
    tapCall();
    EXPECT_EQ(call->_step, Hensai_pop::AFTER);

    // He hangs up after the reply's time, the pages follow and the last one ends the call.
    ASSERT_TRUE(h->waitFor([&] { return notice->isShowing(); }, 200));
    tapOn(call->close_btn);  // still nothing while the pages show
    EXPECT_TRUE(call->startFlg);
    for (const char* page : {"LOW", "HIGH", "KAIHOU"}) {
        ASSERT_TRUE(h->waitFor(
            [&] {
                // A page is tapped only when its fade has ended and its button is up. KAIHOU has a
                // close button of its own, so the page decides which one to watch.
                return notice->STANDBY == page && !notice->fade->isPlaying() &&
                       (page == std::string("KAIHOU") ? notice->kaihouClose_btn->visible
                                                      : notice->close_btn->visible);
            },
            80))
            << page;
        tapOn(page == std::string("KAIHOU") ? notice->kaihouClose_btn : notice->close_btn);
    }
    EXPECT_FALSE(notice->isShowing());
    // Closing the last page ends the call by itself, without another tap on it.
    EXPECT_EQ(call->_step, Hensai_pop::PHONE_FINISH + 1);
    ASSERT_TRUE(h->waitFor([&] { return closedCall(); }, 30));
    EXPECT_EQ(call->itazuraCnt, 0);

    // The next call starts clean and answers taps.
    ringThrough();
    EXPECT_FALSE(notice->isStandby());
    tapCall();
    EXPECT_EQ(call->_step, Hensai_pop::FIRST_TALK + 1);
}

TEST_F(CallTest, ANoticeLeftWaitingByALostCallDoesNotHoldTheNextOne) {
    enter(record(1000, 100));
    payOnce();
    ASSERT_TRUE(notice->isStandby());
    // The call is cut short from outside (as leaving the office would) and opened again.
    call->park();
    ringThrough();
    EXPECT_FALSE(notice->isStandby());
    EXPECT_FALSE(notice->isShowing());
    // The finish callback belongs to the lost call. The new call must drop it along with the
    // standby state.
    EXPECT_FALSE(notice->finishFunction);
    tapCall();
    EXPECT_EQ(call->_step, Hensai_pop::FIRST_TALK + 1);
}

TEST_F(CallTest, NothingLeftToRepayRingsAndIsCutOff) {
    // Twelve instalments of 100 make 1200, so the whole debt is repaid and no instalment is left
    // to ask for.
    enter(record(1000, 1200, 3, 3));
    ringThrough();
    EXPECT_EQ(call->_step, Hensai_pop::CLEARED_AFTER);
    EXPECT_EQ(speaker(), "");
    EXPECT_EQ(line(), "电话接上就断开了\r");
    // Nobody picks up, so there is no boss, no speaker's name and no pick-up sound, only the line
    // about the cut-off.
    EXPECT_FALSE(call->shachoImg->visible);
    EXPECT_EQ(sounds("GachaSound"), 0);
    tapCall();
    ASSERT_TRUE(h->waitFor([&] { return closedCall(); }, 30));
    EXPECT_EQ(call->itazuraCnt, 1) << "ending a cut-off call counts as hanging up";
}

TEST_F(CallTest, LeavingTheOfficeLetsGoOfTheCallAndItsCover) {
    // 1100 repaid plus the last 100 makes 1200, which leads to AFTER_ENDING instead of the
    // ordinary reply.
    enter(record(1000, 1100, 3, 3));
    payOnce();
    ASSERT_EQ(call->_step, Hensai_pop::AFTER_ENDING);
    // The tap that follows brings up the cover only after this wait; the cover comes before the
    // ending.
    h->step(Hensai_pop::ENDING_WAIT);
    tapCall();
    ASSERT_TRUE(call->screenMC);
    // Removes the office while the cover is up. The call has to let go of the cover here, or the
    // ending could still start from an office that is gone.
    office()._remove();
    EXPECT_FALSE(call->screenMC);
    // Gives a leftover timer or callback 90 frames in which to start the ending.
    h->step(90);
    EXPECT_FALSE(game->movie) << "a call torn down never starts the ending";
}

}  // namespace
