#pragma once

#include <cstdint>

namespace engine {

// Time as the game reads it: milliseconds since launch and Unix time in whole seconds.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual int64_t millis() const = 0;
    virtual int64_t unixSeconds() const = 0;
    // Engine time in seconds, which tweens and timers run on.
    double seconds() const { return millis() / 1000.0; }
};

// A clock that moves only when told: headless runs advance it by exactly one frame per tick.
class ManualClock : public Clock {
  public:
    explicit ManualClock(int64_t unixStart = 1798761600) : unixStart_(unixStart) {}
    int64_t millis() const override { return static_cast<int64_t>(micros_ / 1000); }
    int64_t unixSeconds() const override {
        return unixStart_ + static_cast<int64_t>(micros_ / 1000000);
    }
    void advanceMicros(int64_t us) { micros_ += us; }
    void advanceMillis(double ms) { micros_ += static_cast<int64_t>(ms * 1000); }
    // Moves Unix time only, as a long absence does while no frames run.
    void advanceUnixSeconds(int64_t s) { unixStart_ += s; }

  private:
    int64_t micros_ = 0;
    int64_t unixStart_;
};

// The wall clock, for the window build.
class SystemClock : public Clock {
  public:
    SystemClock();
    int64_t millis() const override;
    int64_t unixSeconds() const override;

  private:
    int64_t startNs_;
};

}  // namespace engine
