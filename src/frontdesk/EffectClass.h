#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Scheduler.h"
#include "engine/anim/Timers.h"
#include "engine/anim/Tween.h"
#include "engine/display/Clip.h"

// The start and end banners of a business day over a dimmed backdrop. A banner plays once
// and rests on its last frame; its end is reported at the second tick after it came to rest.
class EffectClass : public engine::Clip {
  public:
    explicit EffectClass(const engine::ClipContent& layout);
    ~EffectClass() override;

    // The scheduler drives the fades, the 0.3 s delay and the watch.
    void _init(engine::Scheduler& scheduler);
    void call_startMC(std::function<void()> notifyFunc = {});
    void call_endMC(std::function<void()> notifyFunc = {});
    // Stops the watch, the fade and the delay; no callback runs afterwards.
    void _remove();

    static constexpr double FADE_SECONDS = 1.0;
    static constexpr double SHOW_DELAY = 0.3;
    static constexpr double BACKDROP_ALPHA = 0.6;

    engine::DisplayPtr _bg;
    std::shared_ptr<engine::Clip> startMC, endMC;
    int play_pattern = 0;  // 1 the start banner, 2 the end banner
    std::shared_ptr<engine::Clip> checkTarget;
    int tgcF = 0;
    int checkCnt = 0;
    std::shared_ptr<engine::PropertyTween> bgTw;
    std::function<void()> finishFunc;

  private:
    void play(int pattern, std::function<void()> notifyFunc);
    void startWatch();
    void watch();
    void stopWatch();

    engine::Scheduler* scheduler_ = nullptr;
    engine::TimerPtr showTimer_;
    engine::FrameHandlerId watchId_ = 0;
};
