/*
 * Reads milliseconds since construction from the steady clock, and Unix seconds from the system
 * clock.
 */
#include "engine/platform/Clock.h"

#include <chrono>

namespace engine {

namespace {
int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SystemClock::SystemClock() : startNs_(steadyNs()) {}

// A change of the system time doesn't move this; part milliseconds are dropped.
int64_t SystemClock::millis() const {
    return (steadyNs() - startNs_) / 1000000;
}

int64_t SystemClock::unixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine
