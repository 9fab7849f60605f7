#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The lines of one phone event, a copy of the master row that is used up from the front.
// Each take gives the next non-empty line with its first "AAAA" replaced by the seeker's name;
// once none is left a take gives "" (a row short of a thank-you line costs only the line).
class EventLines {
  public:
    EventLines() = default;
    explicit EventLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    std::string take(const std::string& seekerName);
    // Lines not taken yet, empty ones included.
    size_t left() const { return lines_.size() - next_; }

  private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};
