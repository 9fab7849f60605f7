#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {

namespace {

std::mutex& lock() {
    static std::mutex m;
    return m;
}

Sink& current() {
    static Sink sink;
    return sink;
}

}  // namespace

const char* levelName(Level level) {
    switch (level) {
        case Level::Error:
            return "error";
        case Level::Warning:
            return "warning";
        case Level::Info:
            return "info";
    }
    return "?";
}

Sink setSink(Sink sink) {
    std::lock_guard<std::mutex> g(lock());
    Sink old = std::move(current());
    current() = std::move(sink);
    return old;
}

Sink stderrSink(std::string prefix) {
    return [prefix = std::move(prefix)](Level, const std::string& message) {
        std::fprintf(stderr, "%s%s\n", prefix.c_str(), message.c_str());
        std::fflush(stderr);
    };
}

void write(Level level, const std::string& message) {
    std::lock_guard<std::mutex> g(lock());
    if (current()) {
        current()(level, message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::fflush(stderr);
    }
}

}  // namespace engine::log
