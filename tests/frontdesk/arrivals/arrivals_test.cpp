/*
 * Checks how figures come in, take the counter or a chair, and leave during a business day. Each
 * test opens a day through the fixture, then either steps whole frames or sets HOUR, MINUTE and
 * frCnt and calls auto_start or front_status_check directly, which lands on an exact minute or
 * frame. Tests that bring in their own figures with enter first clear encountTable, after openDay,
 * so that ordinary arrivals cannot take a chair or the counter. The state they compare is the pool
 * in cusArray, the chairs in chair_statusArray and the two queues, waitingArray and
 * hiyakashiArray.
 */
#include <set>

#include "ArrivalsFixture.h"
#include "src/common/MyUtil.h"

namespace {

// The steps run back to back, so the count must restart at each arrival: frame 150 brings the
// first figure and frame 300 the second.
TEST_F(ArrivalsDay, OneArrivalEvery150ActiveFramesOr75InFastModeAndNoneWhileHeld) {
    FrontScene& f = openDay();
    h.step(149);
    EXPECT_TRUE(f.arrivals().cusArray.empty());
    h.step(1);
    ASSERT_EQ(f.arrivals().cusArray.size(), 1u) << "the first seeker comes after 150 active frames";
    h.step(149);
    EXPECT_EQ(f.arrivals().cusArray.size(), 1u);
    h.step(1);
    EXPECT_EQ(f.arrivals().cusArray.size(), 2u);

    f._pause();
    // 400 frames are more than two spans of 150, so a count that ran on while held would show up
    // as extra figures.
    h.step(400);
    EXPECT_EQ(f.arrivals().cusArray.size(), 2u) << "held frames do not count";
    f._moveStart();

    f.setKskMode(FrontScene::HIGH_SPEED);
    // The second figure came on the last frame before the pause, so the count stands at 0 here and
    // the fast span runs its full 75 frames: nothing at 74, the third figure at 75.
    h.step(74);
    EXPECT_EQ(f.arrivals().cusArray.size(), 2u);
    h.step(1);
    EXPECT_EQ(f.arrivals().cusArray.size(), 3u);
}

// Calls auto_start once per case at a set time, with the count one frame short of the span, so
// that this single call decides whether a seeker comes.
TEST_F(ArrivalsDay, NoSeekerComesInFrom2300) {
    FrontScene& f = openDay();
    struct Case {
        int hour, minute, mode;
        bool comes;
    } cases[] = {{22, 59, FrontScene::DEFAULT_SPEED, true},
                 {22, 59, FrontScene::HIGH_SPEED, true},
                 {23, 0, FrontScene::DEFAULT_SPEED, false},
                 {23, 30, FrontScene::HIGH_SPEED, false},
                 {24, 0, FrontScene::DEFAULT_SPEED, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        f.setKskMode(c.mode);
        f.HOUR = c.hour;
        f.MINUTE = c.minute;
        const int span = c.mode == FrontScene::HIGH_SPEED ? 75 : 150;
        f.arrivals().frCnt = span - 1;
        // The cases share one scene and figures from earlier ones stay in the pool, so the size is
        // compared with the value just before the call.
        size_t before = f.arrivals().cusArray.size();
        f.auto_start();
        EXPECT_EQ(f.arrivals().cusArray.size(), before + (c.comes ? 1 : 0));
        // An arrival puts the count back to 0. A count still at span - 1 shows that the call
        // stopped before counting; otherwise it would have reached the span, 75 or 150.
        EXPECT_EQ(f.arrivals().frCnt, c.comes ? 0 : span - 1) << "from 23:00 the step does nothing";
    }
}

// Fills the pool by calling auto_start directly with no frames stepped between, so the figures'
// state is what the test sets and not the result of a walk.
TEST_F(ArrivalsDay, ThePoolOfNineIsReusedOnlyForFiguresThatHaveLeft) {
    FrontScene& f = openDay();
    for (int i = 0; i < FrontScene::MAX_CUSTOMER_NUM; ++i) {
        f.arrivals().frCnt = FrontScene::COMING_SPAN - 1;
        f.auto_start();
    }
    ASSERT_EQ(f.arrivals().cusArray.size(), 9u);
    std::set<int> skins;
    for (auto& c : f.arrivals().cusArray) skins.insert(c->mySkinNo);
    EXPECT_EQ(skins.size(), 9u) << "nine figures, nine looks";
    EXPECT_EQ(skins.count(1), 0u) << "a new figure counts with skin 1, so never draws it";

    // Everyone still inside: the attempt is lost and the next slot is tried a span later.
    for (auto& c : f.arrivals().cusArray) c->_deadFlg = false;
    // A copy of the pointers, so the later comparisons check that the very same figures fill the
    // slots in the same order. The table numbers are kept as well, because a reused figure keeps
    // its pointer and changes only its seeker.
    const std::vector<std::shared_ptr<Customer>> pool = f.arrivals().cusArray;
    std::vector<int> seekers;
    for (auto& c : pool) seekers.push_back(c->getTableNo());
    f.arrivals().frCnt = FrontScene::COMING_SPAN - 1;
    f.auto_start();
    // Slot 0 was tried and found occupied, yet the index moves on to 1. An occupied slot therefore
    // costs one span and does not hold up the others.
    EXPECT_EQ(f.arrivals().c_itr, 1);
    EXPECT_EQ(f.arrivals().cusArray, pool);
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->getTableNo(), seekers[i]);

    // Slot 1 has left: it comes in again as another seeker with a look nobody shows.
    Customer& back = *pool[1];
    // Called directly in place of a walk out of the shop; it hides the figure and marks it dead,
    // which is what makes the slot free for reuse.
    f.arriveEXIT(back);
    EXPECT_FALSE(back.visible);
    EXPECT_TRUE(back.isDead());
    const int oldSkin = back.mySkinNo;
    f.arrivals().frCnt = FrontScene::COMING_SPAN - 1;
    f.auto_start();
    EXPECT_EQ(f.arrivals().cusArray, pool) << "no new figure once the pool is full";
    EXPECT_EQ(f.arrivals().c_itr, 2);
    EXPECT_FALSE(back.isDead());
    EXPECT_NE(back.mySkinNo, oldSkin) << "never the same look twice in a row";
    skins.clear();
    for (auto& c : f.arrivals().cusArray) skins.insert(c->mySkinNo);
    // The other eight figures keep their looks, so nine distinct skins again means the returning
    // one drew a skin that none of them has.
    EXPECT_EQ(skins.size(), 9u);
    EXPECT_EQ(back.emotion(), 0);

    // Wraps from the last slot to the first.
    f.arrivals().c_itr = 8;
    // The figure in slot 8 is still inside, so this attempt brings nobody in, but the index must
    // wrap to 0 all the same.
    f.arrivals().frCnt = FrontScene::COMING_SPAN - 1;
    f.auto_start();
    EXPECT_EQ(f.arrivals().c_itr, 0);
}

// Follows the order in which places are given out: the counter to the first applicant, chairs to
// the next seven figures, and nothing to those after them. It then frees the counter to see who is
// called next.
TEST_F(ArrivalsDay, ApplicantsTakeAFreeCounterOtherwiseAChairAndNobodyWaitsWithoutOne) {
    FrontScene& f = openDay();
    f.arrivals().encountTable.clear();  // nobody else comes in

    auto first = enter(f, 3, true);
    EXPECT_EQ(f.counter().FRONT_STATUS, FrontScene::BUSY) << "busy as soon as someone heads there";
    EXPECT_EQ(goalOf(*first), "front_pt");
    EXPECT_EQ(chairOf(f, *first), 0);

    auto waiting = enter(f, 4, true);
    EXPECT_TRUE(holds(f.arrivals().waitingArray, *waiting));
    int seat = chairOf(f, *waiting);
    EXPECT_NE(seat, 0);
    EXPECT_EQ(goalOf(*waiting), "chair_" + std::to_string(seat));

    auto browser = enter(f, 5, false);
    EXPECT_TRUE(holds(f.arrivals().hiyakashiArray, *browser));
    EXPECT_NE(chairOf(f, *browser), 0);

    // Seekers 6, 8 and 10 are applicants, 7 and 9 browsers. With seekers 4 and 5 already seated or
    // on their way, that makes four waiting and three browsing, one for each usable chair.
    for (int n = 6; n <= 10; ++n) enter(f, n, n % 2 == 0);  // the seven chairs fill up
    std::set<int> taken;
    // Chair numbers start at 1 and index the array directly, so the loop begins at 1 and leaves
    // out element 0.
    for (int n = 1; n <= FrontScene::CHAIR_NUM; ++n)
        if (f.arrivals().chair_statusArray[static_cast<size_t>(n)]) taken.insert(n);
    EXPECT_EQ(taken, (std::set<int>{1, 2, 3, 4, 8, 9, 10})) << "5, 6, 7, 11, 12 are never used";
    // Taken while the chairs are full, so that the two figures turned away below can be shown to
    // have joined neither queue.
    const size_t waitingNow = f.arrivals().waitingArray.size(),
                 browsingNow = f.arrivals().hiyakashiArray.size();
    EXPECT_EQ(waitingNow + browsingNow, 7u);

    for (bool applicant : {true, false}) {
        SCOPED_TRACE(applicant ? "applicant" : "browser");
        auto turned = enter(f, applicant ? 11 : 12, applicant);
        EXPECT_TRUE(turned->isDead()) << "turns back in the doorway";
        EXPECT_FALSE(turned->visible);
        EXPECT_EQ(chairOf(f, *turned), 0);
        EXPECT_EQ(f.arrivals().waitingArray.size(), waitingNow);
        EXPECT_EQ(f.arrivals().hiyakashiArray.size(), browsingNow);
    }

    // The first reaches the counter; the clerk introduces it and it leaves, and the oldest
    // waiting applicant leaves its chair for the counter.
    ASSERT_TRUE(h.waitFor([&] { return f.counter().FRONT_STATUS == FrontScene::notBUSY; }, 400));
    EXPECT_EQ(game->state.char_kaihou->at(3).toInt(), 1) << "met at the counter";
    EXPECT_EQ(clerk->introduced, 1);
    EXPECT_EQ(goalOf(*first), "floor_0");
    // The counter is free at the end of one frame and the next applicant is called in the
    // following one, so a step is needed before looking at the chairs.
    h.step(1);
    EXPECT_FALSE(holds(f.arrivals().waitingArray, *waiting));
    EXPECT_EQ(chairOf(f, *waiting), 0);
    EXPECT_EQ(f.counter().FRONT_STATUS, FrontScene::BUSY);
    EXPECT_EQ(goalOf(*waiting), "front_pt");
    ASSERT_TRUE(h.waitFor([&] { return first->isDead(); }, 400)) << "out through the door";
    EXPECT_FALSE(first->visible);
}

TEST_F(ArrivalsDay, AtTheCounterWithoutPlacementsLeftTheSeekerLeavesAndFreesIt) {
    FrontScene& f = openDay();
    f.arrivals().encountTable.clear();
    // Fills the list of placements up to MAX_LEND_NUM, so that none is left when the seeker
    // reaches the counter.
    for (int i = 0; i < FrontScene::MAX_LEND_NUM; ++i) f.tobrelKigyouArray.push_back({1, 3});
    // Set to 0 beforehand so that the check below can tell a seeker who was not met from one
    // already met in the saved state.
    game->state.char_kaihou->at(6) = engine::Value(0);
    auto c = enter(f, 6, true);
    // The counter was free, so the route first ends at front_pt; the goal turning to floor_0 is
    // the sign that the seeker has been sent out again.
    ASSERT_TRUE(h.waitFor([&] { return goalOf(*c) == "floor_0"; }, 400));
    EXPECT_EQ(f.counter().FRONT_STATUS, FrontScene::notBUSY);
    EXPECT_FALSE(f.isPause());
    EXPECT_EQ(game->state.char_kaihou->at(6).toInt(), 0) << "no talk, so not met";
    EXPECT_TRUE(f.skip_btn->visible);
}

// The return time is arrival plus stay, and the browser leaves only when the clock is later than
// it. 17:50 plus 45 minutes is 18:35, so it is still there at 18:35 and gone at 18:36. The second
// case crosses the hour: 19:00 is past 18:59 although its minute is smaller. A goneAtH of -1 marks
// the case in which the queue must not send the browser out.
TEST_F(ArrivalsDay, BrowsersLeaveOnceTheClockIsPastTheirReturnTime) {
    FrontScene& f = openDay();
    f.arrivals().encountTable.clear();
    struct Case {
        int hour, minute, stay;  // arrival and stay
        int stillAtH, stillAtM, goneAtH, goneAtM;
    } cases[] = {
        {17, 50, 45, 18, 35, 18, 36},  // back at 18:35
        {18, 14, 45, 18, 59, 19, 0},   // back at 18:59
        {23, 0, 59, 23, 59, -1, -1},   // back at 23:59: the force-out, not the queue, at 24:00
    };
    int seeker = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        auto b = enter(f, seeker++, false);
        ASSERT_TRUE(h.waitFor([&] { return b->muki == Customer::Muki::Seated; }, 400));
        // Set once the browser is seated, so the frames spent walking in have no effect on the
        // return time being tested.
        b->birthTime(c.hour, c.minute, c.stay);
        // Read now because the chair forgets its figure on leaving, and chairOf would then return
        // 0.
        const int seat = chairOf(f, *b);
        f.HOUR = c.stillAtH;
        f.MINUTE = c.stillAtM;
        f.front_status_check();
        EXPECT_TRUE(holds(f.arrivals().hiyakashiArray, *b));
        if (c.goneAtH < 0) {
            f.HOUR = 24;
            f.MINUTE = 0;
            f.front_status_check();
            EXPECT_TRUE(holds(f.arrivals().hiyakashiArray, *b)) << "nobody is sent out from 24:00";
        } else {
            f.HOUR = c.goneAtH;
            f.MINUTE = c.goneAtM;
            f.front_status_check();
            EXPECT_FALSE(holds(f.arrivals().hiyakashiArray, *b));
            EXPECT_FALSE(f.arrivals().chair_statusArray[static_cast<size_t>(seat)]);
            EXPECT_EQ(goalOf(*b), "floor_0");
        }
        // Puts the clock back before the next figure walks in, so that the late hour of one case
        // does not carry over into the next.
        f.HOUR = 17;
        f.MINUTE = 10;
    }

