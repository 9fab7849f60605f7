#pragma once

#include <memory>
#include <string>

#include "engine/desktop/Projection.h"
#include "engine/desktop/Viewport.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Picture.h"

namespace engine {

class Renderer;

// A software renderer drawing into memory, for headless runs, screenshots and tests. The
// stage is letterboxed into width x height pixels as on a screen of that size.
class OffscreenRenderer {
  public:
    // Throws std::runtime_error when SDL cannot make the surface or renderer.
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    void render(const DisplayObject& root, double stageWidth = 640, double stageHeight = 960);
    // Writes the last render as PNG; false with the reason in *error.
    bool savePng(const std::string& path, std::string* error = nullptr) const;
    // The last render's pixels, 0xAARRGGBB.
    PixelBuffer pixels() const;

    Renderer& renderer();
    Viewport viewport() const { return viewport_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_, height_;
    Viewport viewport_;
};

// One-shot: renders root at width x height into a PNG file.
bool renderToPng(const DisplayObject& root, int width, int height, const std::string& path,
                 std::string* error = nullptr);

}  // namespace engine
