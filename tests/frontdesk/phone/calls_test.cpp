// The front desk's side of the company calls: which placements call, the ring schedule, the
// time-out, answering, the end of a call and the reward.
#include "frontdesk/phone/PhoneFixture.h"

namespace {

// Each row feeds one {seeker, company} pair and one draw to _setSenshuTEL, with the draw on the
// limit and then one above it. The chances in the rows add up: 10 with nothing met, 30 more for
// the genre, 20 more for both requirements, so 60 with everything.
TEST_F(PhoneDay, APlacementCallsWhenTheDrawIsAtMostItsChance) {
    struct Case {
        std::vector<int> placement;
        int draw;
        bool calls;
    } cases[] = {
        {{1, 1}, 60, true},   // suits the company and meets both requirements: 60 %
        {{1, 1}, 61, false},  //
        {{3, 2}, 10, true},   // meets none of it: 10 %
        {{3, 2}, 11, false},  //
        {{2, 2}, 40, true},   // the genre alone: 40 %
        {{2, 2}, 41, false},  //
        {{1, 3}, 30, true},   // both requirements, another genre: 30 %
        {{1, 3}, 31, false},  //
    };
    FrontScene& f = openDay({});
    for (const Case& c : cases) {
        f.senshuData = engine::Value::list(
            {engine::Value::list({engine::Value(c.placement[0]), engine::Value(c.placement[1])})});
        draws = {c.draw};
        phone->_setSenshuTEL(f.senshuData);
        // The queue has to be rebuilt by each call, not appended to: the pair kept at draw 60 must
        // be gone when the same pair fails at 61.
        const bool queued = phone->tel_yoyakuArray.size() == 1;
        EXPECT_EQ(queued, c.calls) << c.placement[0] << "/" << c.placement[1] << " at " << c.draw;
    }
}

// Only {3, 3} and {1, 1} are usable here. The empty list, the pairs with a zero on either side and
// the bare number 7 must be passed over before a draw is asked for, or the later placements would
// get the wrong draws.
TEST_F(PhoneDay, EmptyOrZeroPlacementsAreSkippedWithoutADrawAndTheOrderIsKept) {
    FrontScene& f = openDay({});
    f.senshuData = engine::Value::list({
        engine::Value::list({}),
        engine::Value::list({engine::Value(0), engine::Value(1)}),
        engine::Value::list({engine::Value(3), engine::Value(3)}),
        engine::Value::list({engine::Value(1), engine::Value(0)}),
        engine::Value(7),
        engine::Value::list({engine::Value(1), engine::Value(1)}),
    });
    // Forgets earlier requests, so that the count below covers this one call.
    drawsAsked.clear();
    // A draw of 1 is within even the lowest chance of 10, so both usable placements are queued.
    draws = {1, 1};
    phone->_setSenshuTEL(f.senshuData);
    EXPECT_EQ(drawsAsked.size(), 2u);
    EXPECT_EQ(phone->tel_yoyakuArray, (std::vector<std::array<int, 2>>{{3, 3}, {1, 1}}));
}

TEST_F(PhoneDay, ADayAfterOneWithoutPlacementsNeverRings) {
    FrontScene& f = openDay({});
    EXPECT_TRUE(phone->tel_yoyakuArray.empty());
    // Runs the whole day out, since a ring could come at a later hour than the first one.
    ASSERT_TRUE(h->waitFor([&] { return !f.isStart(); }, 5000)) << "the day did not end";
    EXPECT_EQ(sounds("PhoneSound"), 0);
}

// Follows two missed calls in a row. Each one takes its pair off the front of the queue and adds
// 10 to the risk, and the second shows that the clip and the time-out start afresh.
TEST_F(PhoneDay, TheFirstRingComesAt1715AndAMissedOneCostsTenPointsAndItsCall) {
    openDay({});
    FrontScene& f = front();
    phone->tel_yoyakuArray = {{1, 1}, {3, 2}};
    draws = {40};  // the minute of the next ring
    ASSERT_TRUE(waitRing());
    // Hour and minute are packed into one number for the comparison: 17 * 100 + 15 = 1715.
    EXPECT_EQ(f.HOUR * 100 + f.MINUTE, 1715);
    EXPECT_TRUE(f.phoneMC->visible);
    EXPECT_TRUE(ringSounds());
    const int risk = game->state.risk_point();

    // Stops one frame short of the time-out, so the single step after it pins the exact frame of
    // the hang-up.
    h->step(PhoneDesk::PHONE_LIVE_TIME - 1);
    EXPECT_EQ(phone->PHONE_STATUS, PhoneDesk::RINGING);
    h->step();
    EXPECT_EQ(phone->PHONE_STATUS, PhoneDesk::HUNG_UP);
    EXPECT_FALSE(ringSounds());
    EXPECT_EQ(game->state.risk_point(), risk + 10);
    EXPECT_EQ(phone->tel_yoyakuArray, (std::vector<std::array<int, 2>>{{3, 2}}));

    // The hang-up plays on to its end, then the phone is idle and hidden.
    ASSERT_TRUE(h->waitFor([&] { return phone->PHONE_STATUS == PhoneDesk::IDLE; }, 120));
    EXPECT_FALSE(f.phoneMC->visible);

    // The next call rings at the drawn minute, with its own full time-out.
    ASSERT_TRUE(waitRing());
    EXPECT_EQ(f.HOUR * 100 + f.MINUTE, 1740);
    EXPECT_TRUE(f.phoneMC->visible);
    auto ring = f.phoneMC->findAs<engine::Clip>("_in");
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->visible) << "the ringing picture shows again after a hang-up";
    h->step(PhoneDesk::PHONE_LIVE_TIME);
    EXPECT_EQ(game->state.risk_point(), risk + 20);
    EXPECT_TRUE(phone->tel_yoyakuArray.empty());
    h->step(40);  // past the hang-up's frame 29
    EXPECT_FALSE(ring->visible) << "the second hang-up hides the ringing picture too";
}

