/*
 * Swaps the log sink for one that appends to a list under a lock; the readers take the same lock.
 */
#include "support/LogCapture.h"

LogCapture::LogCapture() {
    previous_ = engine::log::setSink([this](engine::log::Level level, const std::string& m) {
        std::lock_guard<std::mutex> g(lock_);
        entries_.push_back({level, m});
    });
}

LogCapture::~LogCapture() {
    // The installed sink captures this, so it is replaced before the members go.
    engine::log::setSink(std::move(previous_));
}

std::string LogCapture::take() {
    std::lock_guard<std::mutex> g(lock_);
    std::string out;
    for (const Entry& e : entries_) out += e.message + "\n";
    entries_.clear();
    return out;
}

std::vector<LogCapture::Entry> LogCapture::entries() const {
    std::lock_guard<std::mutex> g(lock_);
    return entries_;
}
