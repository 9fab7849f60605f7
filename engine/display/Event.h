#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Geometry.h"

namespace engine {

class DisplayObject;

enum class EventType { Press, Move, Release, Click, Out, Swipe };

enum class SwipeDirection { None, Left, Right, Up, Down };

// A pointer event on its way from the object under the finger up through its containers.
struct InputEvent {
    EventType type = EventType::Press;
    Point stagePoint;                        // stage units, letterbox bands included
    DisplayObject* target = nullptr;         // the object under the finger
    DisplayObject* currentTarget = nullptr;  // the object whose listener runs now
    SwipeDirection swipe = SwipeDirection::None;
    int64_t timeMs = 0;  // milliseconds since launch
    // Release, and the Click and Swipe after it: whether the release counts as a tap (see
    // TapRule in engine/input/InputDispatcher.h). False on Press, Move and Out.
    bool tap = false;
    bool propagationStopped = false;

    void stopPropagation() { propagationStopped = true; }
};

using ListenerId = uint64_t;
using InputListener = std::function<void(InputEvent&)>;

// Listeners one object holds. A dispatch copies the list first, so a listener added or
// removed while an event is delivered takes effect from the next event on.
class ListenerList {
  public:
    ListenerId add(EventType type, InputListener fn);
    void remove(ListenerId id);
    void removeAll(EventType type);
    bool has(EventType type) const;

    struct Entry {
        ListenerId id;
        EventType type;
        std::shared_ptr<InputListener> fn;
    };
    // Copy of the entries of one type, in the order they were added.
    std::vector<Entry> snapshot(EventType type) const;
    // Whether the entry is still registered (a listener removed mid-dispatch no longer runs).
    bool contains(ListenerId id) const;

  private:
    std::vector<Entry> entries_;
};

}  // namespace engine