// 95 + 10 would be 105, so the cap has to apply.
TEST_F(PhoneDay, AMissedCallNeverLiftsTheRiskAbove100) {
    openDay({});
    game->state.setRiskPoint(95);
    phone->tel_yoyakuArray = {{1, 1}};
    phone->phone_call();
    h->step(PhoneDesk::PHONE_LIVE_TIME);
    EXPECT_EQ(game->state.risk_point(), 100);
}

TEST_F(PhoneDay, ARingShownByThePhoneTopicNeverHangsUpByItself) {
    openDay({});
    phone->tel_yoyakuArray = {{1, 1}};
    phone->phone_call();
    phone->PHONE_TUTORIALMODE = true;  // as when the topic announced it
    // Three full time-outs pass without a hang-up, yet the phone must still be answerable, and
    // answering clears the mode.
    h->step(PhoneDesk::PHONE_LIVE_TIME * 3);
    EXPECT_EQ(phone->PHONE_STATUS, PhoneDesk::RINGING);
    tap(front().phoneMC);
    EXPECT_TRUE(phone->isTelling);
    EXPECT_FALSE(phone->PHONE_TUTORIALMODE);
}

TEST_F(PhoneDay, ARingDueWhileOneRingsIsSkippedAndTheTimeOutRunsOn) {
    openDay({});
    FrontScene& f = front();
    phone->tel_yoyakuArray = {{1, 1}, {3, 2}};
    // The first ring comes at minute 15, so 16 falls due one clock minute later, well within the
    // time-out.
    draws = {16};  // the next minute comes due while the phone still rings
    ASSERT_TRUE(waitRing());
    const int rings = sounds("PhoneSound");
    ASSERT_TRUE(h->waitFor([&] { return f.MINUTE == 16; }, 20));
    h->step();
    // The only prepared draw is used up by now, so the stub returns the lowest value it is asked
    // for, which is 5.
    EXPECT_EQ(phone->TEL_MIN, 5) << "that minute was used up and a new one drawn";
    EXPECT_EQ(sounds("PhoneSound"), rings);
    EXPECT_EQ(phone->tel_yoyakuArray.size(), 2u);
    // The one ring still hangs up 140 active frames after it began.
    EXPECT_TRUE(h->waitFor([&] { return phone->PHONE_STATUS == PhoneDesk::HUNG_UP; },
                           PhoneDesk::PHONE_LIVE_TIME));
    // Only the call that rang is lost; the skipped ring takes nothing from the queue.
    EXPECT_EQ(phone->tel_yoyakuArray.size(), 1u);
}

TEST_F(PhoneDay, AnAnsweredRingNeverCountsAsMissed) {
    openDay({});
    FrontScene& f = front();
    phone->tel_yoyakuArray = {{1, 1}, {3, 2}};
    ASSERT_TRUE(waitRing());
    const int risk = game->state.risk_point();
    const int gacha = sounds("GachaSound");
    // Answers late but in time, at 100 of the 140 frames. The 200 frames stepped during the call
    // then go well past the point where the ring would have timed out.
    h->step(100);
    tap(f.phoneMC);
    EXPECT_EQ(sounds("GachaSound"), gacha + 1);
    EXPECT_FALSE(ringSounds());
    EXPECT_EQ(phone->PHONE_STATUS, PhoneDesk::IDLE);
    EXPECT_TRUE(phone->isTelling);
    EXPECT_TRUE(f.isHeld());
    EXPECT_TRUE(tel->visible);
    EXPECT_EQ(tel->x, 0);
    EXPECT_EQ(tel->enemyNo, 1);
    EXPECT_EQ(tel->kigyouNo, 1);
    // Answering takes the call off the queue, leaving {3, 2} for a later ring.
    EXPECT_EQ(phone->tel_yoyakuArray.size(), 1u);

    // The clock stands while the call is open.
    const int minute = f.MINUTE;
    h->step(200);
    EXPECT_EQ(f.MINUTE, minute);
    tap(tel->deny_btn);
    EXPECT_FALSE(phone->isTelling);
    h->step(200);
    EXPECT_NE(f.MINUTE, minute);
    EXPECT_EQ(game->state.risk_point(), risk);
}