    // One still walking to its chair stays until it sits.
    auto walking = enter(f, 9, false);
    // 17:00 plus 45 minutes is 17:45, long past at 20:00, so being on the move is the one thing
    // that keeps this browser in the queue.
    walking->birthTime(17, 0, 45);
    f.HOUR = 20;
    h.step(5);
    ASSERT_TRUE(walking->isMoving());
    f.front_status_check();
    EXPECT_TRUE(holds(f.arrivals().hiyakashiArray, *walking));
}

// Measures the share of applicants over 4000 draws for several queue lengths. Near one half, the
// standard deviation of such a share is about 0.008, so a band 0.10 wide leaves ample room for
// chance. Two and five waiting have the same band: the share does not drop further after two.
TEST_F(ArrivalsDay, AboutHalfTheArrivalsAreApplicantsUntilSomeoneWaits) {
    FrontScene& f = openDay();
    f.arrivals().encountTable.clear();
    struct Case {
        size_t waiting;
        double low, high;  // the share of applicants expected
    } cases[] = {{0, 0.44, 0.54}, {1, 0.20, 0.29}, {2, 0.02, 0.07}, {5, 0.02, 0.07}};
    auto stand = h.main().library().createWith<Customer>("Customer", f, h.main().services());
    for (const Case& c : cases) {
        // The same figure is repeated to make the queue as long as the case asks; only the length
        // differs between cases.
        f.arrivals().waitingArray.assign(c.waiting, stand);
        int applicants = 0;
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) applicants += f.arrivals().decideApplicant() ? 1 : 0;
        double share = static_cast<double>(applicants) / draws;
        EXPECT_GT(share, c.low) << c.waiting << " waiting";
        EXPECT_LT(share, c.high) << c.waiting << " waiting";
    }
    f.arrivals().waitingArray.clear();
}

