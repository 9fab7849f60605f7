/*
 * Plays a short scale-up and then an effect, and calls back when the effect has shown its last
 * frame long enough. _start plays openTween_, its completion calls effectStart, and
 * advanceTimeline counts frames to the end. Without an earlier _init there is no tween, and the
 * effect starts at once.
 */
#include "src/game/SendMC.h"

#include "engine/anim/Scheduler.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(SendMC);

SendMC::SendMC(const engine::ClipContent& layout) : Clip(layout) {
    _effect = findAs<engine::Clip>("_effect");
    if (_effect) _effect->gotoAndStop(1);
    visible = false;
}

SendMC::~SendMC() {
    if (openTween_) openTween_->pause();
}

void SendMC::_init(Services& services) {
    if (openTween_) return;
    openTween_ = services.scheduler.tweens().tween(self(), 0.2);
    openTween_->fromTo(engine::Prop::ScaleX, 0.01, 1).fromTo(engine::Prop::ScaleY, 0.01, 1);
    // The completion holds a bare this, so the weak pointer is checked first in case the clip is
    // already destroyed.
    std::weak_ptr<engine::DisplayObject> alive = weak_from_this();
    openTween_->onComplete([this, alive] {
        if (!alive.expired()) effectStart();
    });
}

void SendMC::_start(std::function<void()> endFunc) {
    if (startFlg) return;
    visible = true;
    startFlg = true;
    counting_ = false;
    finalFunction = std::move(endFunc);
    if (_effect) _effect->gotoAndStop(1);
    if (openTween_) {
        openTween_->play();
    } else {
        effectStart();
    }
}

void SendMC::effectStart() {
    if (_effect) _effect->gotoAndPlay(1);
    compCnt = 0;
    counting_ = true;
}

void SendMC::advanceTimeline() {
    Clip::advanceTimeline();
    if (!counting_) return;
    // Without an effect clip every frame counts, so the callback still comes.
    if (!_effect || _effect->currentFrame() == _effect->totalFrames()) ++compCnt;
    if (compCnt <= 10) return;
    counting_ = false;
    startFlg = false;
    visible = false;
    // startFlg and finalFunction are cleared before the call, so done may start another sending
    // itself.
    auto done = std::move(finalFunction);
    finalFunction = nullptr;
    if (done) done();
}
