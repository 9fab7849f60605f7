/*
 * A cursor moves past each line read, empty ones included, so no line is given twice.
 */
#include "src/frontdesk/EventLines.h"

#include "src/common/MyUtil.h"

std::string EventLines::take(const std::string& seekerName) {
    while (next_ < lines_.size()) {
        const std::string& line = lines_[next_++];
        if (!line.empty()) return MyUtil::replaceFirst(line, "AAAA", seekerName);
    }
    return "";
}
