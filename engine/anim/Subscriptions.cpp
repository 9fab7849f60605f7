/*
 * Wraps callbacks with guarded(), registers them at their source and stores what is needed to take
 * them back; keep() just stores a ready connection. Targets, tweens and timers are held weakly, so
 * a subscription does not keep them alive, while schedulers are plain pointers. reset() walks
 * these lists and undoes what is still there.
 */
#include "engine/anim/Subscriptions.h"

namespace engine {

void Subscriptions::listen(const DisplayPtr& target, EventType type, InputListener fn) {
    if (!target) return;
    ListenerId id = target->on(type, guarded<InputEvent&>(std::move(fn)));
    listeners_.push_back({target, id});
}

FrameHandlerId Subscriptions::everyFrame(Scheduler& scheduler, std::function<void()> fn) {
    FrameHandlerId id = scheduler.addFrameHandler(guarded<>(std::move(fn)));
    frames_.push_back({&scheduler, id});
    return id;
}

void Subscriptions::stopFrame(FrameHandlerId id) {
    for (auto it = frames_.begin(); it != frames_.end(); ++it) {
        if (it->id != id) continue;
        it->scheduler->removeFrameHandler(id);
        frames_.erase(it);
        return;
    }
}

void Subscriptions::onComplete(const TweenPtr& tween, std::function<void()> fn) {
    if (!tween) return;
    tweens_.push_back({tween, tween->onComplete(guarded<>(std::move(fn)))});
}

TimerPtr Subscriptions::after(Timers& timers, double seconds, std::function<void()> fn) {
    // The timer argument is dropped here because the guarded callback takes none.
    TimerPtr t = timers.after(seconds, [g = guarded<>(std::move(fn))](Timer&) { g(); });
    timers_.push_back(t);
    return t;
}

void Subscriptions::keep(Signal::Connection connection) {
    connections_.push_back(std::move(connection));
}

// Replacing the token expires the weak pointers in callbacks handed out before, while later
// subscriptions take the new one and work as usual.
void Subscriptions::reset() {
    // Cut the callbacks off first: whatever runs below can no longer reach the owner.
    alive_ = std::make_shared<int>(0);
    for (const Listener& l : listeners_)
        if (auto t = l.target.lock()) t->listeners.remove(l.id);
    for (const FrameHandler& f : frames_) f.scheduler->removeFrameHandler(f.id);
    for (const Completion& c : tweens_)
        if (auto t = c.tween.lock()) t->removeOnComplete(c.id);
    for (const auto& w : timers_)
        if (auto t = w.lock()) t->stop();
    listeners_.clear();
    frames_.clear();
    tweens_.clear();
    timers_.clear();
    connections_.clear();  // each disconnects as it goes
}

}  // namespace engine
