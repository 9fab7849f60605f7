#include "src/frontdesk/FrontScene.h"

#include "engine/platform/Log.h"
#include "src/common/TapListener.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/HeaderMC.h"
#include "src/frontdesk/Pitfall.h"
#include "src/frontdesk/PitfallDrop.h"
#include "src/frontdesk/ResultMC.h"
#include "src/frontdesk/Service_pop.h"
#include "src/shell/Main.h"
#include "src/shell/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(FrontScene);

namespace {

template <class T>
std::shared_ptr<T> need(const FrontScene& s, const std::string& path) {
    auto p = s.findAs<T>(path);
    if (!p) engine::log::warning() << "FrontScene: the layout has no " << path;
    return p;
}

// Empties a holder and puts one empty, untouchable picture in it.
std::shared_ptr<engine::Bitmap> emptyPicture(engine::Clip* holder) {
    auto img = std::make_shared<engine::Bitmap>();
    img->setTouchable(false);
    if (holder) {
        holder->removeAllChildren();
        holder->addChild(img);
    }
    return img;
}

}  // namespace

FrontScene::FrontScene(const engine::ClipContent& layout) : Clip(layout) {
    _header = need<HeaderMC>(*this, "_header");
    _efMC = need<EffectClass>(*this, "_efMC");
    _bg = need<engine::Clip>(*this, "_bg");
    _front = need<engine::Clip>(*this, "_front");
    _counter = need<engine::Clip>(*this, "_front._counter");
    _staff = need<engine::Clip>(*this, "_staff");
    _icon = need<engine::Clip>(*this, "_icon");
    ksk_btn = need<engine::Clip>(*this, "ksk_btn");
    skip_btn = need<engine::Clip>(*this, "skip_btn");
    normaCompMC = need<engine::Clip>(*this, "skip_btn.normaCompMC");
    zero_pop = need<engine::Clip>(*this, "zero_pop");
    jisha_btn = need<engine::Clip>(*this, "jisha_btn");
    phoneMC = need<engine::Clip>(*this, "phoneMC");
    _autoDoor = need<AutoDoor>(*this, "_autoDoor");
    service_pop = need<Service_pop>(*this, "service_pop");
    _hole = need<Pitfall>(*this, "_hole");
    _rsMC = need<ResultMC>(*this, "_rsMC");
    blackMC = need<engine::DisplayObject>(*this, "blackMC");
    doorHitArea = need<engine::DisplayObject>(*this, "doorHitArea");
    for (int i = 0; i < CHAIR_NUM; ++i)
        isuMC[i] = need<engine::Clip>(*this, "isuMC_" + std::to_string(i + 1));
    for (const auto& chair : isuMC)
        if (chair) chairHolders_.push_back(chair);

    routes = std::make_unique<Routes>(*this);
    if (_front) _front->setTouchable(false);
    if (zero_pop) zero_pop->stop();
    if (blackMC) blackMC->visible = false;
}

FrontScene::~FrontScene() {
    if (_hole) _hole->_remove();  // its watch reports to drop_, which goes first
    removeFigures(true);
}

void FrontScene::_init(GameState& gameState, Main& m, GameLinks gameLinks) {
    state = &gameState;
    links = std::move(gameLinks);
    main = &m;
    services = &m.services();

    // Edge controls follow the screen edges on taller screens.
    double extra = main->edgeShift();
    if (_header) _header->y -= extra;
    for (auto& c : {ksk_btn, skip_btn, phoneMC})
        if (c) c->y += extra;

    if (_header) _header->_init(*state, [this] { return _startFlg; });
    if (_efMC) _efMC->_init(services->scheduler);
    if (service_pop)
        service_pop->_init({state, main, [this] { return boostLv; },
                            [this](std::shared_ptr<Customer> tg, int i, int r) {
                                service_end(std::move(tg), i, r);
                            }});
    if (_rsMC) _rsMC->_init(*this);
    if (_hole) {
        // The counter stays busy from a refusal until the door has closed again.
        drop_ = std::make_unique<PitfallDrop>(*_hole, _staff, *services,
                                              [this] { FRONT_STATUS = notBUSY; });
        _hole->_init(*drop_, *services);
    }
    // SEAM: Tel_pop and Vender get _init(this) with their pieces.
    subs_.everyFrame(services->scheduler, [this] { onFrame(); });
    wireListeners();

    for (int i = 0; i < CHAIR_NUM; ++i) chairImg[i] = emptyPicture(isuMC[i].get());
    for (int n : {5, 6, 7, 11, 12})  // these chairs are never used
        if (isuMC[n - 1]) isuMC[n - 1]->visible = false;
    if (_autoDoor) _autoDoor->gotoAndStop(1);
    FRONT_STATUS = notBUSY;
    setPhoneStatus(0);
    bgImg = emptyPicture(_bg.get());
    counterImg = emptyPicture(_counter.get());
}

