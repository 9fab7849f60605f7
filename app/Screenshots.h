#pragma once

#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/display/Stage.h"

namespace engine {
class OffscreenRenderer;
}

// Writes the screenshots the options ask for, with the software renderer at the device's
// pixel size, so window and headless runs give the same pictures.
class Screenshots {
  public:
    Screenshots(const Options& options, int width, int height);
    ~Screenshots();
    // After frame n (1-based) was drawn.
    void afterFrame(int n, const engine::Stage& stage);
    // After the last frame; a --screenshot-at frame the run never reached counts as failed.
    void atEnd(const engine::Stage& stage);
    bool failed() const { return failed_; }
    void shoot(const engine::Stage& stage, const std::string& path);

  private:
    const Options& options_;
    int width_, height_;
    std::unique_ptr<engine::OffscreenRenderer> renderer_;
    bool failed_ = false;
    int lastFrame_ = 0;  // the last frame drawn
};
