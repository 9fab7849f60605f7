#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Stage.h"
#include "engine/web/WebView.h"
#include "src/services/Services.h"

// The web view of an overlay (the full-screen ad, the own-app list): a lighter ad slot. It has
// no timer and no retry; its owner hears of a good page (onComplete) and of a failure
// (onFailure). A hidden view has an empty viewport.
//
// AdZengamen is the full-screen ad's: its page loads once, when it is placed, and stopping
// the view cancels a load under way. AdAppJisha (below) is the own-app list's.
class AdZengamen {
  public:
    struct Owner {
        std::function<void()> onComplete, onFailure;
        std::function<std::string(const std::string&)> withCacheBreaker;
        std::string aHostWord;  // ad network A's ID host (a setting; empty matches nothing)
    };

    AdZengamen(Services& services, engine::Stage& stage, std::string adUrl, Owner owner);
    virtual ~AdZengamen() = default;
    AdZengamen(const AdZengamen&) = delete;
    AdZengamen& operator=(const AdZengamen&) = delete;

    // The rectangle becomes (x, y, 480, 400) and the view hides; unless the page is already
    // good, it loads.
    void _set(int x, int y);
    virtual void _start();
    virtual void _stop();

    std::unique_ptr<engine::WebView> webView;
    std::string adUrl;
    std::string adUrl_ram;
    int ngFlg = 99;  // 99 no answer yet, 1 failed, 0 good; kept while a load runs
    int compFlg = 0;
    int StartFlg = 0;
    int adX = 0, adY = 0, adW = 0, adH = 0;

  protected:
    void load();
    void showRect();
    void hide();
    void fail();
    void loadComplete(const std::string& title);
    void locationChanging(engine::WebView::LocationChange& change);

    Services& services_;
    Owner owner_;
    // The full-screen view ignores what completes after a failure; the own-app view tries
    // again at its next opening.
    bool failureIsFinal_ = true;
};

// The own-app list's view: placed on the overlay's page area, it loads at every start until a
// page was good, and stopping it lets a load under way run on.
class AdAppJisha : public AdZengamen {
  public:
    AdAppJisha(Services& services, engine::Stage& stage, std::string adUrl, Owner owner);

    void _set(int x, int y, int width, int height);
    void _start() override;
    void _stop() override;
};
