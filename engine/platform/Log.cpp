/*
 * Passes each message to the current sink, or to stderr when none is set. One mutex covers both
 * the call and the swap in setSink(), so messages from several threads do not mix.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {

namespace {

// Built on first use, like the sink below, so logging already works while other files' static
// objects are being constructed.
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

// The sink runs with the mutex held, so it must not log or call setSink() itself.
void write(Level level, const std::string& message) {
    std::lock_guard<std::mutex> g(lock());
    if (current()) {
        current()(level, message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::fflush(stderr);
    }
}

std::string printable(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // The escape byte 0x1b becomes "\x1b"; bytes from 0x80 up pass unchanged, which keeps
        // UTF-8 text whole.
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace engine::log