TEST_F(ArrivalsDay, AFigureSwitchedToFastModeOnArrivalAndWithTheButton) {
    FrontScene& f = openDay();
    f.setKskMode(FrontScene::HIGH_SPEED);
    // One short of the fast span of 75, so the next call brings a figure in.
    f.arrivals().frCnt = 74;
    f.auto_start();
    ASSERT_EQ(f.arrivals().cusArray.size(), 1u);
    EXPECT_TRUE(f.arrivals().cusArray[0]->KSK_MODE());
    EXPECT_TRUE(f._autoDoor->KSK_MODE);
    f.setKskMode(FrontScene::DEFAULT_SPEED);
    // The first check covers a figure that came in after the switch; this one covers a figure
    // already on the floor, which setKskMode has to reach as well.
    EXPECT_FALSE(f.arrivals().cusArray[0]->KSK_MODE());
    EXPECT_FALSE(f._autoDoor->KSK_MODE);
}

TEST_F(ArrivalsDay, PauseHoldsWalkersAndResumeLetsThemGoOn) {
    FrontScene& f = openDay();
    f.arrivals().encountTable.clear();
    auto c = enter(f, 3, false);
    h.step(40);
    // Without a walker in motion, the unchanged position below would prove nothing about the
    // pause.
    ASSERT_TRUE(c->isMoving());
    f._pause();
    engine::Point at{c->x, c->y};
    h.step(30);
    EXPECT_EQ(c->x, at.x);
    EXPECT_EQ(c->y, at.y);
    f._moveStart();
    h.step(5);
    EXPECT_TRUE(c->isMoving());
    // isMoving alone could be true of a figure that stands still, so the position must have
    // changed too.
    EXPECT_NE(c->y, at.y);
}

