#include <chrono>
#include <cstdio>
#include <set>

#include "ArrivalsFixture.h"
#include "src/frontdesk/Arrivals.h"
#include "src/frontdesk/EffectClass.h"
#include "src/game/OfficeScene.h"

namespace {

// What a day on the floor showed, sampled every frame.
struct DayLog {
    std::set<const Customer*> figures;
    int entered = 0;  // figures seen leaving the doorway, reuses included
    int seated = 0, atCounter = 0, left = 0;
    bool depthOk = true;
    std::set<const Customer*> wasSeated, wasAtCounter, wasDead;
};

class ArrivalsPlay : public ArrivalsDay {
  protected:
    // Steps the day to its end, logging the floor; false when it did not end in maxFrames.
    bool playDay(FrontScene& f, DayLog& log, int maxFrames,
                 const std::function<void(int)>& each = {}) {
        Waypoint counter = f.arrivals().routes->waypoint("front_pt");
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (!f.isStart()) return true;
            h.step();
            if (each) each(frame);
            for (auto& c : f.arrivals().cusArray) {
                log.figures.insert(c.get());
                if (c->muki == Customer::Muki::Seated && !c->isMoving())
                    if (log.wasSeated.insert(c.get()).second) ++log.seated;
                if (c->x == counter->x && c->y == counter->y)
                    if (log.wasAtCounter.insert(c.get()).second) ++log.atCounter;
                if (c->isDead()) {
                    if (log.wasDead.insert(c.get()).second) ++log.left;
                } else if (log.wasDead.erase(c.get())) {
                    // came in again: it may sit and reach the counter again
                    log.wasSeated.erase(c.get());
                    log.wasAtCounter.erase(c.get());
                }
            }
            if (frame % 15 == 0 && !depthInOrder(f)) log.depthOk = false;
        }
        return !f.isStart();
    }
};

// A whole day in fast mode: seekers walk in, sit, reach the counter and leave, and the day
// ends at 24:00 with the floor empty.
TEST_F(ArrivalsPlay, AWholeDayInFastMode) {
    FrontScene& f = openDay({{3, 10}, {7, 10}});
    ASSERT_TRUE(h.waitFor([&] { return !f._efMC->visible; }, 120));
    h.tap(f.ksk_btn->localToGlobal({0, 0}));
    ASSERT_EQ(f.KSK_MODE, FrontScene::HIGH_SPEED);
    DayLog log;
    ASSERT_TRUE(playDay(f, log, 4000));
    EXPECT_EQ(f.TIMESTR, "24:00");
    EXPECT_EQ(visibleCount(f), 0);
    EXPECT_EQ(log.figures.size(), 9u) << "the pool fills and is then reused";
    EXPECT_GE(log.seated, 5);
    EXPECT_GE(log.atCounter, 5);
    EXPECT_GE(log.left, 15) << "figures leave and their slots come in again";
    EXPECT_TRUE(log.depthOk) << "lower on the screen is drawn in front";
    EXPECT_GE(clerk->introduced, 1);
    EXPECT_GE(clerk->refused, 1) << "some fell through the trap door";
    ASSERT_TRUE(leaveResult(f));
    ASSERT_TRUE(h.waitFor([&] { return game->officeScene != nullptr; }, 300));
}

// Mid-day: seekers walking, seated and one at the counter, for a look at the depth order.
TEST_F(ArrivalsPlay, MidDayScreenshot) {
    FrontScene& f = openDay({{3, 10}, {7, 10}});
    f.setKskMode(FrontScene::HIGH_SPEED);
    Waypoint counter = f.arrivals().routes->waypoint("front_pt");
    bool shot = false;
    DayLog log;
    playDay(f, log, 4000, [&](int) {
        if (shot || f.HOUR < 19) return;
        int seated = 0, walking = 0, atCounter = 0;
        for (auto& c : f.arrivals().cusArray) {
            if (!c->visible) continue;
            if (c->muki == Customer::Muki::Seated && !c->isMoving()) ++seated;
            if (c->x == counter->x && c->y == counter->y) ++atCounter;
            if (c->isMoving()) ++walking;
        }
        if (seated >= 3 && walking >= 2 && atCounter == 1) {
            screenshot("front_midday.png");
            EXPECT_TRUE(depthInOrder(f));
            shot = true;
        }
    });
    EXPECT_TRUE(shot) << "no moment with three seated, two walking and one at the counter";
}

// Three business days in a row in fast mode, from the office and back each time.
TEST_F(ArrivalsPlay, ThreeDaysInFastMode) {
    const int firstDay = game->state.days();
    long frames = 0;
    double seconds = 0;
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE("day " + std::to_string(d + 1));
        FrontScene& f = openDay({{3, 10}, {7, 10}, {5, 10}});
        f.setKskMode(FrontScene::HIGH_SPEED);
        DayLog log;
        auto t0 = std::chrono::steady_clock::now();
        long before = h.main().scheduler().frameCount();
        ASSERT_TRUE(playDay(f, log, 4000));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        frames += h.main().scheduler().frameCount() - before;
        EXPECT_GE(log.left, 10);
        EXPECT_TRUE(log.depthOk);
        ASSERT_TRUE(leaveResult(f));
        ASSERT_TRUE(h.waitFor([&] { return game->officeScene != nullptr; }, 300));
        h.step(30);
    }
    EXPECT_EQ(game->state.days(), firstDay + 3);
    std::printf("three fast days: %ld frames, %.3f ms a frame (logic, test checks included)\n",
                frames, frames ? 1000.0 * seconds / frames : 0.0);
}

}  // namespace
