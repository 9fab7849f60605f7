#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

// Keeps every log message written while it lives instead of printing it, for tests that check
// what was said; the sink before it comes back when it goes. Safe against messages from
// worker threads.
class LogCapture {
  public:
    struct Entry {
        engine::log::Level level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages so far, each ending in a newline, and forgets them.
    std::string take();
    // Forgets the messages so far.
    void clear() { take(); }
    // The messages so far with their levels (kept).
    std::vector<Entry> entries() const;

  private:
    mutable std::mutex lock_;
    std::vector<Entry> entries_;
    engine::log::Sink previous_;
};
