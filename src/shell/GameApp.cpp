/*
 * Loads the assets, on a second thread or inside start(), then builds `Main` on the stage and
 * steps the scheduler once per frame. Both ways of loading run the same function and leave their
 * outcome in loadError_, which start() reads only after the join.
 */
#include "src/shell/GameApp.h"

#include <exception>

#include "engine/platform/AudioService.h"
#include "engine/platform/Log.h"
#include "src/services/SymbolClasses.h"
#include "src/shell/Main.h"

GameApp::GameApp(engine::Stage& stage, engine::Platform& platform, GameAppSettings settings)
    : stage_(stage),
      platform_(platform),
      settings_(std::move(settings)),
      scheduler_(stage),
      input_(stage, &platform.device),
      pictures_(settings_.assetDir + "/pictures") {
    scheduler_.setInputPhase([this] { input_.dispatchQueued(); });
    scheduler_.setTaskQueue(&platform_.mainThread);
}

GameApp::~GameApp() {
    // The thread writes to members of this object, and destroying a std::thread that is still
    // joinable ends the program.
    if (ahead_.joinable()) ahead_.join();
    if (main_) main_->removeFromParent();
    main_.reset();
}

// Touches nothing but the libraries and the texts: it may run on the thread of loadAhead.
void GameApp::loadAssets() {
    try {
        library_.setPictureResolver(pictures_.lookup());
        bindSymbolClasses(library_);
        library_.loadDirectory(settings_.assetDir + "/layouts");
        texts_ = loadTextMasta(settings_.assetDir + "/master", Tables::tableKeys());
    } catch (const std::exception& e) {
        // An exception leaving a thread's function would end the program, so its text is kept for
        // start() to report.
        loadError_ = e.what();
    }
}

void GameApp::loadAhead() {
    if (!ahead_.joinable() && !main_) ahead_ = std::thread([this] { loadAssets(); });
}

bool GameApp::start() {
    if (ahead_.joinable())
        ahead_.join();
    else
        loadAssets();
    if (!loadError_.empty()) {
        engine::log::error() << "cannot load the game's assets: " << loadError_;
        return false;
    }
    for (const char* symbol : {"Main", "TitleScene", "GameScene"}) {
        if (!library_.has(symbol)) {
            engine::log::error() << "the layouts have no symbol '" << symbol << "'";
            return false;
        }
    }
    MainServices services{platform_,          scheduler_,        library_,
                          pictures_.lookup(), std::move(texts_), settings_.domain};
    main_ = library_.createWith<Main>("Main", std::move(services));
    // Sound cues of frame scripts play as one-shot effects.
    library_.setSoundHook([this](const std::string& sound) {
        if (platform_.audio && main_) platform_.audio->play(sound, 1, main_->soundTransform100);
    });
    main_->name = "main";
    // Main has to be on the stage before startUp, which asks for its stage to read the frame rate
    // and attach the press and move listeners.
    stage_.addChild(main_);
    main_->startUp();
    return true;
}

void GameApp::frame() {
    double rate = stage_.frameRate;
    // At a rate of 24 each step is 1/24; a rate of 0 skips the frame instead of dividing by it.
    if (rate > 0) scheduler_.runFrame(1.0 / rate);
}