// Only someone in the doorway stands on the door sensor: a leg from anywhere else in the shop
// never waits for the door.
TEST_F(ArrivalsDay, OnlyTheDoorwayIsOnTheSensor) {
    FrontScene& f = openDay();
    f.arrivals().encountTable.clear();
    // Built and placed by hand, not brought in by enter, so that it can be put on each waypoint in
    // turn without walking there.
    auto c = h.main().library().createWith<Customer>("Customer", f, h.main().services());
    c->setTableNo(3);
    f.addChild(c);
    auto standAt = [&](const std::string& name, bool seated) {
        Waypoint w = f.arrivals().routes->waypoint(name);
        c->x = w->x;
        // A seated figure stands half its height below its chair's waypoint, so the sensor is
        // tested at the position and facing it has on the chair.
        c->y = w->y + (seated ? c->figureHeight() / 2 : 0);
        c->muki = seated ? Customer::Muki::Seated : Customer::Muki::Forward;
        return f.isHitDoor(*c);
    };
    EXPECT_TRUE(standAt("floor_0", false));
    for (const char* name : {"floor_1", "floor_2", "front_pt", "chair_1_inter", "chair_2_inter",
                             "chair_8_inter", "chair_4_inter"})
        EXPECT_FALSE(standAt(name, false)) << name;
    for (int n : FrontScene::USABLE_CHAIRS)
        EXPECT_FALSE(standAt("chair_" + std::to_string(n), true)) << n;
    c->_remove();
    c->removeFromParent();
}

