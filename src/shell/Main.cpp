#include "src/shell/Main.h"

#include <cmath>
#include <cstdio>

#include "src/ads/Appjisha.h"
#include "src/ads/MyDB.h"
#include "src/ads/Zengamen.h"
#include "src/common/Ad.h"
#include "src/common/MyUtil.h"
#include "src/services/DeviceGeometry.h"
#include "src/services/SaveData.h"
#include "src/shell/GameScene.h"
#include "src/shell/TitleScene.h"

namespace {
constexpr int64_t kFastWindowMillis = 500;
constexpr int kSlowWindowsBeforeLowQuality = 5;
}  // namespace

Main::Main(const engine::ClipContent& layout, MainServices services)
    : Clip(layout), MainSound(services.platform.audio.get()), services_(std::move(services)) {
    // The field initialisers: the save record, the bitmap cache.
    domain = services_.domain;
    textMasta = std::move(services_.textMasta);
    if (services_.platform.store) so = services_.platform.store->open(appName);
    myMovie = std::make_unique<MyMovie>(services_.platform.http.get());
    if (so) setSoundRecord({[this](int32_t v) { so->set("soundNg", v); }, [this] { so->flush(); }});
    _bitmapMasta = std::make_unique<BitMapMasta>(services_.pictures);
    loading = std::dynamic_pointer_cast<engine::Clip>(getChildByName("loading"));
    if (loading) {
        loading->stop();
        loading->visible = false;
    }
}

Main::~Main() {
    // The scenes reach the shell while they are torn down: drop them while it is still whole,
    // not later with the display children of the base class. Each is removed first, as at a
    // scene change, so it lets go of everything it holds however the run ended.
    for (TopScene* scene :
         {static_cast<TopScene*>(titleScene.get()), static_cast<TopScene*>(gameScene.get())})
        if (scene) scene->_remove();
    preparing_.reset();
    titleScene.reset();
    gameScene.reset();
    removeAllChildren();
    ad_zengamen.reset();
    ad_appJisha.reset();
    ad_fotter.reset();
    ad_header.reset();
    ad_450_375.reset();
    ad_icon80_1.reset();
    interAdMC.reset();
    if (listenedStage_) {
        listenedStage_->listeners.remove(pressListener_);
        listenedStage_->listeners.remove(moveListener_);
    }
    for (auto id : lifecycleHandlers_) services_.platform.lifecycle.remove(id);
    services_.scheduler.removeFrameHandler(playJikanHandler_);
    services_.scheduler.removeFrameHandler(gateHandler_);
}

void Main::startUp() {
    engine::Platform& pf = services_.platform;
    engine::Stage* st = stage();

    // Frame rate, render quality, screen awake, gestures.
    if (st) fps = DEFAULT_FPS = static_cast<int>(st->nominalFrameRate);
    if (st) st->quality = "low";
    pf.device.keepAwake = true;
    lifecycleHandlers_ = {pf.lifecycle.onActivate([this] { activateHandler(); }),
                          pf.lifecycle.onDeactivate([this] { deactivateHandler(); }),
                          pf.lifecycle.onExit([this] { exitHandler(); })};
    appServer_ = std::make_unique<AppServer>(
        domain, [&pf](int lo, int hi) { return MyUtil::xGetRandom(pf.random, lo, hi); });
    // Posts attach the share-movie address as it stands when they go out ("" until fetched).
    shareLinks_ = {[this](const std::string& text) { _tw(text); }, [this] { return movieUrl(); },
                   appServer_->downloadLink()};

    // Device geometry.
    DeviceGeometry g = computeDeviceGeometry(pf.device.screenWidth, pf.device.screenHeight,
                                             pf.device.os, stageWidth, stageHeight);
    displayWidth = g.displayWidth;
    displaynHeight = g.displaynHeight;

    // Switches from the record. pushNg is written back and flushed at once.
    if (so) {
        SaveData::bound(*so);
        int32_t storedSound = SaveData::readSwitch(*so, "soundNg");
        pushNg = SaveData::readSwitch(*so, "pushNg");
        so->set("pushNg", pushNg);
        so->flush();
        startSoundSwitch(storedSound);
    }

    _tables = std::make_unique<Tables>(textMasta);
    gameServices_.reset(new Services{
        services_.scheduler, services_.library, *_tables, *_bitmapMasta, *this, pf.random, *this, g,
        so.get(), pf.http.get(), pf.browser.get(), &pf.pictureWarmup, pf.pictureDecoder.get(),
        &adSlots_, pf.shareSheets.get(), &shareLinks_});
    makeAdSlots();

    makeOwnAppList();

    // Defaults of the missing game keys; not flushed here.
    if (so) SaveData::writeDefaults(*so);

    playJikanHandler_ = services_.scheduler.addFrameHandler([this] { play_jikan(); });
    // Every press and move ends its way up the display at the stage, also those on nothing:
    // each one restarts the idle count.
    if (st) {
        pressListener_ =
            st->on(engine::EventType::Press, [this](engine::InputEvent&) { onPress(); });
        moveListener_ = st->on(engine::EventType::Move, [this](engine::InputEvent&) { onMove(); });
        listenedStage_ = st;
    }

    toTitle();
}

