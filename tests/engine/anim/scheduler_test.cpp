/*
 * Drives a Scheduler by hand, tick by tick, and checks what runs within a logic frame and in which
 * order. Input comes first, then posted tasks, clip timelines, frame handlers, tweens and timers.
 * The later tests follow from that order: work started in one phase either joins a later phase of
 * the same frame or waits for the next one. Others swap the clock to check how many frames a tick
 * runs and how far time moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Scheduler.h"
#include "engine/display/Stage.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TaskQueue.h"

using namespace engine;

namespace {

// Stands in for a clip: its timeline step is logged.
struct FakeClip : DisplayObject {
    // Must be set before the clip is stepped, as advanceTimeline() uses it unchecked.
    std::vector<std::string>* log = nullptr;
    void advanceTimeline() override { log->push_back("timeline"); }
};

// A clock the test moves by hand, for the window pacing.
struct StepClock : Clock {
    int64_t ms = 0;
    int64_t millis() const override { return ms; }
    int64_t unixSeconds() const override { return 0; }
};

// The stage is declared before the scheduler because members are built in that order and the
// scheduler takes a reference to the stage.
struct SchedulerFixture : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    Scheduler sched{*stage};
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SchedulerFixture, PhasesRunInTheWrittenOrder) {
    auto clip = std::make_shared<FakeClip>();
    clip->log = &log;
    stage->addChild(clip);
    TaskQueue tasks;
    sched.setTaskQueue(&tasks);
    sched.setInputPhase([&] { log.push_back("input"); });
    tasks.post([&] { log.push_back("task"); });
    sched.addFrameHandler([&] { log.push_back("handler"); });
    // Far shorter than a frame, so it completes in the first tick's tween phase.
    auto tw = sched.tweens().tween(0.001);
    tw->onComplete([&] { log.push_back("tween"); });
    tw->play();
    sched.timers().after(0, [&](Timer&) { log.push_back("timer"); });

    EXPECT_EQ(sched.tick(), 1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"input", "task", "timeline", "handler", "tween", "timer"}));
    log.clear();
    // The task, tween and timer were used up by the first tick, which leaves the phases that
    // repeat.
    sched.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "timeline", "handler"}));
}

TEST_F(SchedulerFixture, HandlerSeesTheClipStepOfTheSameFrame) {
    // A clip script entering frame N runs before the handlers of frame N see it.
    struct Counter : DisplayObject {
        int frame = 0;
        void advanceTimeline() override { ++frame; }
    };
    auto c = std::make_shared<Counter>();
    stage->addChild(c);
    std::vector<int> seen;
    sched.addFrameHandler([&] { seen.push_back(c->frame); });
    for (int i = 0; i < 3; ++i) sched.tick();
    // Were the handlers run before the clips, this would read 0, 1, 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(SchedulerFixture, HandlersAddedOrRemovedDuringTheDispatch) {
    // Declared ahead of the handlers, which capture them by reference and read them when they run.
    // By then c has its id, although it is added last.
    FrameHandlerId a = 0, b = 0, c = 0, added = 0;
    a = sched.addFrameHandler([&] {
        log.push_back("a");
        // The count already includes the frame being run, so this is true during the first tick.
        if (sched.frameCount() == 1) {
            sched.removeFrameHandler(c);  // not run yet: skipped this frame already
            added = sched.addFrameHandler([&] { log.push_back("new"); });
        }
    });
    b = sched.addFrameHandler([&] {
        log.push_back("b");
        sched.removeFrameHandler(b);  // itself: runs this once
        sched.removeFrameHandler(a);  // already ran this frame
    });
    c = sched.addFrameHandler([&] { log.push_back("c"); });

    sched.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    sched.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"new"}));
    EXPECT_TRUE(sched.hasFrameHandler(added));
    EXPECT_FALSE(sched.hasFrameHandler(a));
    EXPECT_EQ(sched.frameHandlerCount(), 1u);
    EXPECT_FALSE(sched.removeFrameHandler(a));
}

TEST_F(SchedulerFixture, FrameRateZeroRunsNoFrames) {
    int runs = 0;
    sched.addFrameHandler([&] { ++runs; });
    stage->frameRate = 0;
    EXPECT_EQ(sched.tick(), 0);
    EXPECT_EQ(runs, 0);
    // A frame that does not run must not move the scheduler's time either.
    EXPECT_EQ(sched.seconds(), 0);
    stage->frameRate = 30;
    sched.tick();
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerFixture, HeadlessClockMovesExactlyOneFramePerTick) {
    ManualClock clock;
    sched.useManualClock(&clock);
    for (int i = 0; i < 30; ++i) sched.tick();
    // A frame lasts 33.33 ms, so the clock must carry the fraction along: steps cut to 33 ms would
    // give 990 here.
    EXPECT_EQ(clock.millis(), 1000);
    EXPECT_NEAR(sched.seconds(), 1.0, 1e-9);
    for (int i = 0; i < 3000; ++i) sched.tick();
    EXPECT_EQ(clock.millis(), 101000);
    EXPECT_EQ(sched.frameCount(), 3030);
}

TEST_F(SchedulerFixture, WallPacingCapsAStall) {
    StepClock clock;
    sched.useWallClock(&clock, 2);
    int runs = 0;
    sched.addFrameHandler([&] { ++runs; });
    // 60 Hz refreshes run a logic frame every second refresh.
    int total = 0;
    // One refresh of 17 ms is short of a frame, two make 34 ms and are enough. Six make 102 ms,
    // which is three frames.
    for (int i = 0; i < 6; ++i) {
        clock.ms += 17;
        total += sched.tick();
    }
    EXPECT_EQ(total, 3);
    // A five-second stall counts as two frames, not 150.
    clock.ms += 5000;
    EXPECT_EQ(sched.tick(), 2);
    EXPECT_EQ(runs, 5);
    // Time follows the frames that ran, 3 + 2, and not the 5.1 seconds on the clock.
    EXPECT_NEAR(sched.seconds(), 5.0 / 30, 1e-9);
}

TEST_F(SchedulerFixture, TweenStartedInTheTweenPhaseWaitsForTheNextFrame) {
    auto o = std::make_shared<DisplayObject>();
    // Exactly one frame long, so it completes in the frame that starts it.
    auto first = sched.tweens().tween(o, 1.0 / 30);
    first->to(Prop::X, 10);
    auto second = sched.tweens().tween(o, 10);
    second->by(Prop::Y, 300);  // 1 unit per frame
    first->onComplete([&] { second->play(); });
    // Started by a handler: moves in the same frame's tween phase.
    sched.addFrameHandler([&] {
        if (sched.frameCount() == 1) first->play();
    });
    sched.tick();
    EXPECT_DOUBLE_EQ(o->x, 10);
    EXPECT_DOUBLE_EQ(o->y, 0);  // started in the tween phase: not moved yet
    sched.tick();
    EXPECT_NEAR(o->y, 1, 1e-9);
}

TEST_F(SchedulerFixture, TimerStartedByAHandlerFiresItsDelayLater) {
    int firedAt = 0;
    sched.addFrameHandler([&] {
        // Timers run after handlers in a tick, yet the rest of frame 5 must not count towards the
        // delay: 5 + 30 gives 35, not 34.
        if (sched.frameCount() == 5)
            sched.timers().after(1.0,
                                 [&](Timer&) { firedAt = static_cast<int>(sched.frameCount()); });
    });
    for (int i = 0; i < 40; ++i) sched.tick();
    EXPECT_EQ(firedAt, 35);
}

TEST_F(SchedulerFixture, TasksPostedDuringTheFrameWaitForTheNext) {
    TaskQueue tasks;
    sched.setTaskQueue(&tasks);
    int ran = 0;
    sched.addFrameHandler([&] { tasks.post([&] { ++ran; }); });
    sched.tick();
    // The task phase was over when the handler posted. The next tick runs that task, while the one
    // posted during it waits in turn.
    EXPECT_EQ(ran, 0);
    sched.tick();
    EXPECT_EQ(ran, 1);
}
