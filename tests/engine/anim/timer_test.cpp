/*
 * Steps Timers with chosen amounts of time and counts the handler calls. A single large update can
 * make several timers due at once, which shows their order and whether one handler can still stop
 * another timer. Small updates of one frame show on which frame a delay ends and that a timer
 * fires at most once per update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Timers.h"

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 30;
}

TEST(Timers, FireInDueOrderThenStartOrder) {
    Timers timers;
    std::string log;
    auto mk = [&](double s, char c) {
        auto t = timers.create(s, 1, [&log, c](Timer&) { log += c; });
        t->start();
        return t;
    };
    // Started out of due order, so the log shows sorting by due time. The two at 0.3 tie, and the
    // one started first goes first.
    auto late = mk(0.5, 'c');
    auto early = mk(0.1, 'a');
    auto tieA = mk(0.3, 'b');
    auto tieB = mk(0.3, 'B');
    timers.update(1.0);  // all due in one frame
    EXPECT_EQ(log, "abBc");
}

TEST(Timers, OneShotRepeatingAndMilliseconds) {
    Timers timers;
    int shots = 0, ticks = 0;
    auto one = timers.createMs(3000, 1, [&](Timer&) { ++shots; });
    auto rep = timers.create(1.0, 3, [&](Timer&) { ++ticks; });
    one->start();
    rep->start();
    int frames = 0;
    // Runs for 10 seconds, well past the last due time at 3 seconds, so a surplus firing would
    // show in the final counts.
    while (frames < 300) {
        timers.update(kFrame);
        ++frames;
        if (frames == 29) {
            EXPECT_EQ(ticks, 0);
        }
        // Thirty steps of 1/30 need not add up to exactly 1 in floating point, yet the timer may
        // not slip to frame 31.
        if (frames == 30) {
            EXPECT_EQ(ticks, 1);
        }  // 1 s is exactly 30 frames
        if (frames == 89) {
            EXPECT_EQ(shots, 0);
        }
        if (frames == 90) {
            EXPECT_EQ(shots, 1);
        }
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(rep->currentCount(), 3);
    EXPECT_FALSE(rep->running());
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(timers.runningCount(), 0u);
}

TEST(Timers, StopResetAndRestart) {
    Timers timers;
    int ticks = 0;
    // A repeat count of 0 sets no limit.
    auto t = timers.create(1.0, 0, [&](Timer&) { ++ticks; });
    t->start();
    timers.update(1.0);
    // Half of the second delay has passed when the timer stops. That half is dropped: after the
    // restart 0.9 is not enough, although 0.5 + 0.9 is more than 1.
    timers.update(0.5);
    t->stop();
    timers.update(5.0);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(t->running());
    t->start();  // a full delay from now, count kept
    timers.update(0.9);
    EXPECT_EQ(ticks, 1);
    timers.update(0.1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(t->currentCount(), 2);
    t->reset();
    EXPECT_EQ(t->currentCount(), 0);
    EXPECT_FALSE(t->running());
    timers.update(3.0);
    EXPECT_EQ(ticks, 2);
}

TEST(Timers, OneMadeInsideAHandlerWaitsForTheNextFrame) {
    Timers timers;
    std::vector<std::string> log;
    TimerPtr inner;
    auto outer = timers.after(0.1, [&](Timer&) {
        log.push_back("outer");
        inner = timers.after(0, [&](Timer&) { log.push_back("inner"); });
    });
    timers.update(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    timers.update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST(Timers, AHandlerStoppingALaterTimerStopsIt) {
    Timers timers;
    int second = 0;
    auto b = timers.create(0.2, 1, [&](Timer&) { ++second; });
    // Both are due within the one update below, this one first at 0.1. The stop must therefore
    // count even for a timer that is already due.
    auto a = timers.after(0.1, [&](Timer&) { b->stop(); });
    b->start();
    timers.update(1);
    EXPECT_EQ(second, 0);
}

TEST(Timers, FiresAtMostOncePerFrame) {
    Timers timers;
    int ticks = 0;
    auto t = timers.create(0.01, 0, [&](Timer&) { ++ticks; });
    t->start();
    // The delay fits into this frame three times, but the missed firings are not made up.
    timers.update(kFrame);
    EXPECT_EQ(ticks, 1);
    timers.update(kFrame);
    EXPECT_EQ(ticks, 2);
}

TEST(Timers, OutlivingItsManagerIsHarmless) {
    TimerPtr t;
    {
        Timers timers;
        t = timers.create(1, 1, [](Timer&) {});
    }
    t->start();
    EXPECT_FALSE(t->running());
}
