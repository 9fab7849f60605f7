#pragma once

#include <functional>
#include <memory>

#include "src/common/Popup.h"

class Bossyu_pop;

// The police at the counter: the officer's speech (police_talk, its words drawn in the clip),
// then, on a tap once it has been said, the confiscation window (bosshu_pop) with the money
// before and after the raid. Closing the window ends the dialog and runs its end callback.
// Made by the front desk when the officer first reaches the counter.
//
// Its own timeline (the dim backdrop coming up) stops at frame 6.
class Police_pop : public Popup {
  public:
    explicit Police_pop(const engine::ClipContent& layout);

    void _init(Services& services);
    // Both parts reset, then the speech plays; a given endFunc replaces the stored one.
    void _start(double before, double after, std::function<void()> endFunc = {});
    void bosshu_start();
    void bosshu_end();  // from the confiscation window
    void _end();        // off screen; the end callback runs once
    void _remove();

    std::shared_ptr<engine::Clip> police_talk;
    std::shared_ptr<Bossyu_pop> bosshu_pop;
    double _before = 0;
    double _after = 0;
    std::function<void()> finishFunction;
};
