#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Subscriptions.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/input/InputDispatcher.h"

using namespace engine;

namespace {

// A button on the stage, a scheduler and a dispatcher, and an owner whose handlers count.
struct SubscriptionsFixture : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    Scheduler sched{*stage};
    InputDispatcher input{*stage};
    std::shared_ptr<Shape> button = std::make_shared<Shape>();
    std::shared_ptr<PropertyTween> tween;
    Signal changed;

    struct Owner {
        Subscriptions subs;
        int releases = 0, frames = 0, completions = 0, timers = 0, signals = 0;
    };

    SubscriptionsFixture() {
        button->addRect({0, 0, 100, 100}, 0xFF000000);
        stage->addChild(button);
        stage->frameRate = 30;
        tween = sched.tweens().tween(button, 0.1);
        tween->to(Prop::X, 50);
    }
    void subscribeAll(Owner& o) {
        o.subs.listen(button, EventType::Release, [&o](InputEvent&) { ++o.releases; });
        o.subs.everyFrame(sched, [&o] { ++o.frames; });
        o.subs.onComplete(tween, [&o] { ++o.completions; });
        o.subs.after(sched.timers(), 0.05, [&o] { ++o.timers; });
        o.subs.keep(changed.connect([&o] { ++o.signals; }));
        tween->play();
    }
    void tapAndRun() {
        input.dispatch({RawPointer::Kind::Down, {10, 10}, 0});
        input.dispatch({RawPointer::Kind::Up, {10, 10}, 10});
        for (int i = 0; i < 10; ++i) sched.runFrame(1.0 / 30);
        changed.emit();
    }
};

}  // namespace

TEST_F(SubscriptionsFixture, WhileHeldEveryKindRuns) {
    Owner o;
    subscribeAll(o);
    EXPECT_EQ(o.subs.size(), 5u);
    tapAndRun();
    EXPECT_EQ(o.releases, 1);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.completions, 1);
    EXPECT_EQ(o.timers, 1);
    EXPECT_EQ(o.signals, 1);
}

TEST_F(SubscriptionsFixture, AnOwnerDestroyedLeavesNothingBehindThatCouldReachIt) {
    // Under the sanitizers a handler that ran after the owner went would be a use after free.
    auto o = std::make_unique<Owner>();
    subscribeAll(*o);
    o.reset();
    EXPECT_FALSE(button->listeners.has(EventType::Release));
    EXPECT_EQ(sched.frameHandlerCount(), 0u);
    EXPECT_EQ(sched.timers().runningCount(), 0u);
    EXPECT_EQ(changed.size(), 0u);
    tapAndRun();  // the tween still ends; nothing of the owner runs
    EXPECT_FALSE(tween->isPlaying());
}

TEST_F(SubscriptionsFixture, ResetFromInsideADispatchStopsTheRestAndTheHolderCanBeUsedAgain) {
    Owner o;
    int later = 0;
    // The first listener resets the holder; the second, already copied by the dispatch, must
    // not run any more.
    o.subs.listen(button, EventType::Release, [&](InputEvent&) { o.subs.reset(); });
    o.subs.listen(button, EventType::Release, [&](InputEvent&) { ++later; });
    tapAndRun();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(o.subs.size(), 0u);
    o.subs.listen(button, EventType::Release, [&](InputEvent&) { ++later; });
    FrameHandlerId id = o.subs.everyFrame(sched, [&] { ++o.frames; });
    sched.runFrame(1.0 / 30);
    o.subs.stopFrame(id);
    tapAndRun();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(o.frames, 1);
}
