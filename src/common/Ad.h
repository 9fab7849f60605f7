#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Subscriptions.h"
#include "engine/anim/Timers.h"
#include "engine/display/Stage.h"
#include "engine/web/WebView.h"
#include "src/common/AdNetworks.h"
#include "src/services/Services.h"

// One ad slot: a web view over the stage showing one application-server page in a rectangle.
// It shows only while it is started, its last load gave a good page and it is not suspended;
// otherwise its view waits out of sight at y -1000. A suspension ends with the resume
// (_onActive), or with a start while the shell no longer holds the banners back. A started slot
// reloads on a one-second timer: every reload_sec seconds, or reload_sec_ng after a failure. A tap
// on the link of its own good page opens the browser.
class Ad {
  public:
    // What the slot asks of the shell.
    struct Shell {
        std::function<bool()> suspended;  // the shell's chudanFlg
        // The shell holds the banners back (the app away, an overlay or the interstitial up):
        // a start then waits for the resume that ends it.
        std::function<bool()> heldBack;
        std::function<int64_t()> unixSeconds;                             // for timeStamp
        std::function<std::string(const std::string&)> withCacheBreaker;  // "&xram=" and a draw
        std::function<void(int AdNo)> callBackAdOK, callBackAdNG;
        int displayWidth = 640, displaynHeight = 960;  // the physical screen in stage units
        AdNetworks networks;
    };

    Ad(Services& services, engine::Stage& stage, std::string adUrl, int AdNo, Shell shell);
    ~Ad();
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    void _setOnly(int x, int y, int width, int height, int reload);
    void _set(int x, int y, int width, int height, int reload);
    void _setDisplayFotter(int reload);
    void _setDisplayHeader(int reload);
    void _reload();
    void _start();
    void _stop();
    void _chudan();
    void _onActive();

    std::unique_ptr<engine::WebView> webView;
    const int AdNo;
    std::string adUrl;
    std::string adUrl_ram;
    int adX = 0, adY = 0, adW = 0, adH = 0;
    int reload_sec = 0;
    const int reload_sec_ng = 10;
    int StartFlg = 0;
    int ngFlg = 99;
    int compFlg = 0;
    engine::TimerPtr timer;
    int timerFlg = 0;
    int timerCnt = 0;
    int64_t timeStamp = 0;

    static constexpr int kStripHeight = 100;

  private:
    bool showing() const { return StartFlg == 1 && compFlg == 1 && ngFlg == 0 && !suspended_; }
    // The viewport as the state says: the rectangle while showing, else out of sight.
    void place();
    void tick();
    void loadComplete(const std::string& title);
    void loadError();
    void locationChanging(engine::WebView::LocationChange& change);
    void fail();

    Services& services_;
    Shell shell_;
    bool suspended_ = false;
    engine::Subscriptions subs_;
};