// Room encounter lists with too few looks: the draw gives up and the day goes on.
TEST_F(ArrivalsDay, AnEncounterListOfThreeLooksFillsTwoFiguresAndTheDayStillEnds) {
    // The list has to be replaced before openDay, since the day already holds the new table when
    // it opens.
    useEncounterList("1,2,3");  // seekers 1, 2, 3 show skins 1, 2, 3
    FrontScene& f = openDay();
    EXPECT_EQ(f.arrivals().encountTable, (std::vector<int>{1, 2, 3}));
    f.setKskMode(FrontScene::HIGH_SPEED);
    std::set<int> looks;
    size_t most = 0;
    ASSERT_TRUE(h.waitFor(
        [&] {
            // The wait condition also serves as a sampler: each time it is checked it records the
            // looks and the largest pool size, so both cover the whole day and not just its end.
            for (auto& c : f.arrivals().cusArray) looks.insert(c->mySkinNo);
            most = std::max(most, f.arrivals().cusArray.size());
            return !f.isStart();
        },
        4000))
        << "the day ends";
    EXPECT_EQ(most, 2u) << "a third figure would need a look nobody shows";
    // A new figure counts as wearing skin 1 while it draws, which leaves 2 and 3. Two figures use
    // those up and a third finds nothing to draw.
    EXPECT_EQ(looks, (std::set<int>{2, 3}));
}

TEST_F(ArrivalsDay, ARoomWithoutSeekersStaysEmpty) {
    useEncounterList("");
    FrontScene& f = openDay();
    EXPECT_TRUE(f.arrivals().encountTable.empty());
    // 600 frames are four normal spans, so several arrivals fall due and each must come to nothing
    // on an empty table.
    h.step(600);
    EXPECT_TRUE(f.arrivals().cusArray.empty());
}

TEST_F(ArrivalsDay, ForceOutHidesEveryoneAndTheyStayInTheirLists) {
    FrontScene& f = openDay();
    f.arrivals().encountTable.clear();
    auto a = enter(f, 3, true);
    auto b = enter(f, 4, false);
    h.step(60);
    // One minute before midnight with the seconds count at 0, so the force-out comes within a few
    // frames of ordinary stepping.
    f.HOUR = 23;
    f.MINUTE = 59;
    f.secCnt = 0;
    ASSERT_TRUE(h.waitFor([&] { return f.forceFlg; }, 30));
    ASSERT_TRUE(h.waitFor([&] { return visibleCount(f) == 0; }, 60));
    EXPECT_DOUBLE_EQ(a->x, FrontScene::OFF_SCREEN_X);
    EXPECT_FALSE(a->isMoving());
    // Being forced out differs from leaving by the door: the figure is hidden, stopped and moved
    // off screen, but it is not marked dead and its queue entry remains.
    EXPECT_FALSE(a->isDead());
    EXPECT_TRUE(holds(f.arrivals().hiyakashiArray, *b));
    ASSERT_TRUE(h.waitFor([&] { return !f.isStart(); }, 90));
    EXPECT_EQ(f.TIMESTR, "24:00");
}

