#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Subscriptions.h"
#include "engine/anim/Timers.h"
#include "engine/display/Clip.h"
#include "src/ads/IdleInterstitial.h"
#include "src/common/Ad.h"
#include "src/services/Services.h"

// The interstitial that covers the screen after a long time without touch: a shade with a
// close picture around an ad area (ad_dummy), over which one of two slots shows the rectangle
// page. The slots take turns: every minute the one with the older page loads again, and an
// opening shows the newer good page. Any release on the clip closes it.
class InterAdMC : public engine::Clip, public IdleInterstitial {
  public:
    // What it asks of the shell.
    struct Shell {
        Ad::Shell slot;  // for both slots
        std::function<void()> closeOwnAppList, closeFullScreenAd;
        std::function<void()> ad_chudan_all, ad_active_all, houchiClose;
    };
    static constexpr double kRefreshSeconds = 60;
    static constexpr int kSlotReload = 3600;
    static constexpr int kSlotNo = 999;  // both slots' number in the shell's notices

    InterAdMC(const engine::ClipContent& content, Services& services, engine::Stage& stage,
              std::string url, Shell shell);
    ~InterAdMC() override;

    bool showing() const override { return dispFlg == 1; }
    bool _start() override;
    void _stop() override;
    // A release anywhere on the clip: closed, and the banners go on.
    void _stop_and_ad_active();

    std::unique_ptr<Ad> ad1, ad2;
    Ad* ad = nullptr;  // the slot that shows, or showed last
    int dispFlg = 0;
    const std::string url;
    engine::TimerPtr timer;

  private:
    static bool good(const Ad& a) { return a.compFlg == 1 && a.ngFlg == 0; }
    void refresh();
    void hide();

    Shell shell_;
    engine::ListenerId releaseListener_ = 0;
    engine::Subscriptions subs_;
};
