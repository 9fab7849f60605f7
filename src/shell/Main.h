#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Scheduler.h"
#include "engine/display/Clip.h"
#include "engine/display/Event.h"
#include "engine/display/Stage.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Platform.h"
#include "engine/timeline/SymbolLibrary.h"
#include "src/ads/AppServer.h"
#include "src/ads/IdleInterstitial.h"
#include "src/ads/MyMovie.h"
#include "src/common/Ad.h"
#include "src/common/AdNetworks.h"
#include "src/common/AdSlots.h"
#include "src/common/SharePoster.h"
#include "src/services/BitMapMasta.h"
#include "src/services/MainSound.h"
#include "src/services/MasterText.h"
#include "src/services/Services.h"
#include "src/services/ShellCalls.h"
#include "src/services/Tables.h"
#include "src/shell/TopScene.h"

class TitleScene;
class GameScene;
class Ad;
class Zengamen;
class Appjisha;

// What the runtime hands the app object when it makes it.
struct MainServices {
    engine::Platform& platform;
    engine::Scheduler& scheduler;
    const engine::SymbolLibrary& library;
    BitMapMasta::PictureLookup pictures;
    TextMasta textMasta;
    std::string domain;  // the AppServer host setting; empty when none is set
};

// The app object: the root of the game's display for the whole run. It owns the save record,
// the master tables, the bitmap cache, the sounds and the one top scene (title or game), switches
// between the two behind the loading gate, counts play time and idle frames, and answers the
// app going to the background and coming back (docs/lifecycle.md).
class Main : public engine::Clip, public MainSound, public ShellCalls {
  public:
    Main(const engine::ClipContent& layout, MainServices services);
    ~Main() override;

    // The start-up sequence, run once Main is on the stage.
    void startUp();

    // Configuration, fixed for the run.
    const std::string appName = "tobrel";
    std::string domain;
    const int appID = 84;
    const std::string vNo = "1.0.0";
    const std::string push_app_id = "vq-tobrel";
    const int stageWidth = 640;
    const int stageHeight = 960;
    const int AD_START_TIME = 4200;
    int DEFAULT_FPS = 28;

    // Run-time state.
    int displayWidth = 640;
    int displaynHeight = 960;
    int fps = 28;
    int fpsCnt = 0;
    int64_t fpsCheckTime = 0;
    int fpsRetryCnt = 0;
    int INIT_STEP = 0;
    std::shared_ptr<TitleScene> titleScene;
    std::shared_ptr<GameScene> gameScene;
    int infoDialogFlg = 0;
    int frmCnt = 0;
    int timerCnt = 0;
    double houchiCnter = 0;
    // 1 from a deactivation until the next activation; the ad timers skip their work then.
    int chudanFlg = 0;
    int pushNg = 0;
    // 1 once the footer banner has been found holding a good page; never cleared in a run.
    int checkOKFlg = 0;
    const int tw_ins = 1;  // sent with the tweet page

    // Owned objects.
    std::shared_ptr<engine::KeyValueRecord> so;
    std::unique_ptr<BitMapMasta> _bitmapMasta;
    // Replaced in place (never reseated): the services refer to it.
    std::unique_ptr<Tables> _tables;
    TextMasta textMasta;
    std::shared_ptr<engine::Clip> loading;

    void toTitle();
    void toGame();

    // Per-frame play-time count (one tick per 25 frames), then the idle count.
    void play_jikan();

    // --- the ad slots and the overlays (Main_ads.cpp) ---
    // The banner slots: ad_header only on a screen at least 100 units taller than the stage.
    std::unique_ptr<Ad> ad_fotter, ad_header, ad_450_375, ad_icon80_1;
    std::shared_ptr<Zengamen> ad_zengamen;
    std::shared_ptr<Appjisha> ad_appJisha;
    AdNetworks adNetworks;  // settings; empty by default

    // --- the app's lifecycle (platform.lifecycle, from the start-up on) ---
    void deactivateHandler();
    void activateHandler();
    void exitHandler();
    // The return from the review page: with a game scene the state is saved and loaded again,
    // on the title the record is only flushed.
    void reviewReward();
    // Clears pending local notifications (and the badge on iOS) where the device has them.
    void resetLocalPush();

    // --- the idle interstitial and the ad slots ---
    void houchiPopStart();
    void houchiClose();
    bool sinsaCheck() override;
    void ad_chudan_all();
    void ad_active_all();
    void call_zengamen_ok();
    void call_zengamen_ng();
    void call_zengamen_stop(int flg = 0);
    void call_appJisha_start();
    void call_appJisha_stop(int flg = 0);
    void callBackAdOK(int AdNo);
    void callBackAdNG(int AdNo);
    // True while the interstitial shows; every change reaches the game scene, which pauses a
    // running business day meanwhile.
    bool interAdViewFlg() const { return interAdViewFlg_; }
    void setInterAdViewFlg(bool showing);
    std::shared_ptr<IdleInterstitial> interAdMC;  // from start-up step 9 on

    // --- pages in the external browser ---
    void _review() override;
    void _tw(const std::string& in_msg);
    const AppServer& appServer() const { return *appServer_; }
    // The share movie's address, asked for at each switch to the game while it is "".
    std::unique_ptr<MyMovie> myMovie;
    const std::string& movieUrl() const;

    // What scenes and dialogs are handed at _init; there from the start-up on.
    Services& services() { return *gameServices_; }

    engine::Platform& platform() { return services_.platform; }
    engine::Scheduler& scheduler() { return services_.scheduler; }
    const engine::SymbolLibrary& library() const { return services_.library; }
    // Milliseconds since launch.
    int64_t getTimer() const { return services_.platform.clock->millis(); }

    // For tests: the scene the loading gate is preparing (null outside a loading).
    TopScene* sceneInLoading() const { return preparing_.get(); }

  private:
    void switchScene(bool toGameScene);
    void sceneDel();
    void toLoading();
    void startLoadingWindow();
    void loadingGate();
    void endLoading();
    void _sceneStart();
    void reportInstall();
    void onPress();
    void onMove();
    void idleCount();
    void setFrameRate(int rate);
    bool interstitialShowing() const { return interAdMC && interAdMC->showing(); }
    bool longAbsence() const;
    // Adds the unsaved ticks to the record's play_jikan (saturating) and starts them afresh.
    void storePlayTime();
    // Start-up steps 6 to 9 (the full-screen ad and the banner slots) and 13 (the own-app list).
    void makeAdSlots();
    void makeOwnAppList();
    // Start-up step 9's interstitial, its slots made like the banners'.
    void makeInterstitial(const Ad::Shell& slot);
    // Closes an open full-screen ad or own-app list without their callbacks; true when one
    // was open.
    bool closeOverlays();
    bool overlayOpen() const;
    // The banner slots the shell suspends and resumes together (null where one does not exist).
    std::array<Ad*, 4> bannerSlots() const;

    MainServices services_;
    std::unique_ptr<Services> gameServices_;
    engine::FrameHandlerId playJikanHandler_ = 0;
    engine::FrameHandlerId gateHandler_ = 0;
    std::shared_ptr<TopScene> preparing_;
    engine::Stage* listenedStage_ = nullptr;
    engine::ListenerId pressListener_ = 0;
    engine::ListenerId moveListener_ = 0;
    std::vector<engine::AppLifecycle::HandlerId> lifecycleHandlers_;
    std::unique_ptr<AppServer> appServer_;
    bool interAdViewFlg_ = false;
    AdSlots adSlots_;
    ShareLinks shareLinks_;
};
