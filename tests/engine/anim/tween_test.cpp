/*
 * Checks the easing curves at known points, then plays tweens on a display object through a
 * TweenManager in steps of one frame. A tween is set up first, takes its start values when it
 * begins to move, and is advanced by update() until it completes. The tests follow this through
 * replay, delay, pause, skipping to the end and reversal, alone and in serial or parallel groups.
 * With 30 frames a second, the expected values come from the share of frames that have passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 30;

struct TweenFixture : ::testing::Test {
    TweenManager tm;
    DisplayPtr obj = std::make_shared<DisplayObject>();
    // Single steps and not one large update, since many tests look at what happens on a given
    // frame.
    void frames(int n) {
        for (int i = 0; i < n; ++i) tm.update(kFrame);
    }
};

}  // namespace

TEST(Easing, SamplePoints) {
    struct Case {
        const char* name;
        Easing e;
        double t, want;
    } cases[] = {
        {"linear", ease::linear, 0.25, 0.25},
        {"cubicIn", ease::cubicIn, 0.5, 0.125},
        {"cubicOut", ease::cubicOut, 0.5, 0.875},
        {"cubicInOut", ease::cubicInOut, 0.25, 0.0625},
        {"cubicInOut", ease::cubicInOut, 0.5, 0.5},
        {"cubicInOut", ease::cubicInOut, 0.75, 0.9375},
        {"bounceOut", ease::bounceOut, 0.5, 0.765625},
        {"bounceOut", ease::bounceOut, 1 / 2.75, 1.0},  // first touch of the floor
        {"bounceIn", ease::bounceIn, 0.5, 0.234375},
        {"expoOut", ease::expoOut, 0.5, 1 - std::pow(2, -5)},
        {"expoOut", ease::expoOut, 0.1, 0.5},
        {"expoIn", ease::expoIn, 0.9, 0.5},
        {"expoInOut", ease::expoInOut, 0.5, 0.5},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.e(c.t), c.want, 1e-9) << c.name << " at " << c.t;
    for (Easing e : {ease::linear, ease::cubicIn, ease::cubicOut, ease::cubicInOut, ease::bounceIn,
                     ease::bounceOut, ease::expoIn, ease::expoOut, ease::expoInOut}) {
        // Compared exactly: a plain power such as 2^(10(t - 1)) gives 1/1024 at 0, so the
        // exponential curves have to treat their ends apart.
        EXPECT_EQ(e(0), 0);
        EXPECT_EQ(e(1), 1);
    }
}

TEST_F(TweenFixture, StartValuesAreTakenWhenPlayedNotWhenMade) {
    auto t = tm.tween(obj, 0.3);
    // The first is a target value, the second a distance. With the start at 40 and 500 set below,
    // they end at 100 and 400.
    t->to(Prop::X, 100).by(Prop::Y, -100);
    obj->x = 40;
    obj->y = 500;
    t->play();
    frames(9);  // 0.3 s
    EXPECT_FALSE(t->isPlaying());
    EXPECT_DOUBLE_EQ(obj->x, 100);
    EXPECT_DOUBLE_EQ(obj->y, 400);
    // Replayed from where it stands now.
    obj->x = 0;
    obj->y = 0;
    t->play();
    frames(4);
    // Four of nine frames from the new start at 0. From the old start at 40 it would be about
    // 66.7.
    EXPECT_NEAR(obj->x, 100 * 4 / 9.0, 1e-9);
    frames(5);
    EXPECT_DOUBLE_EQ(obj->y, -100);
}

TEST_F(TweenFixture, CompletionRunsExactlyOnce) {
    auto t = tm.tween(obj, 0.1);
    t->to(Prop::Alpha, 0);
    int done = 0;
    t->onComplete([&] { ++done; });
    t->play();
    frames(10);
    EXPECT_EQ(done, 1);
    t->gotoEnd(true);  // already complete for this play
    EXPECT_EQ(done, 1);
    t->play();
    // The argument decides whether the skip runs the completion handlers: false leaves the count
    // at 1, true below raises it to 2, and the later frames add nothing.
    t->gotoEnd(false);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(obj->alpha, 0);
    t->play();
    t->gotoEnd(true);
    frames(5);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenFixture, RemovedCompletionHandlerDoesNotRun) {
    auto t = tm.tween(obj, 0.1);
    int a = 0, b = 0;
    // Filled in after the first handler is made, which reads it by reference when it runs.
    Tween::CompletionId idB = 0;
    t->onComplete([&] {
        ++a;
        t->removeOnComplete(idB);
    });
    idB = t->onComplete([&] { ++b; });
    t->play();
    frames(5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(TweenFixture, VisibleAsANumberTurnsOffOnlyAtTheEnd) {
    auto out = tm.tween(obj, 0.2);
    // The number goes from 1 to 0 over six frames, and anything above 0 still counts as visible,
    // so the object can be seen for the whole fade.
    out->to(Prop::Alpha, 0).to(Prop::Visible, 0);
    out->play();
    for (int i = 0; i < 5; ++i) {
        frames(1);
        EXPECT_TRUE(obj->visible) << "frame " << i + 1;
    }
    frames(1);
    EXPECT_FALSE(obj->visible);

    auto in = tm.tween(obj, 0.2);
    in->fromTo(Prop::Visible, 0, 1);
    in->play();
    // The given start value is applied by play() itself, before an update. One frame later the
    // number is 1/6, which is already visible.
    EXPECT_FALSE(obj->visible);
    frames(1);
    EXPECT_TRUE(obj->visible);
}

TEST_F(TweenFixture, BezierPassesItsMidpoint) {
    auto t = tm.tween(obj, 0.2);
    obj->x = 90;
    obj->y = 455;
    t->bezier({50, 450}, {50, 425});
    t->play();
    frames(3);  // half way
    // Half way the start, control and end points weigh 1/4, 1/2 and 1/4, which gives 60 here and
    // 445 for y. The start point is where the object stood when played.
    EXPECT_NEAR(obj->x, 0.25 * 90 + 0.5 * 50 + 0.25 * 50, 1e-9);
    EXPECT_NEAR(obj->y, 0.25 * 455 + 0.5 * 450 + 0.25 * 425, 1e-9);
    frames(3);
    EXPECT_DOUBLE_EQ(obj->x, 50);
    EXPECT_DOUBLE_EQ(obj->y, 425);
}

TEST_F(TweenFixture, DelayWaitsAndTakesStartValuesAfterIt) {
    auto t = tm.tween(obj, 0.1);
    t->to(Prop::X, 100).delay(0.5);
    t->play();
    frames(10);
    EXPECT_DOUBLE_EQ(obj->x, 0);
    obj->x = 50;  // moved while the tween waits
    frames(5);    // delay over at frame 15
    // The wait ends without a jump, because the move made during it became the start value.
    EXPECT_DOUBLE_EQ(obj->x, 50);
    frames(3);
    EXPECT_DOUBLE_EQ(obj->x, 100);
    EXPECT_FALSE(t->isPlaying());
}

TEST_F(TweenFixture, SerialGroupWithFunctionSteps) {
    std::vector<std::string> log;
    auto fadeIn = tm.tween(obj, 0.2);
    fadeIn->fromTo(Prop::Alpha, 0, 1);
    auto fadeOut = tm.tween(obj, 0.2);
    fadeOut->to(Prop::Alpha, 0);  // from where the first fade left it
    // The function steps take no time, so the duration is the two fades, 0.4 seconds.
    auto g =
        tm.serial({fadeIn, tm.call([&] { log.push_back("build@" + std::to_string(obj->alpha)); }),
                   fadeOut, tm.call([&] { log.push_back("start"); })});
    g->onComplete([&] { log.push_back("done"); });
    EXPECT_NEAR(g->duration(), 0.4, 1e-12);
    g->play();
    frames(3);
    EXPECT_NEAR(obj->alpha, 0.5, 1e-9);
    EXPECT_TRUE(log.empty());
    frames(3);
    // The sixth frame ends the fade and runs the step after it in the same update, so the step
    // sees the full opacity.
    EXPECT_EQ(log, (std::vector<std::string>{"build@1.000000"}));
    frames(3);
    EXPECT_NEAR(obj->alpha, 0.5, 1e-9);
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"build@1.000000", "start", "done"}));
    EXPECT_DOUBLE_EQ(obj->alpha, 0);
}

TEST_F(TweenFixture, ParallelGroupRunsAsLongAsItsLongestChild) {
    auto other = std::make_shared<DisplayObject>();
    auto fall = tm.tween(obj, 0.8, ease::bounceOut);
    fall->fromTo(Prop::Y, 511, 360);
    auto fade = tm.tween(other, 0.4);
    fade->fromTo(Prop::Alpha, 0.1, 1);
    bool stepped = false;
    auto g = tm.parallel({fall, fade, tm.call([&] { stepped = true; })});
    int done = 0;
    g->onComplete([&] { ++done; });
    g->play();
    // A function step in a parallel group runs at once in play(), with no update needed.
    EXPECT_TRUE(stepped);
    frames(12);
    EXPECT_DOUBLE_EQ(other->alpha, 1);
    EXPECT_TRUE(g->isPlaying());
    // Twelve of 24 frames are half way, where the bounce is at 0.765625, so y is about 395.39.
    EXPECT_NEAR(obj->y, 511 + (360 - 511) * ease::bounceOut(0.5), 1e-9);
    frames(12);
    EXPECT_DOUBLE_EQ(obj->y, 360);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, ReverseOfAFinishedTweenRunsBackToItsStart) {
    obj->x = 365;
    auto open = tm.tween(obj, 0.3, ease::cubicOut);
    open->fromTo(Prop::ScaleX, 0.01, 1).to(Prop::X, 320);
    int done = 0;
    open->onComplete([&] { ++done; });
    open->play();
    frames(9);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(obj->x, 320);
    open->reverse();
    EXPECT_TRUE(open->isPlaying());
    EXPECT_TRUE(open->isReversed());
    frames(3);
    // Three frames back from the end leave 6 of 9. The same curve is read backwards, not eased
    // anew from the end, which gives about 321.67.
    EXPECT_NEAR(obj->x, 365 + (320 - 365) * ease::cubicOut(6 / 9.0), 1e-9);
    frames(6);
    EXPECT_EQ(done, 2);
    EXPECT_DOUBLE_EQ(obj->x, 365);
    EXPECT_DOUBLE_EQ(obj->scaleX, 0.01);
    // The end depends on the direction: when reversed it is the start of the tween.
    EXPECT_TRUE(open->atEnd());
}

TEST_F(TweenFixture, ReversedSerialGroupUndoesItsSteps) {
    std::string log;
    auto a = tm.tween(obj, 0.1);
    a->to(Prop::X, 10);
    auto b = tm.tween(obj, 0.1);
    b->to(Prop::Y, 10);
    // The second function is the undo step, called in place of the first when the group runs
    // backwards.
    auto g = tm.serial({a, tm.call([&] { log += "f"; }, [&] { log += "b"; }), b});
    g->play();
    frames(6);
    g->reverse();
    frames(6);
    EXPECT_EQ(log, "fb");
    EXPECT_DOUBLE_EQ(obj->x, 0);
    EXPECT_DOUBLE_EQ(obj->y, 0);
}

TEST_F(TweenFixture, PauseResumeAndSkipping) {
    auto t = tm.tween(obj, 1);
    // One unit per frame, so x tells how many frames have counted.
    t->to(Prop::X, 30);
    int done = 0;
    t->onComplete([&] { ++done; });
    t->play();
    frames(10);
    t->stop();
    EXPECT_FALSE(t->isPlaying());
    frames(10);
    EXPECT_NEAR(obj->x, 10, 1e-9);
    t->resume();
    frames(10);
    EXPECT_NEAR(obj->x, 20, 1e-9);
    t->gotoEnd(false);
    EXPECT_DOUBLE_EQ(obj->x, 30);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_TRUE(t->atEnd());
    t->resume();  // at its end: nothing to resume
    EXPECT_FALSE(t->isPlaying());
    frames(40);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tm.playingCount(), 0u);
}

TEST_F(TweenFixture, ZeroDurationCompletesOnTheNextUpdate) {
    auto t = tm.tween(obj, 0);
    t->to(Prop::X, 5);
    int done = 0;
    t->onComplete([&] { ++done; });
    t->play();
    // Even with no duration play() does not complete the tween; that is left to the update.
    EXPECT_EQ(done, 0);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(obj->x, 5);
}

TEST_F(TweenFixture, GetterSetterProperties) {
    double value = 2;
    auto t = tm.tween(0.1);
    t->to([&] { return value; }, [&](double v) { value = v; }, 8);
    t->play();
    frames(1);
    // The getter gave 2 at the start, and one of three frames adds a third of the 6 units to go.
    EXPECT_NEAR(value, 4, 1e-9);
    frames(2);
    EXPECT_DOUBLE_EQ(value, 8);
}

TEST_F(TweenFixture, DestroyedTargetDoesNotCrashAndStillCompletes) {
    auto victim = std::make_shared<DisplayObject>();
    auto t = tm.tween(victim, 0.1);
    t->to(Prop::X, 10).bezier({1, 1}, {2, 2});
    bool done = false;
    t->onComplete([&] { done = true; });
    t->play();
    frames(1);
    // Gives up the test's hold on the target after one of three frames; the rest must still run to
    // completion.
    victim.reset();
    frames(5);
    EXPECT_TRUE(done);
}

TEST(TweenLifetime, OutlivingItsManagerIsHarmless) {
    std::shared_ptr<PropertyTween> t;
    auto o = std::make_shared<DisplayObject>();
    {
        TweenManager tm;
        t = tm.tween(o, 1);
        t->to(Prop::X, 1);
        t->play();
    }
    t->play();
    // No manager is left to step the tween, so the test advances it by hand: half of one second
    // moves x from 0 to 0.5.
    t->advance(0.5);
    EXPECT_NEAR(o->x, 0.5, 1e-9);
}
