#pragma once

#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/input/RawPointer.h"

namespace engine {

class Stage;
struct DeviceInfo;

// How a press-release becomes a swipe: the move from press to release covers at least
// minDistance units along one axis, at least dominance times its move along the other, within
// maxMs milliseconds.
struct SwipeRule {
    double minDistance = 50;
    double dominance = 2;
    int64_t maxMs = 1000;
};

// When a release counts as a tap: within maxDistance units (straight line) and maxMs
// milliseconds of the last press anywhere, presses on nothing included. Before the first
// press the release is judged against the stage origin at time 0. Both limits are inclusive.
struct TapRule {
    double maxDistance = 30;
    int64_t maxMs = 500;
};

// Turns pointer samples into display events. Press, Move and Release go to the topmost
// touchable object under the point (the stage when there is none) and then bubble up through
// every container holding it to the stage. After a release come Click (released on the object
// pressed) and Swipe (sent from the object pressed, when the device has gestures). Out goes to
// each object on the pressed object's chain that the pointer leaves while held. See
// docs/frame.md for the order of the events.
class InputDispatcher {
  public:
    // device: read for supportsGestures at each release (null: gestures on).
    explicit InputDispatcher(Stage& stage, const DeviceInfo* device = nullptr);

    // Queued samples are dispatched in the frame's first phase (dispatchQueued()).
    void enqueue(const RawPointer& sample) { queue_.push_back(sample); }
    void dispatchQueued();
    size_t queued() const { return queue_.size(); }
    // Dispatches at once (tests; the input phase).
    void dispatch(const RawPointer& sample);

    // The object a press at this stage point would go to; null when none (the stage hears it).
    DisplayObject* hitTarget(Point stagePoint) const;

    void setSwipeRule(SwipeRule rule) { swipe_ = rule; }
    const SwipeRule& swipeRule() const { return swipe_; }
    void setTapRule(TapRule rule) { tapRule_ = rule; }
    const TapRule& tapRule() const { return tapRule_; }
    // Whether a release at this point and time would count as a tap.
    bool isTap(Point stagePoint, int64_t timeMs) const;
    bool isPressed() const { return pressed_; }

  private:
    // target, then its containers up to the root; each pinned for the dispatch.
    struct Link {
        DisplayObject* obj;
        std::shared_ptr<DisplayObject> keep;
    };
    std::vector<Link> chainOf(DisplayObject* target) const;
    void deliver(EventType type, DisplayObject* target, const RawPointer& s, bool bubbles,
                 SwipeDirection dir = SwipeDirection::None, bool tap = false);
    DisplayObject* targetAt(Point p) const;
    void sendOuts(DisplayObject* now, const RawPointer& s);
    SwipeDirection swipeOf(const RawPointer& release) const;

    Stage& stage_;
    const DeviceInfo* device_;
    SwipeRule swipe_;
    TapRule tapRule_;
    // The last press anywhere, kept after its release for the tap rule.
    Point lastPressPoint_;
    int64_t lastPressMs_ = 0;
    std::vector<RawPointer> queue_;
    bool pressed_ = false;
    RawPointer pressSample_;
    // The object pressed and the containers holding it (innermost first), and whether the
    // pointer is still over each.
    struct Held {
        std::weak_ptr<DisplayObject> weak;
        DisplayObject* raw;
        bool inside;
    };
    std::vector<Held> held_;
    bool alive(const Held& h) const;
};

}  // namespace engine
