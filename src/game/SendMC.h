#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/display/Clip.h"

struct Services;

// The sending animation of the advertising window: pops open, plays its effect once and
// ends on the 11th frame that shows the effect's last frame, then calls back.
class SendMC : public engine::Clip {
  public:
    explicit SendMC(const engine::ClipContent& layout);
    ~SendMC() override;

    void _init(Services& services);
    // Does nothing while a sending runs.
    void _start(std::function<void()> endFunc);
    bool isStart() const { return startFlg; }

    void advanceTimeline() override;

    std::shared_ptr<engine::Clip> _effect;
    bool startFlg = false;
    int compCnt = 0;
    std::function<void()> finalFunction;

  private:
    void effectStart();

    std::shared_ptr<engine::PropertyTween> openTween_;
    bool counting_ = false;
};
