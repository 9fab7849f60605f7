/*
 * Turns clock readings into whole logic frames: tick() works out how many are due and runFrame()
 * takes each through its phases. Without a wall clock a tick is one frame; with one, elapsed time
 * is saved in wallCarry_ and spent a frame at a time. Engine time moves before the phases run, so
 * a timer started by a frame handler counts from the current frame's time.
 */
#include "engine/anim/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TaskQueue.h"

namespace engine {

Scheduler::Scheduler(Stage& stage) : stage_(stage) {}

// Each pacing setter clears the other's clock, as tick() looks at wall_ first; with both null it
// still runs one frame.
void Scheduler::useManualClock(ManualClock* clock) {
    manual_ = clock;
    wall_ = nullptr;
}

void Scheduler::useWallClock(const Clock* clock, int maxCatchUp) {
    wall_ = clock;
    manual_ = nullptr;
    maxCatchUp_ = std::max(1, maxCatchUp);
    lastWallMs_ = clock ? clock->millis() : 0;
    wallCarry_ = 0;
}

int Scheduler::tick() {
    double rate = stage_.frameRate;
    bool stopped = !(rate > 0) || std::isinf(rate);
    if (!wall_) {
        if (stopped) return 0;
        double dt = 1.0 / rate;
        if (manual_) {
            // Whole microseconds per frame, the remainder carried, so 30 frames are 1 s exactly.
            manualCarryUs_ += dt * 1e6;
            // At 30 frames a second the clock moves 33333, 33333, then 33334 microseconds; the
            // small addition keeps rounding from losing the last one.
            auto us = static_cast<int64_t>(std::floor(manualCarryUs_ + 1e-6));
            manualCarryUs_ -= static_cast<double>(us);
            manual_->advanceMicros(us);
        }
        runFrame(dt);
        return 1;
    }
    int64_t now = wall_->millis();
    double passed = (now - lastWallMs_) / 1000.0;
    // Moved on even while frames are off, so that time is not counted when they resume.
    lastWallMs_ = now;
    if (stopped) {
        wallCarry_ = 0;  // no time piles up while frames are off
        return 0;
    }
    double dt = 1.0 / rate;
    // A clock that steps back adds nothing. After a 500 ms stall at 30 frames a second with
    // maxCatchUp_ 2, about 67 ms is added and the rest dropped.
    wallCarry_ += std::clamp(passed, 0.0, maxCatchUp_ * dt);
    int ran = 0;
    while (wallCarry_ >= dt - 1e-9 && ran < maxCatchUp_) {
        wallCarry_ -= dt;
        runFrame(dt);
        ++ran;
    }
    if (wallCarry_ < 0) wallCarry_ = 0;
    return ran;
}

void Scheduler::runFrame(double dt) {
    ++frames_;
    seconds_ += dt;
    timers_.setTime(seconds_);

    phase_ = 1;
    if (inputPhase_) inputPhase_();
    if (tasks_) tasks_->runPending();

    phase_ = 2;
    stage_.advanceTimeline();

    phase_ = 3;
    runHandlers();

    phase_ = 4;
    tweens_.update(dt);

    phase_ = 5;
    timers_.fireDue();

    phase_ = 0;
}

void Scheduler::runHandlers() {
    dispatching_ = true;
    size_t n = handlers_.size();  // handlers added from here on wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        if (handlers_[i].removed) continue;
        auto fn = handlers_[i].fn;  // keeps it alive if it removes itself
        (*fn)();
    }
    dispatching_ = false;
    std::erase_if(handlers_, [](const Handler& h) { return h.removed; });
}

FrameHandlerId Scheduler::addFrameHandler(std::function<void()> fn) {
    FrameHandlerId id = nextHandlerId_++;
    handlers_.push_back({id, std::make_shared<std::function<void()>>(std::move(fn)), false});
    return id;
}

bool Scheduler::removeFrameHandler(FrameHandlerId id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
        if (it->id != id || it->removed) continue;
        // Erasing now would shift the list under runHandlers() and make it skip a handler, so the
        // entry is only marked and swept after the walk.
        if (dispatching_)
            it->removed = true;
        else
            handlers_.erase(it);
        return true;
    }
    return false;
}

bool Scheduler::hasFrameHandler(FrameHandlerId id) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [id](const Handler& h) { return h.id == id && !h.removed; });
}

size_t Scheduler::frameHandlerCount() const {
    return std::count_if(handlers_.begin(), handlers_.end(),
                         [](const Handler& h) { return !h.removed; });
}

}  // namespace engine
