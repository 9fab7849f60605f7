/*
 * Keeps one object's listeners in the order they were added and finds them by id or type with
 * linear scans.
 */
#include "engine/display/Event.h"

#include <algorithm>

namespace engine {

namespace {
// Shared by all lists, so an id is not repeated between objects; counting starts at 1, and the
// counter has no locking.
ListenerId nextListenerId = 1;
}

ListenerId ListenerList::add(EventType type, InputListener fn) {
    ListenerId id = nextListenerId++;
    // Snapshots share this function object, so removing the entry does not destroy a listener that
    // is still running.
    entries_.push_back({id, type, std::make_shared<InputListener>(std::move(fn))});
    return id;
}

void ListenerList::remove(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void ListenerList::removeAll(EventType type) {
    std::erase_if(entries_, [type](const Entry& e) { return e.type == type; });
}

bool ListenerList::has(EventType type) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [type](const Entry& e) { return e.type == type; });
}

std::vector<ListenerList::Entry> ListenerList::snapshot(EventType type) const {
    std::vector<Entry> out;
    for (const Entry& e : entries_)
        if (e.type == type) out.push_back(e);
    return out;
}

bool ListenerList::contains(ListenerId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id; });
}

}  // namespace engine
