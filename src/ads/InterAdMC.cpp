#include "src/ads/InterAdMC.h"

#include "engine/anim/Scheduler.h"
#include "engine/display/Container.h"

InterAdMC::InterAdMC(const engine::ClipContent& content, Services& services, engine::Stage& stage,
                     std::string pageUrl, Shell shell)
    : Clip(content), url(std::move(pageUrl)), shell_(std::move(shell)) {
    visible = false;
    engine::Rect area{20, 200, 600, 500};
    if (auto dummy = getChildByName("ad_dummy")) {
        area = {dummy->x, dummy->y, dummy->width(), dummy->height()};
        dummy->visible = false;
    }
    auto x = static_cast<int>(area.x), y = static_cast<int>(area.y);
    auto w = static_cast<int>(area.w), h = static_cast<int>(area.h);
    ad1 = std::make_unique<Ad>(services, stage, url, kSlotNo, shell_.slot);
    ad2 = std::make_unique<Ad>(services, stage, url, kSlotNo, shell_.slot);
    ad1->_set(x, y, w, h, kSlotReload);      // loads at once
    ad2->_setOnly(x, y, w, h, kSlotReload);  // waits for its turn in the refresh
    ad = ad1.get();
    // No tap guard: the release itself closes it, close picture or not.
    releaseListener_ =
        on(engine::EventType::Release, [this](engine::InputEvent&) { _stop_and_ad_active(); });
    timer = services.scheduler.timers().create(kRefreshSeconds, 0,
                                               [this](engine::Timer&) { refresh(); });
    timer->start();
}

InterAdMC::~InterAdMC() {
    if (timer) timer->stop();
    listeners.remove(releaseListener_);
}

void InterAdMC::refresh() {
    if (shell_.slot.suspended && shell_.slot.suspended()) return;
    // Ties reload ad1, also while neither slot has had a good page.
    if (ad1->timeStamp > ad2->timeStamp)
        ad2->_reload();
    else
        ad1->_reload();
}

bool InterAdMC::_start() {
    if (good(*ad1) && good(*ad2))
        ad = ad1->timeStamp > ad2->timeStamp ? ad1.get() : ad2.get();
    else
        ad = good(*ad1) ? ad1.get() : ad2.get();
    if (!good(*ad)) return false;
    // Shown first, so the overlays' closes leave the banners suspended.
    dispFlg = 1;
    if (shell_.closeOwnAppList) shell_.closeOwnAppList();
    if (shell_.closeFullScreenAd) shell_.closeFullScreenAd();
    if (shell_.ad_chudan_all) shell_.ad_chudan_all();
    visible = true;
    ad->_start();
    if (auto* p = parent()) p->raiseToTop(this);
    return true;
}

void InterAdMC::hide() {
    visible = false;
    ad->_stop();
    dispFlg = 0;
}

void InterAdMC::_stop() {
    hide();
    if (shell_.houchiClose) shell_.houchiClose();
}

void InterAdMC::_stop_and_ad_active() {
    if (dispFlg == 0) return;  // a hidden clip takes no touch; a stray call changes nothing
    hide();
    if (shell_.ad_active_all) shell_.ad_active_all();
    if (shell_.houchiClose) shell_.houchiClose();
}
