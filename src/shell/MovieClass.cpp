#include "src/shell/MovieClass.h"

#include "engine/platform/Log.h"
#include "src/services/ScreenWarmup.h"
#include "src/services/SymbolClasses.h"
#include "src/shell/Main.h"

VELMORA_SYMBOL_CLASS_AS(MovieClip, "OpenningA");
VELMORA_SYMBOL_CLASS_AS(MovieClip, "OpenningB");
VELMORA_SYMBOL_CLASS_AS(MovieClip, "Ending");

MovieClass::MovieClass(const engine::ClipContent& layout, engine::DisplayObject& owner, Main& m)
    : MovieClass(layout, owner, Host{m.scheduler(), m.library(), [&m] { return m.getTimer(); }},
                 &m) {}

MovieClass::MovieClass(const engine::ClipContent& layout, engine::DisplayObject& owner, Host host,
                       Main* m)
    : Clip(layout), parentMC(&owner), main(m), host_(std::move(host)) {
    init();
}

MovieClass::~MovieClass() {
    _remove();
}

void MovieClass::init() {
    blackMC = findAs<engine::Clip>("blackMC");
    skip_btn = findAs<engine::Clip>("skip_btn");
    stop();
    if (blackMC) blackMC->visible = false;
    if (skip_btn) skip_btn->visible = false;

    method("_Sound", [this](const std::string& cue) { _Sound(cue); });
    frameHandler_ = host_.scheduler.addFrameHandler([this] { endTest(); });
    // Every press on the player (movie, cover or button) opens the skip window.
    pressListener_ =
        on(engine::EventType::Press, [this](engine::InputEvent&) { downTime = host_.millis(); });
    if (skip_btn)
        skipListener_ = skip_btn->on(engine::EventType::Release,
                                     [this](engine::InputEvent&) { onSkipRelease(); });
}

void MovieClass::play_movie(const std::string& className, bool canSkip, Callback finFunc,
                            Callback skipFunc) {
    if (removed_) return;
    if (!playingClass.empty() && className == playingClass) return;
    reset();
    if (blackMC) blackMC->visible = false;

    engine::ClipPtr movie = host_.library.tryCreate(className);
    if (!movie) {
        engine::log::warning() << "no movie named '" << className << "'";
        return;
    }
    // Its next scenes are made ready while the first plays (endTest goes on with it).
    if (main) prepareMovie(main->services(), className);
    startFlg = true;
    canSkipFlg = canSkip;
    playingClass = className;
    visible = true;

    mc = movie;
    mc->x = -100;
    mc->y = -100;
    addChildAt(mc, 0);
    // A new clip plays from frame 1; its first tick, now in the tree, runs frame 1's cue.
    mc->play();

    finishFunction = std::move(finFunc);
    skipFunction = std::move(skipFunc);
    if (skip_btn) skip_btn->visible = canSkipFlg;
}

void MovieClass::reset() {
    if (mc) {
        mc->stop();
        mc->removeFromParent();
        mc.reset();
    }
    skipFlg = false;
}

void MovieClass::endTest() {
    if (main && mc && mc->currentFrame() % 30 == 0)
        prepareMovieFrames(main->services(), playingClass, mc->currentFrame(),
                           mc->currentFrame() + kMovieLookAhead);
    if (mc && mc->currentFrame() == mc->totalFrames()) {
        mc->stop();
        finish(false);
    }
}

void MovieClass::onSkipRelease() {
    if (host_.millis() - downTime > kSkipWindowMs) return;
    if (skipFlg || fade_ || !canSkipFlg) return;
    skipFlg = true;
    if (!blackMC) {
        if (main) main->seStop();
        finish(true);
        return;
    }
    blackMC->visible = true;
    blackMC->alpha = 0;
    fade_ = host_.scheduler.tweens().tween(blackMC, kSkipFadeSeconds, engine::ease::linear);
    fade_->fromTo(engine::Prop::Alpha, 0, 1);
    // The fade is not tied to the movie it began on: if that movie ends by itself meanwhile,
    // whatever plays when the fade completes is ended as skipped.
    fade_->onComplete([this] {
        dropFade();
        if (main) main->seStop();
        finish(true);
    });
    fade_->play();
}

void MovieClass::dropFade() {
    if (!fade_) return;
    fade_->clearOnComplete();
    fade_->stop();
    fade_.reset();
}

void MovieClass::finish(bool skipped) {
    auto keep = self();  // a callback may switch scenes and drop the player with its owner
    reset();
    visible = false;
    startFlg = false;
    // Forget the callbacks before calling one: a callback may start the next movie in this
    // player (the second opening after the first), which brings callbacks of its own.
    Callback fin = std::move(finishFunction);
    Callback skip = std::move(skipFunction);
    finishFunction = nullptr;
    skipFunction = nullptr;
    playingClass.clear();
    if (!skipped && fin) fin();
    if (skipped && skip) skip();
}

void MovieClass::_Sound(const std::string& cue) {
    if (!main) return;
    if (cue == "e4")
        main->setMainSound(4);
    else if (cue == "e5")
        main->setMainSound(5);
    else if (cue == "click")
        main->d_clickSE();
    else if (cue == "e1")
        main->shockSE();
    else if (cue == "phone")
        main->phoneSE();
    else if (cue == "e6")
        main->hirakuSE();
    else
        main->seStop();
}

void MovieClass::_remove() {
    if (removed_) return;
    removed_ = true;
    reset();
    dropFade();
    host_.scheduler.removeFrameHandler(frameHandler_);
    frameHandler_ = 0;
    listeners.remove(pressListener_);
    if (skip_btn) skip_btn->listeners.remove(skipListener_);
    finishFunction = nullptr;
    skipFunction = nullptr;
    playingClass.clear();
    startFlg = false;
}

MovieClip::MovieClip(const engine::ClipContent& content) : Clip(content) {
    method("waitPress", [this] { waitPress(); });
}

MovieClip::~MovieClip() {
    listeners.remove(pressListener_);
}

void MovieClip::waitPress() {
    stop();
    if (pressListener_) return;
    pressListener_ = on(engine::EventType::Press, [this](engine::InputEvent&) {
        listeners.remove(pressListener_);
        pressListener_ = 0;
        gotoAndPlay(currentFrame() + 1);
    });
}