void Main::onPress() {
    houchiCnter = 0;
}

void Main::onMove() {
    houchiCnter = 0;
}

void Main::play_jikan() {
    ++frmCnt;
    if (frmCnt > 24) {
        ++timerCnt;
        frmCnt = 0;
    }
    idleCount();
}

void Main::toTitle() {
    switchScene(false);
}

void Main::toGame() {
    switchScene(true);
}

void Main::switchScene(bool toGameScene) {
    // Towards the game pending notifications are cleared, and the share-movie address is
    // asked for until one has arrived; nothing waits for it.
    if (toGameScene) {
        resetLocalPush();
        if (myMovie && myMovie->movie_url.empty() && appServer_)
            myMovie->_get_movie_url(*appServer_);
    }
    if (engine::Stage* st = stage()) fps = static_cast<int>(st->frameRate);
    sceneDel();

    std::shared_ptr<TopScene> scene;
    if (toGameScene) {
        gameScene = services_.library.createWith<GameScene>("GameScene", *this);
        scene = gameScene;
    } else {
        titleScene = services_.library.createWith<TitleScene>("TitleScene", *this);
        scene = titleScene;
    }
    if (!scene) return;  // GameApp makes sure at start-up that both layouts exist
    scene->name = toGameScene ? "GameScene" : "TitleScene";
    addChild(scene);

    toLoading();
    preparing_ = scene;
    startLoadingWindow();
    scene->prepare(services());
    if (!services_.scheduler.hasFrameHandler(gateHandler_))
        gateHandler_ = services_.scheduler.addFrameHandler([this] { loadingGate(); });
}

void Main::sceneDel() {
    std::shared_ptr<TopScene> old;
    if (titleScene) old = std::move(titleScene);
    if (gameScene) old = std::move(gameScene);
    titleScene.reset();
    gameScene.reset();
    if (old) {
        old->_remove();
        old->removeFromParent();
    }
    preparing_.reset();
    seStop();
    // Closed without their callbacks: the banners they held back come back here.
    if (closeOverlays() && !interstitialShowing()) ad_active_all();
}

void Main::toLoading() {
    if (loading) {
        if (loading->parent() != this) addChild(loading);
        raiseToTop(loading.get());
        loading->x = 320;
        loading->y = 480;
        loading->visible = true;
        loading->gotoAndPlay(1);
    }
    if (ad_fotter) ad_fotter->_stop();
    if (ad_header) ad_header->_stop();
    setMainSound(98);
}

void Main::startLoadingWindow() {
    fpsCnt = 0;
    fpsCheckTime = getTimer();
}

void Main::loadingGate() {
    ++fpsCnt;
    if (fpsCnt < fps / 2.0 * 0.7) return;
    if (getTimer() - fpsCheckTime <= kFastWindowMillis) {
        fpsRetryCnt = 0;
        ++INIT_STEP;
        if (preparing_ && preparing_->runInitStep(INIT_STEP)) {
            startLoadingWindow();
            return;
        }
        endLoading();
        return;
    }
    startLoadingWindow();
    if (++fpsRetryCnt > kSlowWindowsBeforeLowQuality) {
        if (engine::Stage* st = stage()) st->quality = "low";
        fpsRetryCnt = 0;
    }
}

void Main::endLoading() {
    if (loading) {
        loading->visible = false;
        loading->x = -3000;
        loading->y = -3000;
        loading->stop();
    }
    INIT_STEP = 0;
    services_.scheduler.removeFrameHandler(gateHandler_);
    gateHandler_ = 0;
    _sceneStart();
}

void Main::reportInstall() {
    engine::Platform& pf = services_.platform;
    if (!so || !pf.http || !appServer_ || SaveData::readInt(*so, "install") != 0) return;
    const int os = pf.device.manufacturer.find("iOS") != std::string::npos ? 1 : 2;
    MyDB::_install(*pf.http, *appServer_, so, os);
}

const std::string& Main::movieUrl() const {
    static const std::string none;
    return myMovie ? myMovie->movie_url : none;
}

void Main::_sceneStart() {
    std::shared_ptr<TopScene> scene = std::move(preparing_);
    preparing_.reset();
    if (!scene) return;
    // The full-screen ad shows at the first title since launch or since a long absence.
    if (scene == titleScene && infoDialogFlg == 0 && ad_zengamen) ad_zengamen->_start();
    // The install report goes out at every title start until one has gone through.
    if (scene == titleScene) reportInstall();
    ++infoDialogFlg;
    scene->_start();
}
