/*
 * Keeps the list of day parts steady while hooks run: parts added while walking_ is above zero
 * wait in joining_, and removed ones only lose their live mark until settle erases them.
 */
#include "src/frontdesk/DayParts.h"

#include <algorithm>

void DayParts::add(std::shared_ptr<DayPart> part) {
    if (!part || closed_) return;
    if (walking_ > 0) {
        joining_.push_back(std::move(part));
        return;
    }
    parts_.push_back({part, true});
    part->wired(scene_);
}

void DayParts::remove(const DayPart& part) {
    auto waiting = std::find_if(joining_.begin(), joining_.end(),
                                [&](const auto& p) { return p.get() == &part; });
    if (waiting != joining_.end()) {
        joining_.erase(waiting);  // never wired: no hook at all
        return;
    }
    for (Entry& e : parts_) {
        if (e.part.get() != &part || !e.live) continue;
        // Cleared before the hook, so a removed() that asks for its own removal again is not
        // called a second time.
        e.live = false;
        std::shared_ptr<DayPart> keep = e.part;
        keep->removed();
    }
    if (walking_ == 0) settle();
}

void DayParts::removeAll() {
    // Closed first, so a part that some removed() hook tries to add is refused.
    closed_ = true;
    joining_.clear();
    each([this](DayPart& p) { remove(p); });
}

bool DayParts::anyHolds() const {
    return std::any_of(parts_.begin(), parts_.end(),
                       [](const Entry& e) { return e.live && e.part->holdsDay(); });
}

void DayParts::settle() {
    std::erase_if(parts_, [](const Entry& e) { return !e.live; });
    // Joining may run a wired() that adds again: those join in the same settle.
    while (!joining_.empty()) {
        std::vector<std::shared_ptr<DayPart>> now = std::move(joining_);
        joining_.clear();
        for (auto& p : now) add(std::move(p));
    }
}
