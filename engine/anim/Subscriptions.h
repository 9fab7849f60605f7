#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Scheduler.h"
#include "engine/anim/Signal.h"
#include "engine/display/DisplayObject.h"

namespace engine {

// Holds what an object has subscribed to — touch listeners, per-frame handlers, tween
// completions, timers and signal connections — and takes all of it back when reset or destroyed.
// Every callback it hands out is also cut off from its handler at that moment, so a callback
// already copied by a dispatch in flight never runs once its owner is gone.
//
// The scheduler given to everyFrame() and the timers given to after() must outlive the
// holder (or its next reset); targets and tweens may go first.
class Subscriptions {
  public:
    Subscriptions() = default;
    ~Subscriptions() { reset(); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    // A touch listener on target (nothing when target is null).
    void listen(const DisplayPtr& target, EventType type, InputListener fn);
    // A per-frame handler (phase 3 of the frame); stopFrame() ends it early.
    FrameHandlerId everyFrame(Scheduler& scheduler, std::function<void()> fn);
    void stopFrame(FrameHandlerId id);
    // A completion handler on a tween.
    void onComplete(const TweenPtr& tween, std::function<void()> fn);
    // A one-shot timer, started now; stopped on reset.
    TimerPtr after(Timers& timers, double seconds, std::function<void()> fn);
    // A signal connection, disconnected on reset.
    void keep(Signal::Connection connection);

    // Removes everything taken so far; the holder can be used again.
    void reset();
    // How many subscriptions are held.
    size_t size() const {
        return listeners_.size() + frames_.size() + tweens_.size() + timers_.size() +
               connections_.size();
    }

  private:
    // A callback that does nothing once the holder has been reset.
    template <class... Args>
    std::function<void(Args...)> guarded(std::function<void(Args...)> fn) const {
        return [alive = std::weak_ptr<int>(alive_), fn = std::move(fn)](Args... args) {
            if (!alive.expired()) fn(args...);
        };
    }

    struct Listener {
        std::weak_ptr<DisplayObject> target;
        ListenerId id;
    };
    struct FrameHandler {
        Scheduler* scheduler;
        FrameHandlerId id;
    };
    struct Completion {
        std::weak_ptr<Tween> tween;
        Tween::CompletionId id;
    };
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<Listener> listeners_;
    std::vector<FrameHandler> frames_;
    std::vector<Completion> tweens_;
    std::vector<std::weak_ptr<Timer>> timers_;
    std::vector<Signal::Connection> connections_;
};

}  // namespace engine
