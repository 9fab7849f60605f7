// The shell's answer to the app going to the background, coming back and being closed; the
// idle count that opens the interstitial; and the coordination of the ad slots with the
// full-screen ad, the own-app list and the interstitial (docs/lifecycle.md).
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/platform/BrowserOpener.h"
#include "engine/platform/LocalNotifications.h"
#include "src/ads/Appjisha.h"
#include "src/common/Ad.h"
#include "src/services/SaveData.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"

namespace {
// Away this long or longer, the game goes back to the title screen.
constexpr int64_t kLongAbsenceSeconds = 900;
}  // namespace

void Main::setFrameRate(int rate) {
    if (engine::Stage* st = stage()) st->frameRate = rate;
}

void Main::deactivateHandler() {
    // A second one without an activation between would store frame rate 0 and the
    // activation would restore it: frozen for good.
    if (chudanFlg == 1) return;
    chudanFlg = 1;
    setMainSound(99);
    ad_chudan_all();
    soundSet(1);
    storePlayTime();
    if (so) so->set("lastAppData", static_cast<double>(platform().clock->unixSeconds()));
    if (engine::Stage* st = stage()) fps = static_cast<int>(st->frameRate);
    setFrameRate(0);
    if (so) so->flush();
}

void Main::storePlayTime() {
    if (so) {
        // A counter stops at its top: a record near it must not wrap round to a negative time.
        const int64_t sum = int64_t{SaveData::readInt(*so, "play_jikan")} + timerCnt;
        so->set("play_jikan", static_cast<int>(std::min<int64_t>(sum, INT32_MAX)));
    }
    timerCnt = 0;
}

bool Main::longAbsence() const {
    if (!so) return false;
    auto left = static_cast<int64_t>(SaveData::readNumber(*so, "lastAppData"));
    // A clock set back during the absence gives a negative time away: never long.
    return left != 0 && services_.platform.clock->unixSeconds() - left >= kLongAbsenceSeconds;
}

void Main::activateHandler() {
    const bool backToTitle = chudanFlg == 1 && longAbsence();
    if (so && SaveData::readInt(*so, "reviewBonusFlg") == 1) {
        so->set("reviewBonusFlg", 0);
        // Saving a business day that the long absence is about to drop would keep it half
        // played: the openings used would be gone. Then only the flag goes, as on the title.
        // Anywhere else the save keeps what waited for it (the office's gift, the new span).
        if (backToTitle && gameScene && gameScene->dayRunning())
            so->flush();
        else
            reviewReward();
    }
    if (chudanFlg == 0) return;  // the launch ends here
    chudanFlg = 0;
    // (On iOS the audio playback mode goes back to ambient here; the desktop has none.)
    soundSet();
    setFrameRate(fps);
    if (interstitialShowing()) {
        setFrameRate(1);  // the music stays off until the interstitial closes
    } else {
        setMainSound(99, 1);
    }
    // The banners stay hidden under an open full-screen ad, own-app list or interstitial.
    if (!interstitialShowing() && !overlayOpen()) ad_active_all();
    houchiCnter = 0;

    if (backToTitle) {
        infoDialogFlg = 0;  // the title shows the full-screen ad again
        // A showing interstitial would keep frame rate 1, so the title's loading gate never
        // finds a fast window, and would lie under the new scene where no tap reaches it:
        // close it first (its close restores the frame rate).
        const bool held = interstitialShowing() || overlayOpen();
        if (interstitialShowing()) interAdMC->_stop();
        closeOverlays();
        // Closed without their callbacks: the banners they held back come back here (the
        // title's full-screen ad holds them again if it shows).
        if (held) ad_active_all();
        toTitle();
        return;
    }
    resetLocalPush();
}

void Main::exitHandler() {
    storePlayTime();  // not flushed: the deactivation before it has stored the record
    platform().lifecycle.requestQuit(0);
}

void Main::reviewReward() {
    if (gameScene) {
        gameScene->after_Review();
    } else if (so) {
        so->flush();
    }
}

void Main::resetLocalPush() {
    engine::Platform& pf = platform();
    const std::string& maker = pf.device.manufacturer;
    bool maySupport = maker.find("iOS") != std::string::npos ||
                      maker.find("Android") != std::string::npos ||
                      maker.find("Linux") != std::string::npos;
    if (!maySupport || !pf.notifications || !pf.notifications->supported()) return;
    pf.notifications->cancelAll();
    if (pf.device.os.find("iOS") != std::string::npos) pf.notifications->setBadge(0);
}

// --- idle count and interstitial ---

void Main::idleCount() {
    // The interstitial never opens over the result's rectangle ad.
    if (ad_450_375 && ad_450_375->StartFlg == 1) {
        houchiCnter = 0;
        return;
    }
    if (interstitialShowing()) return;
    houchiCnter += 1;
    if (houchiCnter > AD_START_TIME) {
        houchiCnter = 0;
        houchiPopStart();
    }
}

void Main::houchiPopStart() {
    if (!sinsaCheck()) return;
    if (!interAdMC || !interAdMC->_start()) return;
    houchiCnter = 0;
    volumeHandler(0);
    setMainSound(99);
    setFrameRate(DEFAULT_FPS);
    setInterAdViewFlg(true);
}

void Main::houchiClose() {
    volumeHandler(1);
    clickSE();
    setMainSound(99, 1);
    fps = DEFAULT_FPS;
    setFrameRate(DEFAULT_FPS);
    setInterAdViewFlg(false);
}

void Main::setInterAdViewFlg(bool showing) {
    interAdViewFlg_ = showing;
    if (gameScene) gameScene->isInterAdStarting(showing);
}

bool Main::sinsaCheck() {
    if (checkOKFlg == 1) return true;
    // The latch opens only when asked while the footer holds a good page.
    if (ad_fotter && ad_fotter->ngFlg == 0 && ad_fotter->compFlg == 1) {
        checkOKFlg = 1;
        return true;
    }
    return false;
}

void Main::ad_chudan_all() {
    for (Ad* a : bannerSlots())
        if (a) a->_chudan();
}

void Main::ad_active_all() {
    for (Ad* a : bannerSlots())
        if (a) a->_onActive();
}

void Main::call_zengamen_ok() {
    ad_chudan_all();
}

void Main::call_zengamen_ng() {
    ad_active_all();
}

void Main::call_zengamen_stop(int) {
    if (!interstitialShowing()) ad_active_all();
}

void Main::call_appJisha_start() {
    if (interstitialShowing()) {
        // Closed for the list: the banners stay suspended for it.
        interAdMC->_stop();
        setInterAdViewFlg(false);
    }
    ad_chudan_all();
    if (ad_appJisha) ad_appJisha->_start();
}

void Main::call_appJisha_stop(int) {
    if (!interstitialShowing()) ad_active_all();
}

void Main::callBackAdOK(int) {}

void Main::callBackAdNG(int) {}

// --- pages in the external browser ---

void Main::_review() {
    if (engine::BrowserOpener* b = platform().browser.get()) b->open(appServer_->reviewPage());
    if (so && SaveData::readInt(*so, "reviewFlg") < 1) {
        so->set("reviewFlg", 1);
        so->set("reviewBonusFlg", 1);
        so->flush();
    }
}

void Main::_tw(const std::string& in_msg) {
    if (engine::BrowserOpener* b = platform().browser.get())
        b->open(appServer_->tweetPage(in_msg, tw_ins));
}