void FrontScene::wireListeners() {
    auto listen = [this](const engine::DisplayPtr& target, engine::EventType type,
                         engine::InputListener fn) { subs_.listen(target, type, std::move(fn)); };
    listen(ksk_btn, engine::EventType::Release, [this](engine::InputEvent& e) {
        services->sound.clickSE();
        if (!e.tap) return;
        setKskMode(KSK_MODE == DEFAULT_SPEED ? HIGH_SPEED : DEFAULT_SPEED);
    });
    // SEAM: phoneMC's release answers the call (tap_phone) with the company calls.
    if (_header && _header->setting_btn) {
        listen(_header->setting_btn, engine::EventType::Release, [this](engine::InputEvent& e) {
            if (!e.tap || !_startFlg) return;
            services->sound.clickSE();
            if (!pauseFlg) _pause();
            links.callPushSettingBtn();
            icon_stop();
        });
    }
    // SEAM: venderMachine's release drops a coin with the vending machine.
    listen(zero_pop, engine::EventType::Release, [this](engine::InputEvent& e) {
        if (zero_pop->currentFrame() != zero_pop->totalFrames() || !e.tap) return;
        services->sound.clickSE();
        zero_pop->x = OFF_SCREEN_X;
        zero_pop->visible = false;
        icon_start(false);
    });
    listen(skip_btn, engine::EventType::Release, tapListener(*main, [this] { pushSkip(); }));
    listen(jisha_btn, engine::EventType::Click, tapListener(*main, [] {
               // SEAM: Main.call_appJisha_start opens the own-app list with the ads.
           }));
}

void FrontScene::_start(engine::Value yesterday) {
    _reset();
    _startFlg = true;
    services->sound.setMainSound(stageSoundNo);
    stageLv = state->stageLv;
    boostLv = state->boostLv;
    header_reload();
    encountTable = services ? services->tables.getEncount(stageLv) : std::vector<int>{};
    if (encountTable.empty())
        engine::log::warning() << "FrontScene: room " << stageLv
                               << " has no seekers; nobody will come in";
    setSkin();
    if (_efMC) {
        _efMC->x = 0;
        _efMC->y = 0;
        _efMC->visible = true;
        _efMC->call_startMC([this] { notify_finish_startMC(); });
    }
    icon_start(true);
    // SEAM: Main.ad_fotter._start() with the ad slots.
    senshuData = std::move(yesterday);
    // SEAM: _setSenshuTEL draws the day's calls from senshuData with the company calls.
    canTobrel();
    // SEAM: a Tutorial_pop is made here while the state's check_tutorialEnd() is false.
}

void FrontScene::_reset() {
    if (zero_pop) zero_pop->visible = false;
    for (Popup* pop : std::initializer_list<Popup*>{_rsMC.get(), service_pop.get()})
        if (pop) pop->park();
    // SEAM: telpop goes off screen and hides with the company calls.
    setPhoneStatus(0);
    if (skip_btn) {
        skip_btn->visible = false;
        skip_btn->gotoAndStop(1);
    }
    if (_header && _header->stampMC) {
        _header->stampMC->gotoAndStop(1);
        _header->stampMC->visible = false;
    }
    if (ksk_btn) ksk_btn->visible = true;
    tobrelKigyouArray.clear();
    HOUR = MORNING;
    MINUTE = 0;
    battleBonus = 0;
    coin_val = 0;
    forceFlg = false;
    if (blackMC) {
        blackMC->visible = false;
        blackMC->x = OFF_SCREEN_X;
    }
    setKskMode(DEFAULT_SPEED);
    c_itr = 0;
    frCnt = 0;
    removeFigures(false);
    timeCheck();
    // SEAM: Main.ad_icon80_1 is placed over _icon with an 80 s reload with the ad slots.
}

void FrontScene::setSkin() {
    BitMapMasta& bm = services->bitmaps;
    if (_hole) _hole->setSkin(stageLv);
    if (bgImg) bgImg->picture = bm.getHaikeiImg(stageLv);
    if (counterImg) counterImg->picture = bm.getFrontImg(stageLv);
    engine::PicturePtr chair = bm.getChairImg(stageLv);
    for (auto& img : chairImg) {
        if (!img) continue;
        img->picture = chair;
        img->x = chair ? -chair->width / 2 : 0;
        img->y = chair ? -chair->height / 2 : 0;
    }
}

void FrontScene::setPhoneStatus(int status) {
    PHONE_STATUS = status;
    if (status == 0) {
        if (phoneMC) {
            phoneMC->gotoAndStop(1);
            phoneMC->visible = false;
        }
        if (main) services->sound.seStop();
    }
    // SEAM: ringing (1) and hung up (2) come with the company calls.
}

void FrontScene::_remove() {
    // SEAM: Main.ad_fotter._stop() with the ad slots.
    if (_header) _header->_remove();
    if (_efMC) _efMC->_remove();
    if (service_pop) service_pop->_remove();
    if (_rsMC) _rsMC->_remove();
    _rsMC.reset();
    if (_hole) _hole->_remove();
    // SEAM: _remove of Tel_pop and Vender with their pieces.
    icon_stop();
    removeFigures(true);
    if (forceTw) {
        forceTw->clearOnComplete();
        forceTw->stop();
        forceTw.reset();
    }
    subs_.reset();
}

