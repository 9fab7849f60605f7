#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Timers.h"
#include "engine/anim/TweenManager.h"

namespace engine {

class Stage;
class Clock;
class ManualClock;
class TaskQueue;

using FrameHandlerId = uint64_t;

// Runs the logic frames, each in the one order of docs/frame.md:
//   1. queued input (the input phase hook), then the task queue (network completions);
//   2. the timelines: stage.advanceTimeline();
//   3. the per-frame handlers, in the order they were added;
//   4. the tweens (and their completions);
//   5. the timers that are due.
// Drawing is the caller's, after tick(). Engine time moves at the start of each frame by one
// frame's time (1 / stage.frameRate seconds); a frame rate of 0 runs no frames at all.
class Scheduler {
  public:
    explicit Scheduler(Stage& stage);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Stage& stage() { return stage_; }
    TweenManager& tweens() { return tweens_; }
    Timers& timers() { return timers_; }

    // Phase 1 hooks: the input dispatcher's queue, then the platform's task queue.
    void setInputPhase(std::function<void()> fn) { inputPhase_ = std::move(fn); }
    void setTaskQueue(TaskQueue* queue) { tasks_ = queue; }

    // Headless pacing (the default): each tick() runs one frame, and the clock (if given) is
    // moved on by exactly that frame's time.
    void useManualClock(ManualClock* clock);
    // Window pacing: tick() runs as many frames as the wall time since the last tick holds,
    // counting at most maxCatchUp frames of it, so a stall never makes animations jump.
    void useWallClock(const Clock* clock, int maxCatchUp = 2);

    // Runs the frames due now; returns how many ran.
    int tick();
    // Runs one frame of dt seconds whatever the pacing and frame rate (tests, tools).
    void runFrame(double dt);

    // Per-frame handlers. One added while the handlers run first runs in the next frame; one
    // removed meanwhile does not run if its turn has not come yet.
    FrameHandlerId addFrameHandler(std::function<void()> fn);
    bool removeFrameHandler(FrameHandlerId id);
    bool hasFrameHandler(FrameHandlerId id) const;
    size_t frameHandlerCount() const;

    // Logic frames run so far, and engine time in seconds.
    int64_t frameCount() const { return frames_; }
    double seconds() const { return seconds_; }
    // The phase running now (0 between frames), for code that must know.
    int phase() const { return phase_; }

  private:
    struct Handler {
        FrameHandlerId id;
        std::shared_ptr<std::function<void()>> fn;
        bool removed = false;
    };
    void runHandlers();

    Stage& stage_;
    TweenManager tweens_;
    Timers timers_;
    std::function<void()> inputPhase_;
    TaskQueue* tasks_ = nullptr;
    ManualClock* manual_ = nullptr;
    const Clock* wall_ = nullptr;
    int maxCatchUp_ = 2;
    int64_t lastWallMs_ = 0;
    double wallCarry_ = 0;
    double manualCarryUs_ = 0;
    std::vector<Handler> handlers_;
    FrameHandlerId nextHandlerId_ = 1;
    bool dispatching_ = false;
    int64_t frames_ = 0;
    double seconds_ = 0;
    int phase_ = 0;
};

}  // namespace engine
