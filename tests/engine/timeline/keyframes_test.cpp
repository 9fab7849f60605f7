#include <gtest/gtest.h>

#include <string>

#include "engine/display/Clip.h"
#include "engine/display/Shape.h"

using namespace engine;

namespace {

DisplayPtr named(const std::string& n) {
    auto s = std::make_shared<Shape>();
    s->name = n;
    return s;
}

Keyframe key(int frame, double x, double alpha, bool tween = false) {
    Keyframe k;
    k.frame = frame;
    k.state.x = x;
    k.state.alpha = alpha;
    k.tween = tween;
    return k;
}

std::string order(const Container& c) {
    std::string s;
    for (const auto& ch : c.children()) s += ch->name;
    return s;
}

}  // namespace

TEST(Keyframes, TweenInterpolatesLinearlyAndPlainKeysStep) {
    Clip c(21);
    auto a = named("a"), b = named("b");
    Keyframe a1 = key(1, 0, 0, true);
    a1.state.colorTransform.redOffset = 100;
    Keyframe a11 = key(11, 100, 1);
    a11.state.visible = false;  // visibility switches at the keyframe, never in between
    c.addTimelineChild(a, 1, 21, {a1, a11, key(21, 300, 1)});
    c.addTimelineChild(b, 1, 21, {key(1, 0, 1), key(11, 100, 1)});
    c.gotoAndStop(6);
    EXPECT_DOUBLE_EQ(a->x, 50);
    EXPECT_DOUBLE_EQ(a->alpha, 0.5);
    EXPECT_DOUBLE_EQ(a->colorTransform.redOffset, 50);
    EXPECT_TRUE(a->visible);
    EXPECT_DOUBLE_EQ(b->x, 0);  // no tween: holds until its next key
    c.gotoAndStop(11);
    EXPECT_DOUBLE_EQ(a->x, 100);
    EXPECT_FALSE(a->visible);
    EXPECT_DOUBLE_EQ(b->x, 100);
    c.gotoAndStop(16);  // key 11 does not tween towards 21
    EXPECT_DOUBLE_EQ(a->x, 100);
    // Playing through the tween writes every frame.
    c.gotoAndPlay(1);
    c.advanceTimeline();
    c.advanceTimeline();
    EXPECT_DOUBLE_EQ(a->x, 20);
}

TEST(Keyframes, ChildrenExistOnlyOnTheirFramesAndKeepTheirDepth) {
    auto c = std::make_shared<Clip>(6);
    auto bottom = named("B"), middle = named("M"), top = named("T");
    c->addTimelineChild(bottom, 1, 6);
    c->addTimelineChild(middle, 3, 4);
    c->addTimelineChild(top, 1, 6);
    auto inner = std::make_shared<Clip>(10);
    inner->name = "I";
    c->addTimelineChild(inner, 4, 6);
    EXPECT_EQ(order(*c), "BT");
    EXPECT_EQ(c->find("M"), nullptr);
    EXPECT_EQ(c->timelineChild("M"), middle);  // built, just not on this frame
    c->advanceTimeline();                      // enters 1
    std::string seen;
    for (int i = 0; i < 6; ++i) {
        c->advanceTimeline();
        seen += std::to_string(c->currentFrame()) + ":" + order(*c) + " ";
    }
    EXPECT_EQ(seen, "2:BT 3:BMT 4:BMTI 5:BTI 6:BTI 1:BT ");
    // Coming back, a nested clip starts over from frame 1.
    for (int i = 0; i < 3; ++i) c->advanceTimeline();
    EXPECT_EQ(c->currentFrame(), 4);
    EXPECT_EQ(inner->currentFrame(), 1);
    c->advanceTimeline();
    EXPECT_EQ(inner->currentFrame(), 2);
}

TEST(Keyframes, CodeKeepsWhatItWrote) {
    Clip c(10);
    auto child = named("_h");
    Keyframe k1 = key(1, 0, 1);
    Keyframe k5 = key(5, 50, 1);
    k5.state.y = 40;
    k5.state.visible = false;
    c.addTimelineChild(child, 1, 10, {k1, k5});
    c.stop();
    child->x = 77;  // code moves and hides it while the clip rests
    child->visible = false;
    for (int i = 0; i < 5; ++i) c.advanceTimeline();
    EXPECT_DOUBLE_EQ(child->x, 77);
    c.gotoAndStop(5);  // the timeline changes x, y and visible here
    EXPECT_DOUBLE_EQ(child->x, 77);
    EXPECT_DOUBLE_EQ(child->y, 40);  // untouched by code: still the timeline's
    c.gotoAndStop(1);
    EXPECT_DOUBLE_EQ(child->x, 77);
    EXPECT_DOUBLE_EQ(child->y, 0);
    EXPECT_FALSE(child->visible);  // code hid it: the timeline may not show it again
}

TEST(Keyframes, ScriptVisibilityIsTheTimelinesOwn) {
    Clip c(6);
    auto btn = named("close_btn");
    Keyframe k1 = key(1, 0, 1), k4 = key(4, 0, 1);
    k4.state.visible = false;
    c.addTimelineChild(btn, 1, 6, {k1, k4});
    c.addFrameScript(1, [](Clip& clip) { clip.setChildVisibleByScript("close_btn", false); });
    c.addFrameScript(3, [](Clip& clip) { clip.setChildVisibleByScript("close_btn", true); });
    c.advanceTimeline();
    EXPECT_FALSE(btn->visible);
    c.advanceTimeline();
    c.advanceTimeline();
    EXPECT_TRUE(btn->visible);
    c.advanceTimeline();
    EXPECT_FALSE(btn->visible);  // keyframe 4 still drives it after the scripts
}

TEST(Keyframes, MaskSwitchesOnFromAFrame) {
    Clip c(20);
    auto results = named("results");
    auto maskMC = named("maskMC");
    Keyframe k1 = key(1, 0, 1), k13 = key(13, 0, 1);
    k13.state.mask = "maskMC";
    c.addTimelineChild(results, 1, 20, {k1, k13});
    c.addTimelineChild(maskMC, 1, 20);
    c.gotoAndStop(12);
    EXPECT_EQ(results->mask, nullptr);
    c.gotoAndStop(13);
    EXPECT_EQ(results->mask, maskMC);
    c.gotoAndStop(2);
    EXPECT_EQ(results->mask, nullptr);
}
