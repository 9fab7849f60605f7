#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>

#include "engine/display/Picture.h"
#include "engine/display/TextField.h"

namespace engine {

// Pictures and texts about to be shown, for the renderer to make ready ahead of their first
// showing a few a frame, so that no frame pays for many at once. Only a renderer that takes
// them turns the queue on; until then (headless, no drawing) wants are dropped.
class PictureWarmup {
  public:
    // Queued once; null pictures and pictures made in memory are left out. The renderer
    // passes over those it has ready.
    void want(PicturePtr picture);
    // The oldest wanted picture, or null.
    PicturePtr next();
    size_t pending() const { return queue_.size(); }

    // A text about to be shown, made as it draws unscaled on the output. Queued once (the
    // same field); null and empty ones are left out.
    void wantText(std::shared_ptr<const TextField> text);
    std::shared_ptr<const TextField> nextText();
    size_t pendingTexts() const { return texts_.size(); }

    // A new screen is being made ready, the one before it gone: the renderer may let go of
    // the backgrounds it drew. Told once, in the frame the screen before was dropped.
    void newScreen() { newScreen_ = taken_; }
    bool takeNewScreen() { return std::exchange(newScreen_, false); }

    // Turned on by the renderer that takes the pictures; off drops what is queued.
    void setTaken(bool on);
    bool taken() const { return taken_; }

  private:
    std::deque<PicturePtr> queue_;
    std::deque<std::shared_ptr<const TextField>> texts_;
    bool taken_ = false;
    bool newScreen_ = false;
};

}  // namespace engine
