#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct TimerCore;
class Timer;
using TimerPtr = std::shared_ptr<Timer>;

// A timer on the engine clock (seconds). It fires its handler every delay seconds once
// started, repeatCount times (0: until stopped). A timer fires at most once per frame; one
// started from inside a timer handler fires no earlier than the next frame.
class Timer : public std::enable_shared_from_this<Timer> {
  public:
    using Handler = std::function<void(Timer&)>;

    Timer(double delaySeconds, int repeatCount, Handler handler);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starts counting a full delay from now; after a finished run it starts a new run.
    void start();
    // Halts; the count is kept (start() goes on counting from it).
    void stop();
    // Halts and sets the count back to 0.
    void reset();
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n) { repeatCount_ = n < 0 ? 0 : n; }
    double delay() const { return delay_; }
    // Takes effect from the next start().
    void setDelay(double seconds) { delay_ = seconds < 0 ? 0 : seconds; }
    void setHandler(Handler h) { handler_ = std::move(h); }

  private:
    friend class Timers;
    std::weak_ptr<TimerCore> core_;
    double delay_;
    int repeatCount_;
    Handler handler_;
    bool running_ = false;
    bool listed_ = false;
    int count_ = 0;
    double due_ = 0;
    uint64_t seq_ = 0;      // start order, for timers due at the same time
    uint64_t armPass_ = 0;  // first firing pass it may fire in
};

struct TimerCore {
    double now = 0;
    uint64_t pass = 0;
    uint64_t seq = 0;
    std::vector<TimerPtr> running;
};

// Makes timers and fires the due ones in due order (ties: the one started first).
class Timers {
  public:
    Timers() : core_(std::make_shared<TimerCore>()) {}
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // Not started: call start(). repeatCount 1 is a one-shot, 0 repeats until stopped.
    TimerPtr create(double delaySeconds, int repeatCount, Timer::Handler handler);
    TimerPtr createMs(double delayMs, int repeatCount, Timer::Handler handler);
    // A one-shot, already started.
    TimerPtr after(double delaySeconds, Timer::Handler handler);

    // Engine time in seconds, set by the scheduler at the start of each frame.
    void setTime(double seconds) { core_->now = seconds; }
    double now() const { return core_->now; }
    // Fires the timers due at the current time.
    void fireDue();
    // For tests: moves time on by dt and fires what is due.
    void update(double dt) {
        setTime(now() + dt);
        fireDue();
    }
    size_t runningCount() const;

  private:
    std::shared_ptr<TimerCore> core_;
};

}  // namespace engine
