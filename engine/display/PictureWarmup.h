#pragma once

#include <cstddef>
#include <deque>

#include "engine/display/Picture.h"

namespace engine {

// Pictures about to be shown, for the renderer to rasterise ahead of their first showing a
// few a frame, so that no frame pays for many at once. Only a renderer that takes them turns
// the queue on; until then (headless, no drawing) wants are dropped.
class PictureWarmup {
  public:
    // Queued once; null pictures and pictures made in memory are left out.
    void want(PicturePtr picture);
    // The oldest wanted picture, or null.
    PicturePtr next();
    size_t pending() const { return queue_.size(); }

    // Turned on by the renderer that takes the pictures; off drops what is queued.
    void setTaken(bool on);
    bool taken() const { return taken_; }

  private:
    std::deque<PicturePtr> queue_;
    bool taken_ = false;
};

}  // namespace engine
