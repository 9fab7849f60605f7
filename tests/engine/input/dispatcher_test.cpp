/*
 * Checks how raw pointer samples become events on the display tree. A sample is matched to the
 * topmost touchable object under it, and the event then climbs from that object through its
 * containers to the stage. Press, release, click, swipe, out and the tap verdict are each tested
 * with positions and times chosen near their limits. Most tests share one tree of stage, scene,
 * dialog, panel and button, and read the results from a log of listener calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/Device.h"

using namespace engine;

namespace {

std::shared_ptr<Shape> box(const char* n, double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->addRect({0, 0, w, h}, 0xFF000000);
    s->name = n;
    s->x = x;
    s->y = y;
    return s;
}

std::shared_ptr<Container> group(const char* n, double x = 0, double y = 0) {
    auto c = std::make_shared<Container>();
    c->name = n;
    c->x = x;
    c->y = y;
    return c;
}

// The time matters only to the tap and swipe rules, so tests of other things leave it at 0.
RawPointer down(double x, double y, int64_t ms = 0) {
    return {RawPointer::Kind::Down, {x, y}, ms};
}
RawPointer move(double x, double y, int64_t ms = 0) {
    return {RawPointer::Kind::Move, {x, y}, ms};
}
RawPointer up(double x, double y, int64_t ms = 0) {
    return {RawPointer::Kind::Up, {x, y}, ms};
}

// stage > scene > dialog(100,100) > button(at 20,20 in the dialog, 50x30)
struct Tree {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Container> scene = group("scene");
    std::shared_ptr<Container> dialog = group("dialog", 100, 100);
    std::shared_ptr<Shape> panel = box("panel", 0, 0, 300, 200);
    std::shared_ptr<Shape> button = box("button", 20, 20, 50, 30);
    // Members are built in the order they are declared, so the stage must stay above the
    // dispatcher that refers to it.
    InputDispatcher input{*stage};
    std::vector<std::string> log;

    Tree() {
        stage->addChild(scene);
        scene->addChild(dialog);
        dialog->addChild(panel);
        dialog->addChild(button);
    }
    // An entry reads tag:target/currentTarget, for example dialog:button/dialog when the dialog
    // hears an event aimed at the button. The listener keeps a pointer to this Tree, so the Tree
    // must not be moved or copied once it listens.
    void listen(DisplayObject& o, EventType type, const std::string& tag) {
        o.on(type, [this, tag](InputEvent& e) {
            log.push_back(tag + ":" + (e.target ? e.target->name : "?") + "/" +
                          (e.currentTarget ? e.currentTarget->name : "?"));
        });
    }
    void listenAll(EventType type) {
        listen(*button, type, "button");
        listen(*dialog, type, "dialog");
        listen(*scene, type, "scene");
        listen(*stage, type, "stage");
    }
};

// GoogleTest builds a new fixture for each test, so every test starts with an unchanged tree and
// an empty log.
struct DispatchFixture : ::testing::Test, Tree {};

}  // namespace

TEST_F(DispatchFixture, ReleaseBubblesFromTheButtonToTheStage) {
    // The log prints names, and a stage without one would leave the part after the slash empty.
    stage->name = "stage";
    listenAll(EventType::Release);
    // The point is (30,30) inside the dialog, within the button's 20 to 70 by 20 to 50.
    input.dispatch(down(130, 130));
    input.dispatch(up(130, 130));
    EXPECT_EQ(log, (std::vector<std::string>{"button:button/button", "dialog:button/dialog",
                                             "scene:button/scene", "stage:button/stage"}));
}

TEST_F(DispatchFixture, StopPropagationEndsTheWayUpAfterTheObjectsOwnListeners) {
    listenAll(EventType::Press);
    // Registered between the dialog's two logging listeners. The second still runs, as stopping
    // only keeps the event from the containers further up.
    dialog->on(EventType::Press, [](InputEvent& e) { e.stopPropagation(); });
    listen(*dialog, EventType::Press, "dialog2");
    input.dispatch(down(130, 130));
    EXPECT_EQ(log, (std::vector<std::string>{"button:button/button", "dialog:button/dialog",
                                             "dialog2:button/dialog"}));
}

TEST_F(DispatchFixture, PressOnNothingStillReachesTheStage) {
    stage->name = "stage";
    listenAll(EventType::Press);
    listenAll(EventType::Move);
    // The dialog covers 100 to 400 by 100 to 300, so this point is on no object. The event then
    // has the stage as its target, while hitTarget gives null.
    input.dispatch(down(600, 900));
    input.dispatch(move(-50, 1000));  // in a letterbox band
    EXPECT_EQ(log, (std::vector<std::string>{"stage:stage/stage", "stage:stage/stage"}));
    EXPECT_EQ(input.hitTarget({600, 900}), nullptr);
}

TEST_F(DispatchFixture, TouchRules) {
    // With mouseEnabled off an object is passed over but its children still count. With
    // mouseChildren off, a hit on a child is reported as the container itself. Hiding an object or
    // calling setTouchable(false) on it closes the whole branch.
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
        const char* target;  // at the button's centre; "" = nothing
    } cases[] = {
        {"plain", [](Tree&) {}, "button"},
        {"hidden button: the panel below", [](Tree& f) { f.button->visible = false; }, "panel"},
        {"alpha 0 still takes touches", [](Tree& f) { f.button->alpha = 0; }, "button"},
        {"hidden dialog: nothing", [](Tree& f) { f.dialog->visible = false; }, ""},
        {"button not enabled: the panel", [](Tree& f) { f.button->mouseEnabled = false; }, "panel"},
        {"dialog not enabled, children are", [](Tree& f) { f.dialog->mouseEnabled = false; },
         "button"},
        {"dialog keeps its children's touches", [](Tree& f) { f.dialog->mouseChildren = false; },
         "dialog"},
        {"dialog not touchable at all", [](Tree& f) { f.dialog->setTouchable(false); }, ""},
        {"scene not enabled, grandchildren are", [](Tree& f) { f.scene->mouseEnabled = false; },
         "button"},
    };
    for (const auto& c : cases) {
        // A new tree for each case, because the changes are not undone.
        Tree f;
        c.change(f);
        // The button's centre: 100 + 20 + 25 = 145 and 100 + 20 + 15 = 135.
        DisplayObject* hit = f.input.hitTarget({145, 135});
        EXPECT_EQ(hit ? hit->name : std::string(), c.target) << c.what;
    }
}

TEST_F(DispatchFixture, HitsFollowTheTransformAndTheTopmostChild) {
    dialog->scaleX = 2;  // the button now spans x 140..240 on the stage
    EXPECT_EQ(input.hitTarget({230, 135})->name, "button");
    // Stage x 130 is (130 - 100) / 2 = 15 in the dialog, left of the button's 20 but still on the
    // panel.
    EXPECT_EQ(input.hitTarget({130, 135})->name, "panel");
    auto cover = box("cover", 0, 0, 640, 960);
    // Added to the stage after the scene, so it lies above everything in it.
    stage->addChild(cover);
    EXPECT_EQ(input.hitTarget({230, 135})->name, "cover");
}

TEST_F(DispatchFixture, AnObjectSquashedToNoWidthCoversNothing) {
    // A gauge mask scaled to width 0 above the button must not take the button's touches.
    auto mask = box("mask", 0, 0, 640, 960);
    stage->addChild(mask);
    // A scale of zero cannot be inverted to map the point back, and dividing by the two zeros
    // gives infinities of opposite sign, so both are tried.
    for (double sx : {0.0, -0.0}) {
        mask->scaleX = sx;
        EXPECT_EQ(input.hitTarget({130, 135})->name, "button") << sx;
        // The whole mask collapses onto the line x = 0. This point lies on it and outside the
        // dialog, so a hit could only come from the mask.
        EXPECT_EQ(input.hitTarget({0, 0}), nullptr) << "the origin of the squashed mask";
    }
    mask->scaleX = 1;
    mask->scaleY = 0;
    EXPECT_EQ(input.hitTarget({130, 135})->name, "button");
}

TEST_F(DispatchFixture, ListenerAddedDuringADispatchWaitsForTheNextEvent) {
    int late = 0, removedRuns = 0;
    // Captured by reference, because the id is known only after the button's handler has been
    // registered.
    ListenerId toRemove = 0;
    // The button hears the release first, so both changes concern objects the same event has yet
    // to reach. The removed listener must no longer run, and the added one must not run yet.
    button->on(EventType::Release, [&](InputEvent&) {
        stage->on(EventType::Release, [&](InputEvent&) { ++late; });
        dialog->listeners.remove(toRemove);
    });
    toRemove = dialog->on(EventType::Release, [&](InputEvent&) { ++removedRuns; });
    input.dispatch(up(130, 130));
    EXPECT_EQ(late, 0);
    EXPECT_EQ(removedRuns, 0);
    input.dispatch(up(130, 130));
    // The second release runs the listener added by the first and adds another, which waits in
    // turn, so the count is 1 and not 2.
    EXPECT_EQ(late, 1);
}

TEST_F(DispatchFixture, ReleaseGoesToTheObjectUnderTheReleasePoint) {
    listen(*panel, EventType::Release, "panel");
    listen(*button, EventType::Release, "button");
    listen(*button, EventType::Click, "click");
    listen(*panel, EventType::Click, "pclick");
    input.dispatch(down(130, 130));
    // The press was on the button and the release is on the panel. The panel gets the release, and
    // neither gets a click because the two objects differ.
    input.dispatch(up(300, 250));
    EXPECT_EQ(log, (std::vector<std::string>{"panel:panel/panel"}));
    log.clear();
    input.dispatch(up(300, 250));  // no press before it: a release, no click
    EXPECT_EQ(log, (std::vector<std::string>{"panel:panel/panel"}));
    log.clear();
    input.dispatch(down(130, 130));
    input.dispatch(up(131, 131));
    EXPECT_EQ(log, (std::vector<std::string>{"button:button/button", "click:button/button"}));
}

TEST_F(DispatchFixture, OutWhenThePointerLeavesWhileHeld) {
    listen(*button, EventType::Out, "button");
    listen(*dialog, EventType::Out, "dialog");
    listen(*stage, EventType::Out, "stage");
    input.dispatch(move(300, 250));  // not held: nothing
    input.dispatch(down(130, 130));
    input.dispatch(move(135, 130));
    EXPECT_TRUE(log.empty());
    // The panel lies in the same dialog, so the pointer is still inside the dialog and only the
    // button is left.
    input.dispatch(move(300, 250));  // onto the panel: left the button only
    EXPECT_EQ(log, (std::vector<std::string>{"button:button/button"}));
    input.dispatch(move(130, 130));  // back on it, and out again, past the dialog too
    input.dispatch(move(600, 900));
    // Out does not bubble: the dialog's entry names the dialog as its own target. The stage gets
    // none, as a point on nothing is still within it. The first entry is left over from the
    // earlier move.
    EXPECT_EQ(log, (std::vector<std::string>{"button:button/button", "button:button/button",
                                             "dialog:dialog/dialog"}));
    log.clear();
    // The release ends the hold, so the moves that follow cross the button without an Out.
    input.dispatch(up(600, 900));
    input.dispatch(move(130, 130));
    input.dispatch(move(600, 900));
    EXPECT_TRUE(log.empty());
}

TEST_F(DispatchFixture, SwipesBubbleFromTheObjectPressed) {
    std::vector<SwipeDirection> dirs;
    scene->on(EventType::Swipe, [&](InputEvent& e) {
        dirs.push_back(e.swipe);
        // The target is the object pressed, even when the release lands elsewhere: 130 - 60 = 70
        // is left of the dialog.
        EXPECT_EQ(e.target, button.get());
    });
    // A distance of 50 along the main direction is enough and 49 is not. A path too close to the
    // diagonal gives nothing, as 60 by 40 shows, and neither does one that takes 1001 ms.
    struct Case {
        double dx, dy;
        int64_t ms;
        SwipeDirection want;
    } cases[] = {
        {-60, 10, 300, SwipeDirection::Left},  {80, -20, 900, SwipeDirection::Right},
        {0, -50, 100, SwipeDirection::Up},     {5, 120, 100, SwipeDirection::Down},
        {-49, 0, 100, SwipeDirection::None},   {-60, 40, 100, SwipeDirection::None},
        {-200, 0, 1001, SwipeDirection::None},
    };
    for (const auto& c : cases) {
        dirs.clear();
        input.dispatch(down(130, 130, 1000));
        input.dispatch(up(130 + c.dx, 130 + c.dy, 1000 + c.ms));
        if (c.want == SwipeDirection::None)
            EXPECT_TRUE(dirs.empty()) << c.dx << "," << c.dy;
        else
            EXPECT_EQ(dirs, std::vector<SwipeDirection>{c.want}) << c.dx << "," << c.dy;
    }
}

TEST_F(DispatchFixture, NoSwipesWithoutGestures) {
    DeviceInfo device;
    device.supportsGestures = false;
    // A second dispatcher on the same stage, this time with a device. The fixture's own has none
    // and does produce swipes.
    InputDispatcher plain(*stage, &device);
    int swipes = 0;
    stage->on(EventType::Swipe, [&](InputEvent&) { ++swipes; });
    plain.dispatch(down(130, 130));
    // A move of 100 to the left in 100 ms, which would count as a swipe if gestures were
    // supported.
    plain.dispatch(up(30, 130, 100));
    EXPECT_EQ(swipes, 0);
}

TEST_F(DispatchFixture, EventOrderOfATapAndAHandlerRemovingTheTarget) {
    for (EventType t : {EventType::Release, EventType::Click, EventType::Swipe})
        listen(*stage, t,
               t == EventType::Release ? "release"
               : t == EventType::Click ? "click"
                                       : "swipe");
    // The button's own release handler takes the whole dialog off the stage.
    button->on(EventType::Release, [&](InputEvent&) { dialog->removeFromParent(); });
    input.dispatch(down(130, 130));
    input.dispatch(up(130, 130));
    // The path was fixed when the release began; the click then goes up the button's
    // present containers only.
    EXPECT_EQ(log, (std::vector<std::string>{"release:button/"}));
}

TEST_F(DispatchFixture, QueuedSamplesWaitForTheInputPhase) {
    int presses = 0;
    stage->on(EventType::Press, [&](InputEvent&) {
        ++presses;
        input.enqueue(down(1, 1));  // queued from a handler: next frame
    });
    input.enqueue(down(130, 130));
    EXPECT_EQ(presses, 0);
    // Takes only the samples that were waiting when it began. The handler queues a new press for
    // each one it gets, so a loop that ran until the queue was empty would not end.
    input.dispatchQueued();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(input.queued(), 1u);
    input.dispatchQueued();
    EXPECT_EQ(presses, 2);
}

TEST_F(DispatchFixture, TapLimitsAreInclusiveAndMeasuredFromThePress) {
    // The distance is a straight line: 18 and 24 give exactly 30, which passes, while 21.22 both
    // ways gives about 30.01 and fails. A time of 500 ms passes and 501 does not.
    struct Case {
        double dx, dy;
        int64_t ms;
        bool tap;
    } cases[] = {
        {0, 0, 0, true},    {30, 0, 500, true},  {18, 24, 500, true},      {30.01, 0, 0, false},
        {0, 0, 501, false}, {0, -30, 499, true}, {21.22, 21.22, 0, false},
    };
    // Release and click write to the same list, so it holds one or two verdicts. With (18,24) the
    // release is at y 154, below the button's end at 150, and no click follows.
    std::vector<bool> seen;
    for (EventType t : {EventType::Release, EventType::Click})
        stage->on(t, [&](InputEvent& e) { seen.push_back(e.tap); });
    for (const Case& c : cases) {
        seen.clear();
        int64_t t0 = 10000;
        input.dispatch(down(130, 130, t0));
        input.dispatch(up(130 + c.dx, 130 + c.dy, t0 + c.ms));
        // The Click, when the release stays on the button, carries the same verdict.
        ASSERT_FALSE(seen.empty()) << c.dx << "," << c.dy;
        for (bool tap : seen)
            EXPECT_EQ(tap, c.tap) << c.dx << "," << c.dy << " after " << c.ms << " ms";
    }
}

TEST_F(DispatchFixture, TapIsJudgedAgainstTheLastPressAnywhere) {
    std::vector<bool> taps;
    stage->on(EventType::Release, [&](InputEvent& e) { taps.push_back(e.tap); });
    stage->on(EventType::Press, [&](InputEvent& e) { taps.push_back(e.tap); });
    // No press yet: judged against the origin at time 0.
    input.dispatch(up(10, 10, 0));
    // At the origin itself but 501 ms after time 0, so this one fails on time alone.
    input.dispatch(up(0, 0, 501));
    // A press on nothing counts; the press itself is never a tap.
    input.dispatch(down(600, 600, 1000));
    input.dispatch(up(610, 605, 1100));
    // A second release still measures from that press.
    input.dispatch(up(600, 600, 1600));
    // Back on the pressed point, but 501 ms after the press at 1000, one more than allowed.
    input.dispatch(up(600, 600, 1501));
    EXPECT_EQ(taps, (std::vector<bool>{true, false, false, true, false, false}));
    // The limits are settings.
    input.setTapRule({5, 100});
    taps.clear();
    input.dispatch(down(0, 0, 2000));
    input.dispatch(up(6, 0, 2000));
    input.dispatch(up(5, 0, 2100));
    // The first entry is the press. Then 6 is over the new distance of 5, while 5 after 100 ms
    // meets both limits exactly.
    EXPECT_EQ(taps, (std::vector<bool>{false, false, true}));
}
