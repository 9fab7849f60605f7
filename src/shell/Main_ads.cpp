// The shell's ad slots and overlays: made at start-up, suspended and resumed together, and
// the full-screen ad's and the own-app list's calls.
#include <array>

#include "src/ads/Appjisha.h"
#include "src/ads/InterAdMC.h"
#include "src/ads/Zengamen.h"
#include "src/common/Ad.h"
#include "src/shell/Main.h"

namespace {
constexpr int kFooterReload = 40;
constexpr int kHeaderReload = 40;
}  // namespace

// Needs appServer_ to be set already, as it is used here without a test. With no stage nothing is
// made and every slot stays null, which is why the other methods test each pointer before use.
void Main::makeAdSlots() {
    engine::Stage* st = stage();
    if (!st) return;
    engine::Platform& pf = services_.platform;
    auto breaker = [this](const std::string& page) { return appServer_->withCacheBreaker(page); };

    // The full-screen ad: off screen among the children, its page loading at once.
    Zengamen::Shell z;
    z.call_zengamen_ok = [this] { call_zengamen_ok(); };
    z.call_zengamen_ng = [this] { call_zengamen_ng(); };
    z.call_zengamen_stop = [this] { call_zengamen_stop(); };
    z.withCacheBreaker = breaker;
    z.aHostWord = adNetworks.aHostWord;
    ad_zengamen = services_.library.createWith<Zengamen>("Zengamen", services(), *st,
                                                         appServer_->fullScreenAd(), z);
    // createWith can come back empty; ad_zengamen then stays null, and overlayOpen and
    // closeOverlays count it as not open.
    if (ad_zengamen) {
        ad_zengamen->name = "ad_zengamen";
        addChild(ad_zengamen);
        ad_zengamen->placeView();
    }

    Ad::Shell shell;
    shell.suspended = [this] { return chudanFlg == 1; };
    // Wider than suspended: it also holds while the full-screen ad, the own-app list or the
    // interstitial is up. Both tests run at call time, so they take in the list and the
    // interstitial although neither exists yet at this point.
    shell.heldBack = [this] { return chudanFlg == 1 || overlayOpen() || interstitialShowing(); };
    shell.unixSeconds = [&pf] { return pf.clock->unixSeconds(); };
    shell.withCacheBreaker = breaker;
    shell.callBackAdOK = [this](int no) { callBackAdOK(no); };
    shell.callBackAdNG = [this](int no) { callBackAdNG(no); };
    shell.displayWidth = displayWidth;
    shell.displaynHeight = displaynHeight;
    shell.networks = adNetworks;
    auto make = [&](const std::string& url, int no) {
        return std::make_unique<Ad>(services(), *st, url, no, shell);
    };
    ad_fotter = make(appServer_->footerBanner(), 10);
    ad_fotter->_setDisplayFotter(kFooterReload);
    // Only where the screen has room above the stage; it loads once and is never started.
    if (displaynHeight - stageHeight >= 100) {
        // A displaynHeight of 1060 leaves exactly 100 over the 960 stage and gets a header; 1059
        // leaves 99, and ad_header stays null.
        ad_header = make(appServer_->headerBanner(), 12);
        ad_header->_setDisplayHeader(kHeaderReload);
    }
    ad_450_375 = make(appServer_->rectangleBanner(true), 11);
    ad_icon80_1 = make(appServer_->iconBanner(), 1);
    makeInterstitial(shell);

    // Borrowed pointers: the unique_ptr members keep ownership, so this must follow the making of
    // the slots, and replacing a slot later would mean setting its pointer here again.
    adSlots_.ad_fotter = ad_fotter.get();
    adSlots_.ad_header = ad_header.get();
    adSlots_.ad_450_375 = ad_450_375.get();
    adSlots_.ad_icon80_1 = ad_icon80_1.get();
    adSlots_.sinsaCheck = [this] { return sinsaCheck(); };
    adSlots_.call_appJisha_start = [this] { call_appJisha_start(); };
    adSlots_.interAdShowing = [this] { return interstitialShowing(); };
}

