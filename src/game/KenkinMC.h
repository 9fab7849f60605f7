#pragma once

#include <memory>

#include "engine/display/Clip.h"

struct Services;
class Kenkin_pop;

// The slush-money animation's holder: a dark cover over the office with the animation
// (_animation, SlushAnimationMC) on it. The animation calls back on its frames for the
// shutter, bill and laugh sounds, and on its last frame (163) for its end.
class KenkinMC : public engine::Clip {
  public:
    explicit KenkinMC(const engine::ClipContent& layout);

    void _init(Kenkin_pop& dialog, Services& services);
    // The holder comes up and the animation plays from its start.
    void _start();
    // The animation has ended: all goes off screen and the dialog refreshes.
    void eof();
    void shutterSE();
    void billSE();
    void laughSE();

    std::shared_ptr<engine::Clip> _animation;
    Kenkin_pop* kenkin_pop = nullptr;
    Services* services = nullptr;
};
