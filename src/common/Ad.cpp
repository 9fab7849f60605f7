#include "src/common/Ad.h"

#include "engine/anim/Scheduler.h"
#include "engine/platform/BrowserOpener.h"
#include "src/common/AdTitle.h"

namespace {
constexpr int kHiddenY = -1000;
}

Ad::Ad(Services& services, engine::Stage& stage, std::string url, int no, Shell shell)
    : AdNo(no), adUrl(std::move(url)), services_(services), shell_(std::move(shell)) {
    webView = std::make_unique<engine::WebView>(stage, services.http, services.pictureDecoder);
    webView->onComplete = [this](const std::string& title) { loadComplete(title); };
    webView->onError = [this] { loadError(); };
    webView->onLocationChange = [this](engine::WebView::LocationChange& c) { locationChanging(c); };
}

Ad::~Ad() {
    if (timer) timer->stop();
}

void Ad::place() {
    webView->setViewport({static_cast<double>(adX), static_cast<double>(showing() ? adY : kHiddenY),
                          static_cast<double>(adW), static_cast<double>(adH)});
}

void Ad::_setOnly(int x, int y, int width, int height, int reload) {
    reload_sec = reload;
    adX = x;
    adY = y;
    adW = width;
    adH = height;
    place();
}

void Ad::_set(int x, int y, int width, int height, int reload) {
    _setOnly(x, y, width, height, reload);
    if (ngFlg == 99 || ngFlg == 1 || timerCnt >= reload_sec) _reload();
}

void Ad::_setDisplayFotter(int reload) {
    const int stageW = 640, stageH = 960;
    if (shell_.displaynHeight > stageH) {
        int s = (shell_.displaynHeight - stageH) / 2;
        _set(0, stageH + s - kStripHeight, stageW, kStripHeight, reload);
    } else if (shell_.displayWidth > stageW) {
        int t = (shell_.displayWidth - stageW) / 2;
        _set(-t, stageH - kStripHeight, shell_.displayWidth, kStripHeight, reload);
    } else {
        _set(0, stageH - kStripHeight, stageW, kStripHeight, reload);
    }
}

void Ad::_setDisplayHeader(int reload) {
    int s = (shell_.displaynHeight - 960) / 2;
    _set(0, -s, 640, kStripHeight, reload);
}

void Ad::_reload() {
    timerCnt = 0;
    ngFlg = 0;
    compFlg = 0;
    adUrl_ram = shell_.withCacheBreaker ? shell_.withCacheBreaker(adUrl) : adUrl;
    // A newer load cancels the one under way, so an older reply never judges this one.
    webView->load(adUrl_ram);
}

void Ad::_start() {
    StartFlg = 1;
    // A start restarts the timer a suspension stopped, so it ends the suspension too, unless
    // the shell still holds the banners back; a path that let them go without a resume would
    // otherwise leave a good slot hidden for the rest of the run.
    if (!shell_.heldBack || !shell_.heldBack()) suspended_ = false;
    if (ngFlg == 99 || ngFlg == 1) _reload();
    place();
    if (reload_sec > 0 && timerFlg == 0) {
        if (!timer) {
            timer = services_.scheduler.timers().create(1, 0, [this](engine::Timer&) { tick(); });
        }
        timer->start();
        timerFlg = 1;
    }
    if (showing() && shell_.callBackAdOK) shell_.callBackAdOK(AdNo);
}

void Ad::_stop() {
    StartFlg = 0;
    place();
    if (shell_.callBackAdNG) shell_.callBackAdNG(AdNo);
}

void Ad::_chudan() {
    suspended_ = true;
    place();
    if (timer && timerFlg == 1) timer->stop();
    timerFlg = 0;
}

void Ad::_onActive() {
    suspended_ = false;
    if (StartFlg == 1) {
        if (ngFlg == 1) _reload();
        if (timer && timerFlg == 0) {
            timer->start();
            timerFlg = 1;
        }
    }
    place();
}

void Ad::tick() {
    if (shell_.suspended && shell_.suspended()) return;
    ++timerCnt;
    if (timerCnt < (ngFlg == 1 ? reload_sec_ng : reload_sec)) return;
    // A slot that is not started keeps counting, so a start after a long stop reloads at the
    // next tick.
    if (StartFlg != 1) return;
    _reload();
}

void Ad::fail() {
    ngFlg = 1;
    compFlg = 0;
    place();
    if (shell_.callBackAdNG) shell_.callBackAdNG(AdNo);
}

void Ad::loadComplete(const std::string& title) {
    if (ngFlg == 1) {
        place();
        return;
    }
    // A load inside a good page that reports no title keeps the page.
    if (compFlg == 1 && title.empty()) return;
    if (adTitleFails(title)) {
        fail();
        return;
    }
    ngFlg = 0;
    compFlg = 1;
    if (shell_.unixSeconds) timeStamp = shell_.unixSeconds();
    place();
    if (showing() && shell_.callBackAdOK) shell_.callBackAdOK(AdNo);
}

void Ad::loadError() {
    fail();
}

void Ad::locationChanging(engine::WebView::LocationChange& change) {
    const std::string& target = change.target;
    std::string cut = change.current.substr(0, change.current.find("&xram="));
    const AdNetworks& n = shell_.networks;
    // Pages of the ad networks, and what they navigate to, stay inside the view; network A's
    // corporate site is a link like ours.
    bool aSite = !n.aSite.empty() && (AdNetworks::mentions(target, "http://" + n.aSite) ||
                                      AdNetworks::mentions(target, "https://" + n.aSite));
    if (AdNetworks::mentions(target, n.aHostWord) && !aSite) return;
    if (AdNetworks::mentions(target, n.bHost1) || AdNetworks::mentions(target, n.bHost2)) return;
    if (cut == adUrl && change.current == adUrl_ram && target != cut && target != adUrl_ram &&
        compFlg == 1) {
        change.cancel();
        if (services_.browser && engine::BrowserOpener::openableUrl(target))
            services_.browser->open(target);
    }
}
