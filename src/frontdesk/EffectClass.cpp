/*
 * Plays one banner at a time as a chain of steps. play() clears the last run, starts the backdrop
 * fade and a one-shot timer; the timer shows the banner and starts a per-frame watch; the watch
 * hides the whole clip and calls finishFunc once the banner rests. The scheduler comes from _init,
 * so that must run first: without it a banner is only logged and its callback is never called.
 */
#include "src/frontdesk/EffectClass.h"

#include "engine/platform/Log.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(EffectClass);

EffectClass::EffectClass(const engine::ClipContent& layout) : Clip(layout) {
    // Only a show: the floor's buttons stay usable while a banner plays.
    setTouchable(false);
    _bg = find("_bg");
    startMC = findAs<engine::Clip>("startMC");
    endMC = findAs<engine::Clip>("endMC");
    if (!_bg || !startMC || !endMC)
        engine::log::warning() << "EffectClass: the layout needs _bg, startMC and endMC";
    for (auto& banner : {startMC, endMC}) {
        if (!banner) continue;
        banner->gotoAndStop(1);
        banner->visible = false;
    }
}

// The timer and the frame handler capture this, so both must be gone before the object is.
EffectClass::~EffectClass() {
    _remove();
}

void EffectClass::_init(engine::Scheduler& scheduler) {
    scheduler_ = &scheduler;
}

void EffectClass::call_startMC(std::function<void()> notifyFunc) {
    play(1, std::move(notifyFunc));
}

void EffectClass::call_endMC(std::function<void()> notifyFunc) {
    play(2, std::move(notifyFunc));
}

void EffectClass::play(int pattern, std::function<void()> notifyFunc) {
    if (!scheduler_) {
        engine::log::warning() << "EffectClass: played before _init";
        return;
    }
    _remove();  // a new banner replaces one still running
    for (auto& banner : {startMC, endMC}) {
        if (!banner) continue;
        banner->gotoAndStop(1);
        banner->visible = false;
    }
    tgcF = 0;
    checkCnt = 0;
    play_pattern = pattern;
    finishFunc = std::move(notifyFunc);
    checkTarget = pattern == 1 ? startMC : endMC;

    if (_bg) {
        // The start banner clears the backdrop from 0.6 to 0; the end banner dims it from 0 to
        // 0.6.
        double from = pattern == 1 ? BACKDROP_ALPHA : 0;
        double to = pattern == 1 ? 0 : BACKDROP_ALPHA;
        _bg->alpha = from;
        bgTw = scheduler_->tweens().tween(_bg, FADE_SECONDS);
        bgTw->fromTo(engine::Prop::Alpha, from, to);
        bgTw->play();
    }
    showTimer_ = scheduler_->timers().create(SHOW_DELAY, 1, [this](engine::Timer&) {
        showTimer_.reset();
        if (!checkTarget) return;
        checkTarget->visible = true;
        checkTarget->gotoAndPlay(1);
        startWatch();
    });
    showTimer_->start();
}

void EffectClass::startWatch() {
    stopWatch();
    watchId_ = scheduler_->addFrameHandler([this] { watch(); });
}

void EffectClass::watch() {
    if (!checkTarget) return;
    int frame = checkTarget->currentFrame();
    // For a banner of 30 frames, the tick that first sees frame 30 only stores it, the next counts
    // 1, and the one after counts 2 and ends the watch.
    if (frame == tgcF && frame == checkTarget->totalFrames()) ++checkCnt;
    if (checkCnt > 1) {
        stopWatch();
        // play() does not undo this, so the caller puts the clip back before the next banner, as
        // FrontScene::_start does.
        x = 3000;
        visible = false;
        // The callback may tear the whole front desk down; keep this object alive through it.
        auto keep = self();
        // Moved out before the call, so a callback that starts another banner or calls _remove
        // does not overwrite the function being run.
        auto fn = std::move(finishFunc);
        finishFunc = nullptr;
        if (fn) fn();
        return;
    }
    tgcF = frame;
}

void EffectClass::stopWatch() {
    if (watchId_ && scheduler_) scheduler_->removeFrameHandler(watchId_);
    watchId_ = 0;
}

void EffectClass::_remove() {
    stopWatch();
    finishFunc = nullptr;
    if (showTimer_) {
        showTimer_->stop();
        showTimer_.reset();
    }
    if (bgTw) {
        bgTw->stop();
        bgTw.reset();
    }
}
