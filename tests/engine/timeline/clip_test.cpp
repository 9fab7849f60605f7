/*
 * Drives clips tick by tick and checks which frame they land on, whether they play, and which
 * frame scripts run in what order. A new clip stands on frame 1 without having entered it: the
 * first advanceTimeline enters it, and later ticks move on. A goto from outside a script enters
 * its target at once, while one made inside a script waits for that frame's scripts to finish.
 * Ticking a parent also ticks its children, and callOwner searches from a clip up through its
 * parents for a named method.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Clip.h"

using namespace engine;

namespace {

// Logs frames in the order their scripts run. The scripts hold a pointer to this recorder, so it
// must stay in place while the clip can still run them.
struct Recorder {
    std::vector<int> entered;
    void attach(Clip& c) {
        for (int f = 1; f <= c.totalFrames(); ++f)
            c.addFrameScript(f, [this](Clip& clip) { entered.push_back(clip.currentFrame()); });
    }
};

void tick(Clip& c, int n = 1) {
    for (int i = 0; i < n; ++i) c.advanceTimeline();
}

}  // namespace

TEST(ClipLabels, CurrentLabelIsTheLastAtOrBeforeTheFrame) {
    Clip c(10);
    // The later label is added first, so the lookups can't depend on the order of adding.
    c.addLabel("closeFrame", 6);
    c.addLabel("openFrame", 3);
    EXPECT_EQ(c.firstLabelFrame(), 3);
    EXPECT_EQ(c.frameOfLabel("closeFrame"), 6);
    EXPECT_EQ(c.frameOfLabel("nope"), 0);
    struct {
        int frame;
        const char* label;
    } cases[] = {{1, ""},          {2, ""},           {3, "openFrame"},
                 {5, "openFrame"}, {6, "closeFrame"}, {10, "closeFrame"}};
    for (auto& k : cases) {
        c.gotoAndStop(k.frame);
        EXPECT_EQ(c.currentLabel(), k.label) << "frame " << k.frame;
    }
    // currentLabel after nextFrame, as a page-turner reads it.
    c.gotoAndStop(5);
    c.nextFrame();
    EXPECT_EQ(c.currentLabel(), "closeFrame");
}

TEST(ClipPlayback, PlaysFromCreationLoopsAndRunsScriptsOfEnteredFrames) {
    Clip c(3);
    Recorder r;
    r.attach(c);
    EXPECT_TRUE(c.isPlaying());
    EXPECT_EQ(c.currentFrame(), 1);
    EXPECT_TRUE(r.entered.empty());  // frame 1's scripts wait for the first tick
    tick(c);                         // enters frame 1, no move
    // Four more ticks after entering 1 give 2, 3, 1, 2: the step past the last frame wraps.
    tick(c, 4);
    EXPECT_EQ(r.entered, (std::vector<int>{1, 2, 3, 1, 2}));

    Clip still;  // one frame: never plays
    EXPECT_FALSE(still.isPlaying());
}

TEST(ClipPlayback, StopOnTheLastFrameHoldsIt) {
    Clip c(4);
    int runs = 0;
    c.addFrameScript(4, [&](Clip& clip) {
        clip.stop();
        ++runs;
    });
    // Ticks 1 to 4 enter frames 1 to 4; the other six find the clip stopped.
    tick(c, 10);
    EXPECT_EQ(c.currentFrame(), 4);
    EXPECT_FALSE(c.isPlaying());
    EXPECT_EQ(runs, 1);  // resting on a frame never runs its script again
}

TEST(ClipGoto, CodeGotoRunsOnlyTheTargetScriptAtOnce) {
    Clip c(10);
    Recorder r;
    r.attach(c);
    tick(c);  // frame 1 entered
    c.gotoAndStop(7);
    EXPECT_EQ(r.entered, (std::vector<int>{1, 7}));  // 2..6 skipped, 7 ran at once
    c.gotoAndStop(7);                                // already there: nothing runs
    // Being on 7 already, this just turns playing on, so the next tick moves to 8.
    c.gotoAndPlay(7);
    EXPECT_EQ(r.entered.size(), 2u);
    EXPECT_TRUE(c.isPlaying());
    tick(c);
    EXPECT_EQ(r.entered.back(), 8);
}

TEST(ClipGoto, GotoBeforeTheFirstTickEntersTheTargetInstead) {
    Clip c(5);
    Recorder r;
    r.attach(c);
    c.gotoAndStop(1);  // a new clip has not entered frame 1 yet
    EXPECT_EQ(r.entered, (std::vector<int>{1}));
    tick(c);
    EXPECT_EQ(r.entered, (std::vector<int>{1}));
}

// Tick 2 enters frame 2, whose first script asks for 5. The clip stays on 2 until the second
// script has run, then enters 5, whose own goto leads to 8. The whole chain happens within that
// one tick.
TEST(ClipGoto, GotoFromAScriptWaitsUntilTheScriptEnds) {
    Clip c(10);
    std::vector<std::string> log;
    c.addFrameScript(2, [&](Clip& clip) {
        clip.gotoAndStop(5);
        log.push_back("after goto at " + std::to_string(clip.currentFrame()));
        clip.play();  // the play/stop part of a goto is immediate: this play wins
    });
    c.addFrameScript(2, [&](Clip& clip) {
        log.push_back("second script at " + std::to_string(clip.currentFrame()));
    });
    c.addFrameScript(5, [&](Clip& clip) {
        log.push_back("entered " + std::to_string(clip.currentFrame()));
        clip.gotoAndPlay(8);
    });
    c.addFrameScript(8, [&](Clip&) { log.push_back("entered 8"); });
    tick(c, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"after goto at 2", "second script at 2", "entered 5",
                                             "entered 8"}));
    EXPECT_EQ(c.currentFrame(), 8);
    EXPECT_TRUE(c.isPlaying());
    tick(c);
    EXPECT_EQ(c.currentFrame(), 9);
}

TEST(ClipGoto, ClampsFramesAndIgnoresUnknownLabels) {
    Clip c(6);
    c.addLabel("loopFrame", 4);
    c.gotoAndStop(0);
    EXPECT_EQ(c.currentFrame(), 1);
    c.gotoAndPlay(99);
    EXPECT_EQ(c.currentFrame(), 6);
    c.gotoAndStop(-5);
    EXPECT_EQ(c.currentFrame(), 1);
    c.gotoAndPlay("loopFrame");
    EXPECT_EQ(c.currentFrame(), 4);
    EXPECT_TRUE(c.isPlaying());
    c.stop();
    c.gotoAndPlay("noSuchLabel");  // no move, no play
    EXPECT_EQ(c.currentFrame(), 4);
    EXPECT_FALSE(c.isPlaying());
    c.gotoAndStop("noSuchLabel");
    EXPECT_EQ(c.currentFrame(), 4);
}

TEST(ClipGoto, NextAndPrevFrameStopAndStayInside) {
    Clip c(3);
    Recorder r;
    r.attach(c);
    // No tick has entered frame 1, so the first entry recorded is 2. The third call in each
    // direction finds the clip at the end already, moves nothing and runs no script.
    c.nextFrame();
    EXPECT_FALSE(c.isPlaying());
    c.nextFrame();
    c.nextFrame();
    EXPECT_EQ(c.currentFrame(), 3);
    c.prevFrame();
    c.prevFrame();
    c.prevFrame();
    EXPECT_EQ(c.currentFrame(), 1);
    EXPECT_EQ(r.entered, (std::vector<int>{2, 3, 2, 1}));
}

// The chain 2, 3, 2, 3 has to be cut off somewhere, and the clip is then stopped. The test accepts
// either frame, so it doesn't fix how many jumps are allowed.
TEST(ClipGoto, ScriptsJumpingInACycleDoNotHang) {
    Clip c(4);
    c.addFrameScript(2, [](Clip& clip) { clip.gotoAndPlay(3); });
    c.addFrameScript(3, [](Clip& clip) { clip.gotoAndPlay(2); });
    c.gotoAndPlay(2);
    EXPECT_FALSE(c.isPlaying());
    EXPECT_TRUE(c.currentFrame() == 2 || c.currentFrame() == 3);
}

TEST(ClipNesting, NestedClipsPlayIndependently) {
    auto parent = std::make_shared<Clip>(5);
    auto child = std::make_shared<Clip>(4);
    auto grandchild = std::make_shared<Clip>(2);
    parent->addChild(child);
    child->addChild(grandchild);
    // Stopping a clip holds its own frame; the tick still passes through to the child inside it.
    parent->stop();
    grandchild->stop();
    parent->advanceTimeline();  // first tick: nothing moves
    for (int i = 0; i < 5; ++i) parent->advanceTimeline();
    EXPECT_EQ(parent->currentFrame(), 1);
    EXPECT_EQ(child->currentFrame(), 2);  // 1 -> 2 3 4 1 2
    EXPECT_EQ(grandchild->currentFrame(), 1);
}

TEST(ClipNesting, AScriptMayTakeItsClipOffTheTree) {
    auto parent = std::make_shared<Clip>(1);
    auto child = std::make_shared<Clip>(3);
    auto sibling = std::make_shared<Clip>(3);
    parent->addChild(child);
    parent->addChild(sibling);
    // Removal happens in the middle of the parent's walk over its children. The local pointer
    // keeps the child alive for the check on its parent afterwards.
    child->addFrameScript(2, [](Clip& c) { c.removeFromParent(); });
    parent->advanceTimeline();
    parent->advanceTimeline();
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(sibling->currentFrame(), 2);  // the walk went on over a snapshot
}

TEST(ClipOwner, CallsTheNearestClipThatHasTheMethod) {
    auto top = std::make_shared<Clip>(1);
    auto mid = std::make_shared<Container>();  // a plain container in between is skipped
    auto inner = std::make_shared<Clip>(2);
    top->addChild(mid);
    mid->addChild(inner);
    std::vector<std::string> calls;
    top->method("windowOpened", [&] { calls.push_back("top"); });
    top->method("_Sound", [&](const std::string& cue) { calls.push_back("sound " + cue); });
    EXPECT_TRUE(inner->callOwner("windowOpened"));
    EXPECT_TRUE(inner->callOwner("_Sound", "e4"));
    // The search starts at the clip itself, so its own method now hides the one on top.
    inner->method("windowOpened", [&] { calls.push_back("self"); });
    EXPECT_TRUE(inner->callOwner("windowOpened"));
    EXPECT_FALSE(inner->callOwner("nobodyHasThis"));
    EXPECT_FALSE(inner->callOwner("nobodyHasThis"));  // said once, still ignored
    EXPECT_EQ(calls, (std::vector<std::string>{"top", "sound e4", "self"}));
}
