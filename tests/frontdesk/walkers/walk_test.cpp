/*
 * Checks how a customer figure walks, waits, faces, sits, falls and is torn down on the small
 * fixture floor. A figure is placed on a waypoint or at plain coordinates, given a route or a
 * single target, and the harness is stepped while position, pictures and reported arrivals are
 * compared. Expected times come from the walking speed, 100 units a second or 200 in fast mode,
 * turned into frames. Most time checks allow one frame of rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "tests/frontdesk/walkers/WalkerFloor.h"

namespace {

class WalkTest : public ::testing::Test {
  protected:
    GameHarness h;
    // Declared after the harness so that it is destroyed first; its destructor still needs the
    // stage and the scheduler.
    WalkerFloor f{h};

    // A waypoint of the test's own, away from the door sensor.
    Waypoint spot(const std::string& name, double x, double y) {
        auto w = std::make_shared<engine::DisplayObject>();
        w->name = name;
        w->x = x;
        w->y = y;
        f.floor->addChild(w);
        return w;
    }
    // A picture that does not exist counts as not showing.
    static bool showing(const engine::BitmapPtr& b) { return b && b->visible; }
};

TEST_F(WalkTest, SeatNineToTheCounterWalksEveryWaypointThenReports) {
    auto c = f.make(3);
    f.place(*c, "chair_9");
    f.go(*c, "front_pt");
    // The first target is set as soon as the figure is sent off, before any frame runs, so it is
    // recorded here.
    std::vector<std::string> targets{c->mokutekichiMC->name};
    f.framesUntil(
        [&] {
            // Looks at the target before the arrival check, so that the last waypoint is recorded
            // even on the frame that ends the wait.
            if (targets.back() != c->mokutekichiMC->name) targets.push_back(c->mokutekichiMC->name);
            return !f.arrivals.empty();
        },
        3000);
    EXPECT_EQ(targets, (std::vector<std::string>{"chair_9_inter", "floor_1", "floor_2",
                                                 "chair_2_inter", "front_pt"}));
    EXPECT_EQ(f.arrivals, (std::vector<std::string>{"front:3"}));
    EXPECT_DOUBLE_EQ(c->x, f.wp("front_pt")->x);
    EXPECT_DOUBLE_EQ(c->y, f.wp("front_pt")->y);
    EXPECT_FALSE(c->isMoving());
    // Standing at the counter facing right, and still stepping its two pictures.
    const auto& p = c->pictures();
    // Either facing is accepted at the counter. The back pictures face left, so they must be
    // mirrored to look right.
    const auto& pair = c->muki == Customer::Muki::Back ? p.back : p.forward;
    EXPECT_EQ(c->scaleX, c->muki == Customer::Muki::Back ? -1 : 1);
    const bool firstShown = showing(pair[0]);
    EXPECT_NE(firstShown, showing(pair[1]));
    // One span later the pair has swapped exactly once, so the picture shown before is now hidden.
    h.step(Customer::PICTURE_SPAN);
    EXPECT_NE(firstShown, showing(pair[0]));
    EXPECT_NE(showing(pair[0]), showing(pair[1]));
    h.step(60);
    EXPECT_EQ(f.arrivals.size(), 1u);  // reported once
}

TEST_F(WalkTest, EndsOfRoutes) {
    // Exit, seat, police at the counter and a plain floor point.
    auto seeker = f.make(4);
    f.place(*seeker, "front_pt");
    f.go(*seeker, "floor_0");
    auto sitter = f.make(5);
    f.place(*sitter, "floor_0");
    f.go(*sitter, "chair_3");
    // Table number 0 makes this figure report as police at the counter, where a numbered one
    // reports its table.
    auto police = f.make(0);
    f.place(*police, "floor_0");
    f.go(*police, "front_pt");
    auto stander = f.make(6);
    f.place(*stander, "floor_2");
    f.go(*stander, "floor_1");  // up the screen: walks away, then turns round
    EXPECT_EQ(stander->muki, Customer::Muki::Back);
    // Only the exit and the police report an arrival; the sitter and the stander have to be
    // watched until they stop. A timeout returns -1 and fails the assertion.
    ASSERT_GE(
        f.framesUntil(
            [&] { return f.arrivals.size() == 2 && !sitter->isMoving() && !stander->isMoving(); },
            3000),
        0);
    // The two walks end in their own time, so the order of the reports is left open.
    EXPECT_NE(std::find(f.arrivals.begin(), f.arrivals.end(), "exit:4"), f.arrivals.end());
    EXPECT_NE(std::find(f.arrivals.begin(), f.arrivals.end(), "police"), f.arrivals.end());

    // Seated: the seated picture alone, no shadow, not mirrored, feet half a figure below
    // the seat.
    EXPECT_EQ(sitter->muki, Customer::Muki::Seated);
    h.step(30);
    const auto& p = sitter->pictures();
    EXPECT_TRUE(showing(p.sit));
    for (const auto& b : {p.forward[0], p.forward[1], p.back[0], p.back[1], p.fall})
        EXPECT_FALSE(showing(b));
    EXPECT_FALSE(sitter->find("_shadow")->visible);
    EXPECT_EQ(sitter->scaleX, 1);
    EXPECT_DOUBLE_EQ(sitter->y, f.wp("chair_3")->y + sitter->figureHeight() / 2);

    EXPECT_EQ(stander->muki, Customer::Muki::Forward);
    EXPECT_TRUE(stander->find("_shadow")->visible);
}

TEST_F(WalkTest, HeightComesFromThePicturesNotTheIcon) {
    auto c = f.make(3);
    EXPECT_DOUBLE_EQ(c->figureHeight(), 128);  // the walking pictures
    const engine::Rect body = c->bodyBounds();
    c->emotion(2);
    EXPECT_DOUBLE_EQ(c->figureHeight(), 128);
    EXPECT_DOUBLE_EQ(c->bodyBounds().y, body.y);
    ASSERT_TRUE(c->emotionMC);
    EXPECT_EQ(c->emotionMC->symbolName, "Emo_2");
    // The icon sits 5 units above the top of the figure, at -133, measured from the feet.
    EXPECT_DOUBLE_EQ(c->emotionMC->y, -128 - 5);
    EXPECT_TRUE(c->emotionMC->isPlaying());
    c->emotion(3);
    // A new icon must replace the old one, so the children are searched for clips whose symbol
    // name starts with the icon prefix.
    int icons = 0;
    for (const auto& ch : c->children())
        if (auto clip = std::dynamic_pointer_cast<engine::Clip>(ch))
            icons += clip->symbolName.rfind("Emo_", 0) == 0;
    EXPECT_EQ(icons, 1);
    // A number without an icon clears the current one and reads back as 0.
    c->emotion(7);
    EXPECT_FALSE(c->emotionMC);
    EXPECT_EQ(c->emotion(), 0);
}

TEST_F(WalkTest, LegOf250UnitsTakesTwoAndAHalfSecondsOrHalfThatFast) {
    for (bool fast : {false, true}) {
        auto c = f.make(3);
        c->x = 300;
        c->y = 200;
        c->KSK_MODE(fast);
        // The leg is the long side of a 150 by 200 triangle, 250 units, so it takes 2.5 seconds at
        // 100 a second and 1.25 at 200.
        c->setYoyaku(spot(fast ? "b" : "a", 450, 400));  // 150 across, 200 down
        const int took = f.framesUntil([&] { return !c->isMoving(); });
        EXPECT_NEAR(took, f.frames(fast ? 1.25 : 2.5), 1) << (fast ? "fast" : "normal");
        EXPECT_DOUBLE_EQ(c->x, 450);
        EXPECT_DOUBLE_EQ(c->y, 400);
    }
}

TEST_F(WalkTest, LegStartedOnTheDoorSensorWaitsFirst) {
    for (bool fast : {false, true}) {
        auto c = f.make(3);
        f.place(*c, "floor_0");
        c->KSK_MODE(fast);
        // The figure starts at y 452. Normal mode waits 1 second and walks 2; fast mode waits half
        // a second and walks 1, so both parts are halved.
        Waypoint to = spot(fast ? "d" : "c", 100, 652);  // 200 straight down
        c->setYoyaku(to);
        const double wait = fast ? 0.5 : 1.0;
        // Stops one frame short of the wait's end, the last moment at which the figure must not
        // have moved.
        h.step(f.frames(wait) - 1);
        EXPECT_TRUE(c->isMoving());
        EXPECT_DOUBLE_EQ(c->y, 452) << "still waiting at the door";
        const int took = f.framesUntil([&] { return !c->isMoving(); });
        // Adds back the frames stepped before counting began, so the total covers wait and walk.
        EXPECT_NEAR(took + f.frames(wait) - 1, f.frames(wait + 200 / (fast ? 200.0 : 100.0)), 1);
    }
}

TEST_F(WalkTest, FastModeMidLegGoesOnFromWhereItStandsWithoutASecondWait) {
    auto c = f.make(3);
    f.place(*c, "floor_0");
    c->setYoyaku(spot("e", 100, 652));
    h.step(f.frames(1.0 + 1.0));  // the door wait, then 100 of the 200
    const double yBefore = c->y;
    EXPECT_NEAR(yBefore, 552, 4);
    ASSERT_TRUE(f.isHitDoor(*c)) << "still on the sensor when the mode switches";
    c->KSK_MODE(true);
    EXPECT_DOUBLE_EQ(c->y, yBefore);
    h.step(1);
    EXPECT_GT(c->y, yBefore) << "no second wait";
    const int took = f.framesUntil([&] { return !c->isMoving(); });
    // About 100 units remain, half a second at the fast speed. The added 1 is the frame already
    // stepped above.
    EXPECT_NEAR(took + 1, f.frames((652 - yBefore) / 200), 1);
    EXPECT_DOUBLE_EQ(c->y, 652);
}

TEST_F(WalkTest, PausedFigureSwitchedToFastWaitsForResume) {
    auto c = f.make(3);
    c->x = 300;
    c->y = 200;
    c->setYoyaku(spot("g", 300, 450));
    h.step(30);
    c->_pause();
    const double y = c->y;
    const int cnt = c->loop_cnt;
    // Changing the speed must not restart a paused figure; the new speed shows only after the
    // resume.
    c->KSK_MODE(true);
    h.step(30);
    EXPECT_DOUBLE_EQ(c->y, y);
    EXPECT_EQ(c->loop_cnt, cnt) << "no picture steps while paused";
    EXPECT_FALSE(c->isMoving());
    c->_start();
    EXPECT_TRUE(c->isMoving());
    const int took = f.framesUntil([&] { return !c->isMoving(); });
    // The remaining distance is timed from the paused position and wholly at the fast speed.
    EXPECT_NEAR(took, f.frames((450 - y) / 200), 1);
}

TEST_F(WalkTest, StoppedLegNeverArrives) {
    auto c = f.make(3);
    f.place(*c, "floor_2");
    f.go(*c, "front_pt");
    h.step(10);
    // Unlike a pause, a stop gives the leg up, so the later start has nothing to resume and the
    // counter is never reported.
    c->_stop();
    EXPECT_FALSE(c->isMoving());
    c->_start();  // as the scene resumes every figure that does not walk
    h.step(600);
    EXPECT_TRUE(f.arrivals.empty());
}

TEST_F(WalkTest, SentOnWhileWalkingFinishesTheLegFirst) {
    auto c = f.make(3);
    f.place(*c, "floor_0");
    f.go(*c, "chair_3");  // floor_2, chair_3_inter, chair_3
    // One second goes on the door wait, so the figure has walked for only 0.2 seconds and is still
    // on its first leg.
    h.step(f.frames(1.2));
    ASSERT_EQ(c->mokutekichiMC->name, "floor_2");
    // Drops the queued waypoints but keeps the current target. The next route is searched from
    // that target, floor_2, and so follows on from the leg in progress.
    c->yoyakuCancel();
    f.go(*c, "floor_0");  // from floor_2: back out
    f.framesUntil([&] { return !f.arrivals.empty(); });
    EXPECT_EQ(f.arrivals, (std::vector<std::string>{"exit:3"}));
}

TEST_F(WalkTest, FacingFollowsTheLeg) {
    struct Case {
        double dx, dy;
        Customer::Muki muki;
        double scaleX;
    };
    // Forward pictures face right, back pictures left.
    const Case cases[] = {
        {100, 100, Customer::Muki::Forward, 1},
        {-100, 100, Customer::Muki::Forward, -1},
        {-100, -100, Customer::Muki::Back, 1},
        {100, -100, Customer::Muki::Back, -1},
    };
    int n = 0;
    for (const Case& k : cases) {
        auto c = f.make(3);
        c->x = 400;
        c->y = 300;
        c->setYoyaku(spot("f" + std::to_string(n++), 400 + k.dx, 300 + k.dy));
        // Facing is settled when the target is set, with no frame needed. For 100, -100 the figure
        // goes up the screen, so it shows its back, and the left-facing picture is mirrored to
        // point right.
        EXPECT_EQ(c->muki, k.muki) << k.dx << "," << k.dy;
        EXPECT_EQ(c->scaleX, k.scaleX) << k.dx << "," << k.dy;
        const auto& p = c->pictures();
        const auto& mine = k.muki == Customer::Muki::Forward ? p.forward : p.back;
        const auto& other = k.muki == Customer::Muki::Forward ? p.back : p.forward;
        EXPECT_TRUE(showing(mine[0]));
        EXPECT_FALSE(showing(other[0]) || showing(other[1]));
        // Pictures change every 12 frames, every 6 in fast mode.
        h.step(Customer::PICTURE_SPAN);
        EXPECT_TRUE(showing(mine[1]));
        c->KSK_MODE(true);
        // Restarts the picture count so that the fast cycle begins at a known point: the first
        // picture after one step, the second six steps later.
        c->loop_cnt = 0;
        h.step(1);
        EXPECT_TRUE(showing(mine[0]));
        h.step(Customer::PICTURE_SPAN / 2);
        EXPECT_TRUE(showing(mine[1]));
    }
}

TEST_F(WalkTest, FallDropsTheFigureByItsHeight) {
    auto c = f.make(3);
    f.place(*c, "front_pt");
    c->fallStandBy();
    EXPECT_FALSE(c->mokutekichiMC);
    // The pictures are compared only after a frame has run.
    h.step(1);
    const auto& p = c->pictures();
    EXPECT_TRUE(showing(p.fall));
    for (const auto& b : {p.forward[0], p.forward[1], p.back[0], p.back[1]})
        EXPECT_FALSE(showing(b));
    const double y = c->y;
    c->fall_start();
    // The drop takes 0.2 seconds; the extra frame lets its end be handled, which hides the figure
    // and reports the fall.
    h.step(f.frames(0.2) + 1);
    EXPECT_DOUBLE_EQ(c->y, y + 128);
    EXPECT_FALSE(c->visible);
    EXPECT_EQ(f.fallen, 1);
    EXPECT_TRUE(c->isDead());
    // Giving the figure a new table puts it back in use, so it no longer counts as dead.
    c->setTableNo(8);
    EXPECT_FALSE(c->isDead());
}

TEST_F(WalkTest, TeardownStopsEverything) {
    auto c = f.make(3);
    f.place(*c, "floor_2");
    f.go(*c, "front_pt");
    h.step(5);
    // The floor's destructor calls this again on the same figure, so a repeated teardown has to be
    // harmless.
    c->_remove();
    const double x = c->x, y = c->y;
    const int cnt = c->loop_cnt;
    h.step(300);
    EXPECT_DOUBLE_EQ(c->x, x);
    EXPECT_DOUBLE_EQ(c->y, y);
    EXPECT_EQ(c->loop_cnt, cnt);
    EXPECT_TRUE(f.arrivals.empty());
    EXPECT_FALSE(c->mokutekichiMC);
    EXPECT_TRUE(c->mokutekichiYoyakuArray.empty());
}

// The return time is the arrival plus the stay in minutes, with minutes carried into the hour:
// 17:50 and 45 give 18:35, and 22:59 and 60 give 23:59.
TEST(CustomerReturnTime, StayIsAddedAndCarried) {
    GameHarness h;
    WalkerFloor f(h);
    auto c = f.make(3);
    c->birthTime(17, 50, 45);
    EXPECT_EQ(c->returnHour, 18);
    EXPECT_EQ(c->returnMinute, 35);
    c->birthTime(22, 59, 60);
    EXPECT_EQ(c->returnHour, 23);
    EXPECT_EQ(c->returnMinute, 59);
    // The sum would be 25:30, but the return time is held at 24:00.
    c->birthTime(24, 30, 60);
    EXPECT_EQ(c->returnHour, 24);
    EXPECT_EQ(c->returnMinute, 0);
    // With no stay given, the figure must return 45 to 60 minutes later, both ends included. The
    // repeats are there because the length may differ from call to call.
    for (int i = 0; i < 50; ++i) {
        c->birthTime(18, 0);
        const int at = c->returnHour * 60 + c->returnMinute;
        EXPECT_GE(at, 18 * 60 + 45);
        EXPECT_LE(at, 19 * 60);
    }
}

}  // namespace
