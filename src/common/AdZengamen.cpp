/*
 * Runs an overlay's web page from load to display. A load ends in loadComplete, which judges the
 * title, or in fail, which hides the view. The page counts as good only while ngFlg is 0 and
 * compFlg is 1, and StartFlg says whether it may show; whichever comes last, the start or the good
 * page, shows the rectangle and tells the owner. AdAppJisha moves the loading from _set to _start.
 */
#include "src/common/AdZengamen.h"

#include "engine/platform/BrowserOpener.h"
#include "src/common/AdNetworks.h"
#include "src/common/AdTitle.h"

AdZengamen::AdZengamen(Services& services, engine::Stage& stage, std::string url, Owner owner)
    : adUrl(std::move(url)), services_(services), owner_(std::move(owner)) {
    webView = std::make_unique<engine::WebView>(stage, services.http, services.pictureDecoder);
    // The callbacks hold a raw this, so the object has to stay at one address while the view
    // lives.
    webView->onComplete = [this](const std::string& title) { loadComplete(title); };
    webView->onError = [this] { fail(); };
    webView->onLocationChange = [this](engine::WebView::LocationChange& c) { locationChanging(c); };
}

void AdZengamen::load() {
    adUrl_ram = owner_.withCacheBreaker ? owner_.withCacheBreaker(adUrl) : adUrl;
    compFlg = 0;
    webView->load(adUrl_ram);
}

void AdZengamen::showRect() {
    webView->setViewport({static_cast<double>(adX), static_cast<double>(adY),
                          static_cast<double>(adW), static_cast<double>(adH)});
}

void AdZengamen::hide() {
    webView->setViewport({});
}

// compFlg is left alone and may still be 1 here, so it proves nothing without ngFlg.
void AdZengamen::fail() {
    ngFlg = 1;
    hide();
    if (owner_.onFailure) owner_.onFailure();
}

void AdZengamen::_set(int x, int y) {
    adX = x;
    adY = y;
    adW = 480;
    adH = 400;
    hide();
    if (!(ngFlg == 0 && compFlg == 1)) load();
}

void AdZengamen::_start() {
    StartFlg = 1;
    if (ngFlg == 0 && compFlg == 1) {
        showRect();
        if (owner_.onComplete) owner_.onComplete();
    }
}

// A load cut off here begins again only with the next _set, since _start does not load.
void AdZengamen::_stop() {
    StartFlg = 0;
    hide();
    webView->stop();
}

void AdZengamen::loadComplete(const std::string& title) {
    // A failed full-screen page stays closed whatever loads after it.
    if (ngFlg == 1 && failureIsFinal_) return;
    if (adTitleFails(title)) {
        fail();
        return;
    }
    ngFlg = 0;
    compFlg = 1;
    if (StartFlg == 1) {
        showRect();
        if (owner_.onComplete) owner_.onComplete();
    }
}

void AdZengamen::locationChanging(engine::WebView::LocationChange& change) {
    const std::string& target = change.target;
    if (AdNetworks::mentions(target, owner_.aHostWord)) return;
    // Drops the cache breaker: "page?id=1&xram=42" becomes "page?id=1". An address without it
    // stays whole, because substr then runs to the end.
    std::string cut = change.current.substr(0, change.current.find("&xram="));
    // Only a move away from the finished page counts as a tap; the view's own load or a reload of
    // the same address passes through.
    if (cut == adUrl && change.current == adUrl_ram && target != cut && target != adUrl_ram &&
        compFlg == 1) {
        // The cancel comes first, so the page stays in the view even when the target cannot be
        // opened.
        change.cancel();
        if (services_.browser && engine::BrowserOpener::openableUrl(target))
            services_.browser->open(target);
    }
}

AdAppJisha::AdAppJisha(Services& services, engine::Stage& stage, std::string adUrl, Owner owner)
    : AdZengamen(services, stage, std::move(adUrl), std::move(owner)) {
    // The base constructor starts no load, so this is set before a completion can read it.
    failureIsFinal_ = false;
}

void AdAppJisha::_set(int x, int y, int width, int height) {
    adX = x;
    adY = y;
    adW = width;
    adH = height;
    hide();
}

void AdAppJisha::_start() {
    // Set before load(), so that the completion finds the slot started and shows it.
    StartFlg = 1;
    if (ngFlg == 0 && compFlg == 1) {
        showRect();
        if (owner_.onComplete) owner_.onComplete();
        return;
    }
    load();
}

// A page that finishes after this only sets its flags; the next _start then shows it without
// loading.
void AdAppJisha::_stop() {
    StartFlg = 0;
    hide();
}
