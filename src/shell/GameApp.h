#pragma once

#include <memory>
#include <string>
#include <thread>

#include "engine/anim/Scheduler.h"
#include "engine/display/PictureLibrary.h"
#include "engine/display/Stage.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/RawPointer.h"
#include "engine/platform/Platform.h"
#include "engine/timeline/SymbolLibrary.h"
#include "src/services/MasterText.h"

class Main;

struct GameAppSettings {
    std::string assetDir = VELMORA_ASSET_DIR;
    std::string domain;  // AppServer host; empty: no server
};

// Puts the game together on a stage and a platform: the frame scheduler, touch input, the
// layouts and pictures, the master data, and the app object `Main`. The window build, the
// headless runner and the play tests all run the game through this one class.
class GameApp {
  public:
    GameApp(engine::Stage& stage, engine::Platform& platform, GameAppSettings settings = {});
    ~GameApp();

    // Starts loading the layouts (with the pictures they name) and the master texts on a
    // thread of its own, for a runner to open its window meanwhile; start() waits for it.
    // Nothing may touch library() or pictures() until then.
    void loadAhead();
    // Loads the assets (unless loaded ahead), makes Main and runs its start-up. False (after
    // a logged message naming the asset) when an asset the game cannot do without is broken.
    bool start();
    // One logic frame of the stage's frame rate.
    void frame();
    // A pointer sample, dispatched at the start of the next frame.
    void pointer(const engine::RawPointer& p) { input_.enqueue(p); }

    Main& main() { return *main_; }
    bool started() const { return main_ != nullptr; }
    engine::Stage& stage() { return stage_; }
    engine::Platform& platform() { return platform_; }
    engine::Scheduler& scheduler() { return scheduler_; }
    engine::InputDispatcher& input() { return input_; }
    engine::SymbolLibrary& library() { return library_; }
    engine::PictureLibrary& pictures() { return pictures_; }

  private:
    void loadAssets();

    engine::Stage& stage_;
    engine::Platform& platform_;
    GameAppSettings settings_;
    engine::Scheduler scheduler_;
    engine::InputDispatcher input_;
    engine::PictureLibrary pictures_;
    engine::SymbolLibrary library_;
    TextMasta texts_;
    std::string loadError_;  // why the assets could not be loaded; empty when they were
    std::thread ahead_;
    std::shared_ptr<Main> main_;
};
