#include "engine/input/InputDispatcher.h"

#include <cmath>

#include "engine/display/Stage.h"
#include "engine/platform/Device.h"

namespace engine {

namespace {

// Whether the point hits what the object itself draws. An object squashed to no width or
// height (a gauge mask scaled to 0) covers nothing, though its inverse would map every point
// onto its origin.
bool hitsOwnContent(const DisplayObject& o, const Matrix& toRoot, Point p) {
    if (std::fabs(toRoot.a * toRoot.d - toRoot.b * toRoot.c) < 1e-12) return false;
    return o.hitsContent(toRoot.inverted().apply(p));
}

// Whether anything visible in the subtree draws under the point (touch flags not asked).
bool anyContentAt(const DisplayObject& o, const Matrix& toRoot, Point p) {
    if (!o.visible) return false;
    if (o.isContainer()) {
        const auto& kids = static_cast<const Container&>(o).children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (anyContentAt(**it, toRoot * (*it)->localMatrix(), p)) return true;
    }
    return hitsOwnContent(o, toRoot, p);
}

// The topmost touch target in the subtree under the point. Hidden subtrees take no touches;
// transparent ones do. A container with mouseChildren off takes the touches of its whole
// subtree itself (if mouseEnabled), and with both flags off lets them through.
DisplayObject* pick(DisplayObject& o, const Matrix& toRoot, Point p) {
    if (!o.visible) return nullptr;
    if (!o.mouseEnabled && !o.mouseChildren) return nullptr;
    if (o.isContainer()) {
        const auto& kids = static_cast<Container&>(o).children();
        if (o.mouseChildren) {
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                if (DisplayObject* hit = pick(**it, toRoot * (*it)->localMatrix(), p)) return hit;
        } else {
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                if (anyContentAt(**it, toRoot * (*it)->localMatrix(), p)) return &o;
        }
    }
    if (o.mouseEnabled && hitsOwnContent(o, toRoot, p)) return &o;
    return nullptr;
}

}  // namespace

InputDispatcher::InputDispatcher(Stage& stage, const DeviceInfo* device)
    : stage_(stage), device_(device) {}

void InputDispatcher::dispatchQueued() {
    // Samples queued by the handlers themselves wait for the next frame.
    std::vector<RawPointer> batch;
    batch.swap(queue_);
    for (const RawPointer& s : batch) dispatch(s);
}

DisplayObject* InputDispatcher::targetAt(Point p) const {
    // The views laid over the stage are above everything in it.
    if (stage_.overlay)
        if (DisplayObject* over = pick(*stage_.overlay, stage_.overlay->localMatrix(), p))
            return over;
    DisplayObject* hit = pick(stage_, stage_.localMatrix(), p);
    return hit ? hit : &stage_;
}

DisplayObject* InputDispatcher::hitTarget(Point stagePoint) const {
    DisplayObject* t = targetAt(stagePoint);
    return t == &stage_ ? nullptr : t;
}

std::vector<InputDispatcher::Link> InputDispatcher::chainOf(DisplayObject* target) const {
    std::vector<Link> chain;
    for (DisplayObject* o = target; o; o = o->parent())
        chain.push_back({o, o->weak_from_this().lock()});
    return chain;
}

void InputDispatcher::deliver(EventType type, DisplayObject* target, const RawPointer& s,
                              bool bubbles, SwipeDirection dir, bool tap) {
    std::vector<Link> chain =
        bubbles ? chainOf(target) : std::vector<Link>{{target, target->weak_from_this().lock()}};
    // Every list is fixed before the first listener runs: one added meanwhile, anywhere on
    // the way, waits for the next event.
    std::vector<std::vector<ListenerList::Entry>> lists;
    lists.reserve(chain.size());
    for (const Link& l : chain) lists.push_back(l.obj->listeners.snapshot(type));

    InputEvent e;
    e.type = type;
    e.stagePoint = s.stagePoint;
    e.target = target;
    e.swipe = dir;
    e.timeMs = s.timeMs;
    e.tap = tap;
    for (size_t i = 0; i < chain.size(); ++i) {
        if (lists[i].empty()) continue;
        e.currentTarget = chain[i].obj;
        for (const auto& entry : lists[i])
            if (chain[i].obj->listeners.contains(entry.id)) (*entry.fn)(e);
        if (e.propagationStopped) break;
    }
}

bool InputDispatcher::alive(const Held& h) const {
    return h.raw == &stage_ || !h.weak.expired();
}

void InputDispatcher::sendOuts(DisplayObject* now, const RawPointer& s) {
    auto held = held_;  // Out handlers may press again and replace the list
    for (size_t i = 0; i < held.size(); ++i) {
        if (!alive(held[i])) continue;
        auto keep = held[i].weak.lock();
        bool over = held[i].raw->isAncestorOf(now);
        if (held[i].inside && !over) {
            if (i < held_.size() && held_[i].raw == held[i].raw) held_[i].inside = false;
            deliver(EventType::Out, held[i].raw, s, false);
        } else if (!held[i].inside && over) {
            if (i < held_.size() && held_[i].raw == held[i].raw) held_[i].inside = true;
        }
    }
}

SwipeDirection InputDispatcher::swipeOf(const RawPointer& release) const {
    int64_t ms = release.timeMs - pressSample_.timeMs;
    if (ms < 0 || ms > swipe_.maxMs) return SwipeDirection::None;
    double dx = release.stagePoint.x - pressSample_.stagePoint.x;
    double dy = release.stagePoint.y - pressSample_.stagePoint.y;
    double ax = std::abs(dx), ay = std::abs(dy);
    if (ax >= swipe_.minDistance && ax >= swipe_.dominance * ay)
        return dx < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    if (ay >= swipe_.minDistance && ay >= swipe_.dominance * ax)
        return dy < 0 ? SwipeDirection::Up : SwipeDirection::Down;
    return SwipeDirection::None;
}

bool InputDispatcher::isTap(Point stagePoint, int64_t timeMs) const {
    double dist = std::hypot(stagePoint.x - lastPressPoint_.x, stagePoint.y - lastPressPoint_.y);
    return dist <= tapRule_.maxDistance && timeMs - lastPressMs_ <= tapRule_.maxMs;
}

void InputDispatcher::dispatch(const RawPointer& s) {
    DisplayObject* t = targetAt(s.stagePoint);
    auto keep = t->weak_from_this().lock();
    switch (s.kind) {
        case RawPointer::Kind::Down: {
            pressed_ = true;
            pressSample_ = s;
            lastPressPoint_ = s.stagePoint;
            lastPressMs_ = s.timeMs;
            held_.clear();
            for (DisplayObject* o = t; o; o = o->parent())
                held_.push_back({o->weak_from_this(), o, true});
            deliver(EventType::Press, t, s, true);
            break;
        }
        case RawPointer::Kind::Move:
            if (pressed_) sendOuts(t, s);
            deliver(EventType::Move, t, s, true);
            break;
        case RawPointer::Kind::Up: {
            if (pressed_) sendOuts(t, s);
            bool wasPressed = pressed_;
            std::vector<Held> held;
            held.swap(held_);
            pressed_ = false;
            bool tap = isTap(s.stagePoint, s.timeMs);
            deliver(EventType::Release, t, s, true, SwipeDirection::None, tap);
            if (!wasPressed || held.empty()) break;
            const Held& pressedObj = held.front();
            if (alive(pressedObj) && pressedObj.raw == t)
                deliver(EventType::Click, t, s, true, SwipeDirection::None, tap);
            SwipeDirection dir = swipeOf(s);
            bool gestures = !device_ || device_->supportsGestures;
            if (dir == SwipeDirection::None || !gestures) break;
            // From the object pressed; if it has left the stage since, from what is there now.
            DisplayObject* from = nullptr;
            std::shared_ptr<DisplayObject> fromKeep;
            if (alive(pressedObj) &&
                (pressedObj.raw == &stage_ || pressedObj.raw->stage() == &stage_)) {
                from = pressedObj.raw;
                fromKeep = pressedObj.weak.lock();
            } else {
                from = targetAt(pressSample_.stagePoint);
                fromKeep = from->weak_from_this().lock();
            }
            deliver(EventType::Swipe, from, s, true, dir, tap);
            break;
        }
    }
}

}  // namespace engine
