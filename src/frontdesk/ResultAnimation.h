#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/Scheduler.h"
#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

struct Services;
class ResultMC;
class Shousai_pop;

// The result's animated panel. Its timeline drops the result box in on its chains, shows the
// ad frame, starts the reveal at frame 36 and then loops frames 55 to 135 for as long as it
// shows. The reveal is counted by a frame handler: every 20 frames one more part shows.
class ResultAnimation : public engine::Clip {
  public:
    static constexpr int REVEAL_FRAME = 36;
    static constexpr int STEP_FRAMES = 20;
    static constexpr int LAST_STEP = 10;

    explicit ResultAnimation(const engine::ClipContent& layout);
    ~ResultAnimation() override;

    // Adds the reveal handler.
    void _init(ResultMC& owner);
    void _remove();

    // Frame 36: the counter starts from step 0.
    void revealStart();
    // The reveal handler: counts the frames after the start and takes a step every 20th.
    void onFrame();
    void revealStep(int step);

    // --- children ---
    std::shared_ptr<engine::Clip> _container, _resultBox, tobrelBox, tobrelIcons, totalMC;
    std::shared_ptr<engine::Clip> _hyoka, recordMC, tw_btn, day_btn, shousai_btn;
    std::shared_ptr<engine::TextField> total_txt, chukai_txt, houshou_txt, coin_txt;
    engine::DisplayPtr _rect, waku;
    std::shared_ptr<Shousai_pop> _shosai;

    // --- the reveal counter ---
    bool startFlg = false;
    int loop_cnt = 0;
    int _step = 0;

  private:
    ResultMC* owner_ = nullptr;
    Services* services_ = nullptr;
    engine::FrameHandlerId handler_ = 0;
    int64_t startedAt_ = -1;  // the frame the counter started in, which it does not count
};
