#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/desktop/Viewport.h"
#include "engine/display/DisplayObject.h"
#include "engine/input/RawPointer.h"
#include "engine/platform/AppLifecycle.h"

namespace engine {

class Renderer;
class Clock;

struct WindowOptions {
    int width = 640;  // pixels of the drawable area
    int height = 960;
    std::string title;  // the app names it
    // Runs once the window exists, before its renderer starts (the driver's start, most of
    // the time opening takes): work for other threads to do meanwhile. Started earlier, such
    // work slowed SDL's own start by some 5 ms.
    std::function<void()> whileTheRendererStarts;
};

// The desktop window: shows the stage letterboxed to the window (also after a resize) with
// the accelerated renderer, or the software one when there is none. Turns mouse and touch
// into RawPointer samples in stage units (bands included: values may be negative or beyond
// the stage), and focus, minimise and close into the lifecycle's events. Keeps the screen
// saver off while open.
class Window {
  public:
    // Null, with the reason in *error, when SDL cannot open a window.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Receives every pointer sample. Mouse moves count only while the button is held, as a
    // finger's do; of several fingers, only the first is followed.
    std::function<void(const RawPointer&)> onPointer;
    // Focus lost or minimised: deactivate; focus back or restored: activate (each once per
    // change); close: exit. May be null.
    AppLifecycle* lifecycle = nullptr;
    // Stamps pointer samples (null: SDL's milliseconds since start).
    const Clock* clock = nullptr;
    double stageWidth = 640, stageHeight = 960;

    // Handles every pending event. False once the window has been closed.
    bool pumpEvents();
    // Draws the tree under root and shows it, then makes ready what the next frames want.
    void present(const DisplayObject& root);
    // When the first frame was shown (the clock's epoch until then).
    std::chrono::steady_clock::time_point firstPresented() const { return firstPresented_; }

    int pixelWidth() const;
    int pixelHeight() const;
    Viewport viewport() const;
    Renderer& renderer();
    bool closed() const { return closed_; }
    bool active() const { return active_; }

  private:
    Window() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::chrono::steady_clock::time_point firstPresented_{};
    bool closed_ = false;
    bool active_ = true;
    bool mouseDown_ = false;
    long long finger_ = -1;
    void pointer(RawPointer::Kind kind, double px, double py, int64_t sdlTimeMs);
    void setActive(bool on);
};

}  // namespace engine
