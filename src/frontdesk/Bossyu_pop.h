#pragma once

#include <memory>

#include "engine/anim/Subscriptions.h"
#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

class Police_pop;

// The confiscation: first its effect (_effect, a BosshuMC clip that hides itself on its frame
// 46 and calls waku_start), then the window (_window) with the money before and after. A tap
// once the window has come up (its own timeline, frames 1 to 21) closes it and tells the
// police dialog.
class Bossyu_pop : public engine::Clip {
  public:
    explicit Bossyu_pop(const engine::ClipContent& layout);

    void _init(Police_pop& owner);
    void _start(double before, double after);
    void waku_start();  // the effect is over: the window comes up
    void _end();
    void _remove();

    std::shared_ptr<engine::Clip> _window;
    std::shared_ptr<engine::Clip> _effect;
    engine::TextFieldPtr before_txt, after_txt;
    double before = 0;
    double after = 0;

  private:
    Police_pop* owner_ = nullptr;
    engine::Subscriptions subs_;
};