// Does not test the stage itself; it relies on makeAdSlots having returned early without one.
void Main::makeInterstitial(const Ad::Shell& slot) {
    engine::Stage* st = stage();
    InterAdMC::Shell s;
    s.slot = slot;
    // ad_appJisha is looked up when the call comes, because makeOwnAppList runs later in the
    // start-up than this.
    s.closeOwnAppList = [this] {
        if (ad_appJisha) ad_appJisha->call_stop();
    };
    s.closeFullScreenAd = [this] {
        if (ad_zengamen) ad_zengamen->call_zengamen_stop();
    };
    s.ad_chudan_all = [this] { ad_chudan_all(); };
    s.ad_active_all = [this] { ad_active_all(); };
    s.houchiClose = [this] { houchiClose(); };
    auto clip = services_.library.createWith<InterAdMC>("InterAdMC", services(), *st,
                                                        appServer_->rectangleBanner(false), s);
    // Without the clip interAdMC stays null, interstitialShowing stays false and houchiPopStart
    // returns before it touches sound or frame rate.
    if (!clip) return;
    clip->name = "interAdMC";
    addChild(clip);
    interAdMC = clip;
}

void Main::makeOwnAppList() {
    engine::Stage* st = stage();
    if (!st || !appServer_) return;
    engine::Platform& pf = services_.platform;
    Appjisha::Shell shell;
    shell.call_appJisha_stop = [this] { call_appJisha_stop(); };
    shell.withCacheBreaker = [this](const std::string& p) {
        return appServer_->withCacheBreaker(p);
    };
    shell.pageFor = [this](int h) { return appServer_->ownAppList(h); };
    shell.aHostWord = adNetworks.aHostWord;
    // The list gets the device's own screen size, whereas the banner slots get displayWidth and
    // displaynHeight.
    shell.screenWidth = pf.device.screenWidth;
    shell.screenHeight = pf.device.screenHeight;
    shell.os = pf.device.os;
    Appjisha::Pictures pics{services_.pictures("wallHaikei"), services_.pictures("wallClose"),
                            services_.pictures("wallHeaderJisha")};
    ad_appJisha =
        services_.library.createWith<Appjisha>("Appjisha", services(), *st, 1, pics, shell);
    if (ad_appJisha) {
        ad_appJisha->name = "ad_appJisha";
        addChild(ad_appJisha);
        ad_appJisha->placeView();
    }
}

// The interstitial is not counted here, so callers that care about it also ask
// interstitialShowing.
bool Main::overlayOpen() const {
    return (ad_zengamen && ad_zengamen->adZengamen && ad_zengamen->adZengamen->StartFlg == 1) ||
           (ad_appJisha && ad_appJisha->adZengamen && ad_appJisha->adZengamen->StartFlg == 1);
}

// The two are tested independently, so one call can close both. As call_zengamen_stop and
// call_appJisha_stop do not run, the banners stay suspended until the caller resumes them, as
// activateHandler does with ad_active_all.
bool Main::closeOverlays() {
    bool closed = false;
    if (ad_zengamen && ad_zengamen->adZengamen && ad_zengamen->adZengamen->StartFlg == 1) {
        ad_zengamen->closeQuietly();
        closed = true;
    }
    if (ad_appJisha && ad_appJisha->adZengamen && ad_appJisha->adZengamen->StartFlg == 1) {
        ad_appJisha->closeQuietly();
        closed = true;
    }
    return closed;
}

// Entries can be null, the header's on a short screen for one, so callers test each. The
// full-screen ad, the own-app list and the interstitial are left out: ad_chudan_all can then
// suspend the banners beneath them without stopping the overlay itself.
std::array<Ad*, 4> Main::bannerSlots() const {
    return {ad_fotter.get(), ad_header.get(), ad_450_375.get(), ad_icon80_1.get()};
}