TEST_F(PhoneDay, ATapOnAnIdleOrHungUpPhoneDoesNothing) {
    openDay({});
    FrontScene& f = front();
    phone->tel_yoyakuArray = {{1, 1}, {3, 2}};
    // An idle phone is hidden, so it is shown by hand to let the tap reach it.
    f.phoneMC->visible = true;  // idle, but in reach
    tap(f.phoneMC);
    EXPECT_FALSE(phone->isTelling);
    phone->phone_call();
    h->step(PhoneDesk::PHONE_LIVE_TIME);
    ASSERT_EQ(phone->PHONE_STATUS, PhoneDesk::HUNG_UP);
    tap(f.phoneMC);
    EXPECT_FALSE(phone->isTelling);
    // The missed call is gone and the tap has not used up the second one.
    EXPECT_EQ(phone->tel_yoyakuArray.size(), 1u);
}

TEST_F(PhoneDay, ARingStillSoundingAt2400StopsSilentlyAndKeepsItsCall) {
    openDay({});
    FrontScene& f = front();
    f.HOUR = 23;
    f.MINUTE = 58;
    // Puts the ring at 23:59, one clock minute before the hour turns to 24.
    phone->TEL_MIN = 59;
    phone->tel_yoyakuArray = {{1, 1}};
    const int risk = game->state.risk_point();
    ASSERT_TRUE(waitRing(30));
    ASSERT_TRUE(h->waitFor([&] { return f.HOUR == 24; }, 30));
    EXPECT_EQ(phone->PHONE_STATUS, PhoneDesk::IDLE);
    EXPECT_FALSE(ringSounds());
    // Passes a full time-out, so a hang-up left pending would show up as added risk.
    h->step(PhoneDesk::PHONE_LIVE_TIME);
    EXPECT_EQ(game->state.risk_point(), risk);
    EXPECT_EQ(phone->tel_yoyakuArray.size(), 1u);
}

TEST_F(PhoneDay, AtTheCounterTheRingIsSilentAndWaitsThenRingsAgainAfterTheTalk) {
    openDay({});
    FrontScene& f = front();
    phone->tel_yoyakuArray = {{1, 1}};
    ASSERT_TRUE(waitRing());
    h->step(50);
    auto seeker = placeFigure(*h, f, 2, "front_pt");
    // The desk status is set by hand because the talk is started directly, without the seeker
    // walking up.
    f.counter().FRONT_STATUS = FrontScene::BUSY;
    f.service_start(seeker);
    ASSERT_TRUE(f.service_pop->isServicing());
    EXPECT_FALSE(ringSounds());
    // p_cnt holds the frames the ring has used. It must stand still during the talk, so a long
    // service cannot cost the player the call.
    const int count = phone->p_cnt;
    h->step(300);
    EXPECT_EQ(phone->p_cnt, count);
    EXPECT_EQ(phone->PHONE_STATUS, PhoneDesk::RINGING);

    const int rings = sounds("PhoneSound");
    f.service_pop->selectNo = Service_pop::DENIED;
    f.service_pop->_end(0);
    EXPECT_TRUE(ringSounds());
    EXPECT_EQ(sounds("PhoneSound"), rings + 1);
    // Only the rest of the time-out is left: with 50 frames counted before the talk, the hang-up
    // would come 90 frames after it.
    h->step(PhoneDesk::PHONE_LIVE_TIME - count);
    EXPECT_EQ(phone->PHONE_STATUS, PhoneDesk::HUNG_UP);
}

// Rounding comes last, after the boost. Company 2 at boost 1 gives 10,500 x 2.5 x 2 = 52,500 and
// so 53,000; rounding to 27,000 before doubling would give 54,000.
TEST_F(PhoneDay, TheRewardIsTheFeeBoostedTimesTwoAndAHalfUpToThousands) {
    struct Case {
        int company, boost;
        int64_t reward;
    } cases[] = {
        {1, 0, 75000},   // 30,000 x 2.5
        {1, 1, 150000},  // x2
        {1, 2, 225000},  // x3
        {1, 3, 375000},  // x5
        {2, 0, 27000},   // 10,500 x 2.5 = 26,250, up
        {2, 1, 53000},   // 52,500, up
    };
    FrontScene& f = openDay({});
    for (const Case& c : cases) {
        f.boostLv = c.boost;
        EXPECT_EQ(phone->getGumbleReward(c.company), c.reward) << c.company << " at " << c.boost;
    }
    // The static form takes the fee and the multiplier itself, not a boost level. A zero fee stays
    // zero, while a fee of 1 gives 2.5 and rounds up to 1,000.
    EXPECT_EQ(PhoneDesk::gumbleReward(0, 1), 0);
    EXPECT_EQ(PhoneDesk::gumbleReward(1, 1), 1000);
    // 2,000,000,000 x 2.5 x 5 does not fit in 32 bits, so the calculation has to be done in a
    // wider type.
    EXPECT_EQ(PhoneDesk::gumbleReward(2000000000, 5), 25000000000);
}

}  // namespace