TEST_F(ArrivalsDay, TheNextDayStartsWithAnEmptyFloor) {
    FrontScene& f = openDay();
    // More than two spans of 150 frames, so there are figures on the floor for the restart to
    // clear.
    h.step(400);
    ASSERT_FALSE(f.arrivals().cusArray.empty());
    // A value other than 0, so that the check below can see the index being reset.
    f.arrivals().c_itr = 4;
    f._start(engine::Value());
    EXPECT_TRUE(f.arrivals().cusArray.empty());
    EXPECT_TRUE(f.arrivals().waitingArray.empty());
    EXPECT_TRUE(f.arrivals().hiyakashiArray.empty());
    for (auto& chair : f.arrivals().chair_statusArray) EXPECT_FALSE(chair);
    EXPECT_EQ(f.arrivals().c_itr, 0);
    EXPECT_EQ(f.arrivals().frCnt, 0);
    int figures = 0;
    // Empty arrays would not show that the figures left the scene, so its children are searched
    // for any that remain.
    for (int i = 0; i < f.numChildren(); ++i)
        if (std::dynamic_pointer_cast<Customer>(f.getChildAt(i))) ++figures;
    EXPECT_EQ(figures, 0) << "torn down and taken off the floor";
}

// A seeker refused at 23:59 falls while an applicant waits on a chair. The clock reaches
// midnight during the fall and the force-out hides the waiting applicant; when the trap door
// closes and frees the counter, nobody is called from the chairs any more: no talk opens at
// 24:00, the hidden applicant stays hidden and the day ends.
TEST_F(ArrivalsDay, AfterTheForceOutNobodyIsCalledToTheCounter) {
    // With the clerk running, the dialog would be answered before the clock could be moved to
    // 23:59.
    clerk->stop();  // this test answers the counter itself
    FrontScene& f = openDay();
    f.arrivals().encountTable.clear();
    auto refused = enter(f, 3, true);
    auto waiting = enter(f, 4, true);
    ASSERT_TRUE(holds(f.arrivals().waitingArray, *waiting));
    ASSERT_TRUE(h.waitFor([&] { return f.service_pop->isServicing(); }, 400));
    ASSERT_TRUE(h.waitFor([&] { return !waiting->isMoving(); }, 400)) << "seated";

    // The clock is moved while the talk is still open, so midnight falls between the refusal and
    // the closing of the trap door.
    f.HOUR = 23;
    f.MINUTE = 59;
    f.secCnt = 0;
    // The answer is stored before _end is called, so that the talk closes as a refusal.
    f.service_pop->selectNo = Service_pop::DENIED;
    f.service_pop->_end(1);

    int talks = 0, seenAfterHide = 0, frames = 0;
    bool hidden = false;
    while (f.isStart() && frames++ < 600) {
        h.step();
        // Counts frames with a talk open, starting from the first frame after the refusal, so even
        // a talk of a single frame would fail the test.
        if (f.service_pop->isServicing()) ++talks;
        // Stays true once set, so a later reappearance is counted on the next line and does not
        // reset the check.
        if (!hidden && f.forceFlg && visibleCount(f) == 0) hidden = true;
        if (hidden && waiting->visible) ++seenAfterHide;
    }
    EXPECT_TRUE(hidden) << "the force-out ran";
    EXPECT_TRUE(refused->isDead()) << "the refused seeker fell";
    // A counter that stayed busy would also give zero talks. Seeing it free shows that the moment
    // for calling the next applicant did come and was passed over.
    EXPECT_EQ(f.counter().FRONT_STATUS, FrontScene::notBUSY) << "the trap door has closed";
    EXPECT_EQ(talks, 0) << "no counter talk after midnight";
    EXPECT_EQ(seenAfterHide, 0) << "the hidden applicant never walks back in";
    EXPECT_TRUE(holds(f.arrivals().waitingArray, *waiting)) << "the lists stay as they are";
    EXPECT_FALSE(f.isStart()) << "the day ends";
    EXPECT_EQ(f.TIMESTR, "24:00");
}

}  // namespace
