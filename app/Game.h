#pragma once

#include <memory>

#include "engine/display/Stage.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/RawPointer.h"
#include "engine/platform/Platform.h"

struct Options;

// The one seam between the runners and what they run. A runner (window or headless) owns the
// stage and the platform, calls start() once, then per tick: hands over the pointer samples
// that arrived (between frames), advances the clock by one step, calls frame() when the
// stage's frameRate is above 0, and draws the stage. Everything a frame does (queued work,
// timelines, handlers, tweens, timers) happens inside frame().
class Game {
  public:
    virtual ~Game() = default;
    // Called before start() by a runner that opens a window: starts the game's own reading of
    // its files (needing neither the window nor the platform's services yet) on a thread, so
    // that it is done while the window opens. The stage and the platform are the ones start()
    // gets.
    virtual void loadAhead(engine::Stage&, engine::Platform&) {}
    virtual void start(engine::Stage& stage, engine::Platform& platform) = 0;
    virtual void frame() = 0;
    virtual void pointer(const engine::RawPointer& p) = 0;
    // The run is over: let go of the stage and the platform, which die with the runner.
    virtual void stop() {}
    // The dispatcher that input scripts feed; null when the game has none.
    virtual engine::InputDispatcher* input() { return nullptr; }
};

// The game this binary runs (the engine's demo scene with --demo).
std::unique_ptr<Game> makeGame(const Options& options);
std::unique_ptr<Game> makeDemoGame();
