#pragma once

#include <functional>

#include "src/common/Popup.h"

// Asks the player, once, to review the game in the store. It opens on its own timeline and
// rests on the last frame; an answer runs the timeline backwards, a frame per frame, and only
// then does the prompt park and run the function it was opened with. Answers during the close
// are ignored. Review opens the store page (the shell's _review); deny stores the refusal.
class Review_pop : public Popup {
  public:
    explicit Review_pop(const engine::ClipContent& layout);

    // review: opens the store page and records the visit (Main::_review).
    void _init(Services& services, std::function<void()> review);
    void _start(std::function<void()> finFunc = {});
    // The office is going: no listener and no running close remain.
    void _remove();
    bool isClosing() const { return closeHandler_ != 0; }

    std::shared_ptr<engine::Clip> _window;
    engine::DisplayPtr review_btn, deny_btn;
    std::function<void()> finishFunction;

  private:
    void pushReview();
    void pushDeny();
    void startClose();
    void closeStep();

    std::function<void()> review_;
    engine::FrameHandlerId closeHandler_ = 0;
};
