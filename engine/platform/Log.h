#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Error, Warning, Info };

// "error", "warning" or "info".
const char* levelName(Level level);

// Where messages go. The app sets one at start-up; tests set one that keeps the lines. Until
// one is set, messages go to stderr, a line each, without a prefix. Messages may come from
// worker threads: write() calls the sink under a lock.
using Sink = std::function<void(Level, const std::string& message)>;

// Sets the sink (null: back to the default) and returns the one it replaces.
Sink setSink(Sink sink);
// A sink that writes prefix + message + newline to stderr.
Sink stderrSink(std::string prefix);

void write(Level level, const std::string& message);

// Text from outside (a script, a setting, a file name) made safe to put in a message: control
// characters are written as \xNN, so nothing a file holds reaches the terminal raw or breaks
// the one-line rule.
std::string printable(std::string_view text);

// One message built with <<, written when the line goes out of scope:
//   engine::log::warning() << "Tables: row " << i << " is outside '" << key << "'";
class Line {
  public:
    explicit Line(Level level) : level_(level) {}
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() { write(level_, text_.str()); }

    template <typename T>
    Line& operator<<(const T& value) {
        text_ << value;
        return *this;
    }

  private:
    Level level_;
    std::ostringstream text_;
};

inline Line error() {
    return Line(Level::Error);
}
inline Line warning() {
    return Line(Level::Warning);
}
inline Line info() {
    return Line(Level::Info);
}

}  // namespace engine::log
