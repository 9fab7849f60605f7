#pragma once

#include <functional>
#include <string>

#include "engine/display/DisplayObject.h"

struct Services;

// What a host (the office, the front desk) needs of its tutorial overlay. The host makes one
// when it starts while the tutorial is unfinished, adds its view on top, hidden, and asks for
// topics; the overlay calls the host's "tutorial_end" after every topic closes.
class TutorialOverlay {
  public:
    virtual ~TutorialOverlay() = default;
    // Wires the overlay to the services and the save record.
    virtual void _init(Services& services) = 0;
    virtual bool wasReadTutorial(const std::string& topic) const = 0;
    // Shows the topic; an end callback given replaces the stored one.
    virtual void _call(const std::string& topic, std::function<void()> endFunc) = 0;
    // The overlay as it sits in the host (shown while a topic is up).
    virtual engine::DisplayPtr view() = 0;
    // The host is going: no end callback and no tutorial_end run after this, and nothing of
    // the overlay listens any more.
    virtual void _remove() = 0;
};