// --- pause and resume ---

void FrontScene::_pause() {
    pauseFlg = true;
    for (auto& c : cusArray)
        if (c->isMoving()) c->_pause();
    if (main) services->sound.seStop();
}

void FrontScene::_moveStart() {
    if (!_startFlg) return;
    pauseFlg = false;
    for (auto& c : cusArray)
        if (!c->isMoving()) c->_start();
    if (PHONE_STATUS == 1) services->sound.phoneSE();
}

void FrontScene::close_setting() {
    _moveStart();
    icon_start(true);
}

// --- the counter hand-over ---

void FrontScene::service_start(std::shared_ptr<Customer> tg) {
    if (!tg) return;
    _pause();
    engine::Value::ListPtr met = state->char_kaihou;
    const int tableNo = tg->getTableNo();
    if (met && tableNo >= 0 && static_cast<size_t>(tableNo) < met->size()) {
        if ((*met)[tableNo].toInt() == 0) (*met)[tableNo] = engine::Value(1);
    } else {
        engine::log::warning() << "FrontScene: seeker " << tableNo << " is not in char_kaihou";
    }
    icon_stop();
    serviceCustomer = tg;
    if (service_pop) {
        service_pop->visible = true;
        service_pop->_start(tg);
    }
    // A dialog that did not open would hold the day for ever.
    if (!service_pop || !service_pop->isServicing()) serviceUnavailable(*tg);
}

void FrontScene::serviceUnavailable(Customer& tg) {
    engine::log::warning() << "FrontScene: no counter dialog; seeker " << tg.getTableNo()
                           << " leaves";
    if (service_pop) service_pop->visible = false;
    serviceCustomer.reset();
    _moveStart();
    FRONT_STATUS = notBUSY;
    gotoExit(tg);
    icon_start(true);
}

void FrontScene::service_end(std::shared_ptr<Customer> tg, int selectNo, int response) {
    _moveStart();
    if (service_pop) service_pop->visible = false;
    serviceCustomer.reset();
    if (selectNo < 0) {
        if (tg && drop_) {
            drop_->fall_start(tg);  // the counter is free once the door has closed
        } else {
            FRONT_STATUS = notBUSY;
            if (tg) gotoExit(*tg);
        }
        icon_start(true);
        return;
    }
    if (tg) {
        tg->emotion(response + 1);
        gotoExit(*tg);
    }
    const std::vector<OrderEntry>& stock = state->orderList;
    if (!tg) {
        engine::log::warning() << "FrontScene: a placement without a seeker is not recorded";
    } else if (static_cast<size_t>(selectNo) < stock.size()) {
        tobrelKigyouArray.push_back({tg->getTableNo(), stock[selectNo].kigyouNo});
    } else {
        engine::log::warning() << "FrontScene: no stock entry " << selectNo << " to place seeker "
                               << tg->getTableNo();
    }
    FRONT_STATUS = notBUSY;
    if (!canTobrel() && hasNoOpenings()) zero_pop_start();
    icon_start(true);
    if (tobrelKigyouArray.size() >= MAX_LEND_NUM && _header && _header->stampMC) {
        _header->stampMC->visible = true;
        _header->stampMC->gotoAndPlay(1);
    }
    header_reload();
}

// --- the result screen and the tutorial host ---

void FrontScene::toOffice() {
    if (leavingFlg_) return;  // a second tap during the fade-out
    leavingFlg_ = true;
    // SEAM: Main.ad_fotter._stop() with the ad slots.
    links.callToOffice(true);
}

bool FrontScene::check_tutorial(const std::string& frameString, std::function<void()> endFunc) {
    // SEAM: with a Tutorial_pop, an unread topic is shown (its _call(frameString, endFunc)),
    // the icon ad stopped and remembered in adStopFlg, and false answered.
    (void)frameString;
    (void)endFunc;
    return true;
}

void FrontScene::tutorial_end() {
    // SEAM: "vender" follows "dayEnd" with the tutorial overlay.
    if (adStopFlg) {
        adStopFlg = false;
        icon_start(false);
    }
}

bool FrontScene::isTutorialShowing() const {
    return false;  // SEAM: the overlay exists and is visible, with Tutorial_pop
}

// --- the icon ad ---

void FrontScene::icon_start(bool unlessZeroPop) {
    if (unlessZeroPop && isZeroPopShowing()) return;
    // SEAM: nothing while Main.ad_450_375 is started; else Main.ad_icon80_1._start() unless
    // it is started, with the ad slots.
}

void FrontScene::icon_stop() {
    // SEAM: Main.ad_icon80_1._stop() if it is started, with the ad slots.
}

bool FrontScene::isZeroPopShowing() const {
    return zero_pop && zero_pop->visible;
}
