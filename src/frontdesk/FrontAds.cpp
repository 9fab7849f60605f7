/*
 * Passes the day's hooks and the scene's requests on to the ad slots, which are looked up once
 * when the part joins. Without services, or without the slot a request needs, that request does
 * nothing. Whether the icon runs is read from the slot's own StartFlg, so no second flag here can
 * disagree with it.
 */
#include "src/frontdesk/FrontAds.h"

#include <cmath>

#include "src/common/Ad.h"
#include "src/common/AdSlots.h"
#include "src/frontdesk/FrontScene.h"

void FrontAds::wired(FrontScene& scene) {
    ads_ = scene.services ? scene.services->ads : nullptr;
}

void FrontAds::dayStarted() {
    if (ads_ && ads_->ad_fotter) ads_->ad_fotter->_start();
}

void FrontAds::removed() {
    footerStop();
    iconStop();
}

void FrontAds::placeIcon(const engine::DisplayObject& frame) {
    if (!ads_ || !ads_->ad_icon80_1) return;
    engine::Point at = frame.localToGlobal({0, 0});
    ads_->ad_icon80_1->_set(static_cast<int>(std::lround(at.x)),
                            static_cast<int>(std::lround(at.y)), 80, 80, kIconReload);
}

void FrontAds::iconStart() {
    if (!ads_ || !ads_->ad_icon80_1) return;
    // ad_450_375 has priority: while it runs, a request for the icon is dropped, not kept for
    // later.
    if (ads_->ad_450_375 && ads_->ad_450_375->StartFlg == 1) return;
    if (ads_->ad_icon80_1->StartFlg != 1) ads_->ad_icon80_1->_start();
}

void FrontAds::iconStop() {
    if (ads_ && ads_->ad_icon80_1 && ads_->ad_icon80_1->StartFlg == 1) ads_->ad_icon80_1->_stop();
}

bool FrontAds::iconStarted() const {
    return ads_ && ads_->ad_icon80_1 && ads_->ad_icon80_1->StartFlg == 1;
}

void FrontAds::footerStop() {
    if (ads_ && ads_->ad_fotter) ads_->ad_fotter->_stop();
}

void FrontAds::openOwnApps() {
    if (ads_ && ads_->call_appJisha_start) ads_->call_appJisha_start();
}
