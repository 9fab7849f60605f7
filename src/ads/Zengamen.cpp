#include "src/ads/Zengamen.h"

#include "engine/anim/Scheduler.h"
#include "engine/display/Container.h"

namespace {
constexpr double kOff = -3000;
}

Zengamen::Zengamen(const engine::ClipContent& content, Services& services, engine::Stage& stage,
                   std::string adUrl, Shell shell)
    : Clip(content),
      services_(services),
      stage_(stage),
      adUrl_(std::move(adUrl)),
      shell_(std::move(shell)) {
    haikei_ = getChildByName("haikei");
    loading_ = getChildByName("loading");
    if (auto* frame = dynamic_cast<engine::Container*>(haikei_.get()))
        closeBtn_ = frame->getChildByName("close_btn");
    // Without the tap guard or a sound, on the click: closed on the press, the overlay would
    // leave its release to the title beneath, which would start the game.
    subs_.listen(closeBtn_, engine::EventType::Click,
                 [this](engine::InputEvent&) { call_zengamen_stop(); });
    if (haikei_) haikei_->visible = false;
    if (loading_) loading_->visible = false;
    standOff();
}

void Zengamen::placeView() {
    adZengamen = std::make_unique<AdZengamen>(
        services_, stage_, adUrl_,
        AdZengamen::Owner{[this] { _complete(); }, [this] { _error(); }, shell_.withCacheBreaker,
                          shell_.aHostWord});
    adZengamen->_set(80, 235);
}

void Zengamen::standOff() {
    x = kOff;
    y = kOff;
}

void Zengamen::raise() {
    if (auto* p = parent()) p->raiseToTop(this);
}

void Zengamen::_start() {
    if (stat == 9) return;
    if (haikei_) haikei_->visible = false;
    raise();
    x = 0;
    y = 0;
    if (stat == 0 && loading_) loading_->visible = true;
    adZengamen->_start();
    if (stat == 2) return;
    // Armed also when the page has just reported complete: the time-out then does nothing.
    if (timer_) timer_->stop();
    timer_ = subs_.after(services_.scheduler.timers(), kTimeoutMs / 1000, [this] { timeout(); });
    timerFlg = 1;
}

void Zengamen::_complete() {
    if (haikei_) haikei_->visible = true;
    if (timer_ && timerFlg == 1) timer_->stop();
    timerFlg = 0;
    if (loading_) loading_->visible = false;
    stat = 2;
    x = 0;
    y = 0;
    if (shell_.call_zengamen_ok) shell_.call_zengamen_ok();
}

void Zengamen::_error() {
    stat = 9;
    if (timer_) timer_->stop();
    timerFlg = 0;
    standOff();
    adZengamen->_stop();
    if (shell_.call_zengamen_ng) shell_.call_zengamen_ng();
}

void Zengamen::timeout() {
    timerFlg = 0;
    if (stat == 2 || stat == 9) return;
    standOff();
    adZengamen->_stop();
    if (shell_.call_zengamen_ng) shell_.call_zengamen_ng();
}

void Zengamen::call_zengamen_stop() {
    standOff();
    adZengamen->_stop();
    if (shell_.call_zengamen_stop) shell_.call_zengamen_stop();
}

void Zengamen::closeQuietly() {
    adZengamen->_stop();
    standOff();
}
