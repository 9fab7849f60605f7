/*
 * Builds the front desk from its layout, runs the start and the teardown of a day, and passes
 * events between the day parts, the ads and the tutorial overlay. The constructor finds the
 * layout's children, _init wires them and adds the parts, _start resets the day and sends
 * dayStarted, and _remove takes everything down. state and services are null until _init, so
 * _start must follow it. The icon ad depends on shared state: the zero_pop notice, a tutorial page
 * and adStopFlg together decide whether it starts now, later or not at all.
 */
#include "src/frontdesk/FrontScene.h"

#include "engine/platform/Log.h"
#include "src/common/PictureHolder.h"
#include "src/common/TapListener.h"
#include "src/common/TutorialOverlay.h"
#include "src/frontdesk/Arrivals.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/CounterDesk.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontAds.h"
#include "src/frontdesk/HeaderMC.h"
#include "src/frontdesk/PhoneDesk.h"
#include "src/frontdesk/Pitfall.h"
#include "src/frontdesk/PoliceRaid.h"
#include "src/frontdesk/ResultMC.h"
#include "src/frontdesk/Service_pop.h"
#include "src/frontdesk/TutorialDesk.h"
#include "src/frontdesk/Vender.h"
#include "src/services/BitMapMasta.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(FrontScene);

namespace {

// A missing or wrongly typed child gives a log line and null, not a failure, which is why the
// children are tested before use.
template <class T>
std::shared_ptr<T> need(const FrontScene& s, const std::string& path) {
    auto p = s.findAs<T>(path);
    if (!p) engine::log::warning() << "FrontScene: the layout has no " << path;
    return p;
}

}  // namespace

FrontScene::FrontScene(const engine::ClipContent& layout)
    : Clip(layout),
      counter_(std::make_shared<CounterDesk>()),
      arrivals_(std::make_shared<Arrivals>()) {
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
    // The layout counts chairs from 1 and the array from 0: isuMC_1 is isuMC[0] and isuMC_12 is
    // isuMC[11].
    for (int i = 0; i < CHAIR_NUM; ++i)
        isuMC[i] = need<engine::Clip>(*this, "isuMC_" + std::to_string(i + 1));

    if (_front) _front->setTouchable(false);
    if (zero_pop) zero_pop->stop();
    if (blackMC) blackMC->visible = false;
}

FrontScene::~FrontScene() {
    parts_.removeAll();  // the trap door's watch reports to the counter, which goes after
}

void FrontScene::_init(GameState& gameState, Services& s, GameLinks gameLinks) {
    state = &gameState;
    links = std::move(gameLinks);
    services = &s;

    // Edge controls follow the screen edges on taller screens.
    double extra = services->edgeShift();
    // The shift is added to the current positions, so a second _init would move these controls
    // again.
    if (_header) _header->y -= extra;
    for (auto& c : {ksk_btn, skip_btn, phoneMC})
        if (c) c->y += extra;

    // The header gets functions instead of values, so each time it asks it sees the current day
    // flag and the money with today's coins.
    if (_header)
        _header->_init(
            *state, [this] { return _startFlg; }, [this] { return shownMoney(); });
    if (_efMC) _efMC->_init(services->scheduler);
    // Parts hear each hook in the order they join, so moving these lines changes the order of the
    // day's steps.
    parts_.add(counter_);
    parts_.add(arrivals_);
    if (_rsMC) _rsMC->_init(*this);
    // The day parts after the counter and the arrivals: the police, the vending machine (also
    // the layout child venderMachine), the company calls and their dialog, the ads. The
    // tutorial joins at the end of _start.
    addPart(std::make_shared<PoliceRaid>());
    if (auto machine = need<Vender>(*this, "venderMachine")) addPart(machine);
    addPart(std::make_shared<PhoneDesk>());
    addPart(std::make_shared<FrontAds>());
    subs_.everyFrame(services->scheduler, [this] { onFrame(); });
    wireListeners();

    for (int i = 0; i < CHAIR_NUM; ++i) chairImg[i] = holdOnePicture(isuMC[i].get());
    // These are the numbers left out of USABLE_CHAIRS; the two lists must change together, or
    // figures would sit on hidden chairs.
    for (int n : {5, 6, 7, 11, 12})  // these chairs are never used
        if (isuMC[n - 1]) isuMC[n - 1]->visible = false;
    if (_autoDoor) _autoDoor->gotoAndStop(1);
    bgImg = holdOnePicture(_bg.get());
    counterImg = holdOnePicture(_counter.get());
}

void FrontScene::wireListeners() {
    auto listen = [this](const engine::DisplayPtr& target, engine::EventType type,
                         engine::InputListener fn) { subs_.listen(target, type, std::move(fn)); };
    listen(ksk_btn, engine::EventType::Release, [this](engine::InputEvent& e) {
        services->sound.clickSE();
        if (!e.tap) return;
        setKskMode(KSK_MODE == DEFAULT_SPEED ? HIGH_SPEED : DEFAULT_SPEED);
    });
    if (_header && _header->setting_btn) {
        listen(_header->setting_btn, engine::EventType::Release, [this](engine::InputEvent& e) {
            if (!e.tap || !_startFlg) return;
            services->sound.clickSE();
            // A day that is already paused is not paused again, so the parts do not hear paused()
            // twice.
            if (!pauseFlg) _pause();
            // Stopped before the push: a push that closes the panel starts it again.
            icon_stop();
            links.callPushSettingBtn();
        });
    }
    listen(findAs<Vender>("venderMachine"), engine::EventType::Release,
           [this](engine::InputEvent&) { _tapMachine(); });
    listen(zero_pop, engine::EventType::Release, [this](engine::InputEvent& e) {
        // The notice can be closed only when its animation has reached the last frame; earlier
        // taps are ignored.
        if (zero_pop->currentFrame() != zero_pop->totalFrames() || !e.tap) return;
        services->sound.clickSE();
        zero_pop->x = OFF_SCREEN_X;
        zero_pop->visible = false;
        icon_start(false);
    });
    listen(skip_btn, engine::EventType::Release,
           tapListener(services->sound, [this] { pushSkip(); }));
    listen(jisha_btn, engine::EventType::Click, tapListener(services->sound, [this] {
               if (auto* ads = part<FrontAds>()) ads->openOwnApps();
           }));
}

void FrontScene::_start(engine::Value yesterday) {
    _reset();
    _startFlg = true;
    services->sound.setMainSound(stageSoundNo);
    // Must come before setSkin, which picks the room's pictures by stageLv.
    stageLv = state->stageLv;
    boostLv = state->boostLv;
    header_reload();
    setSkin();
    // EffectClass leaves itself hidden and off screen when a banner ends, so it is brought back
    // here first.
    if (_efMC) {
        _efMC->x = 0;
        _efMC->y = 0;
        _efMC->visible = true;
        _efMC->call_startMC([this] { notify_finish_startMC(); });
    }
    icon_start(true);
    // Must be set before dayStarted goes out, because the phone draws the day's calls from it.
    senshuData = std::move(yesterday);
    // The answer is not needed here; the call is made so that an empty stock shows the skip button
    // from the start, after _reset has hidden it.
    canTobrel();
    // The parts start their day: the counter, the arrivals (the room's encounter list), the
    // phone (the day's calls drawn from senshuData), the ads' footer.
    eachPart([](DayPart& p) { p.dayStarted(); });
    // Last, so that nothing of the start above asks for a topic.
    if (!tutorial_pop && !state->check_tutorialEnd() && makeTutorial) {
        tutorial_pop = makeTutorial();
        // It joins after dayStarted has gone out, so it does not get that hook for this day.
        if (tutorial_pop) addPart(std::make_shared<TutorialDesk>(tutorial_pop));
    }
}

void FrontScene::_reset() {
    if (zero_pop) zero_pop->visible = false;
    if (_rsMC) _rsMC->park();
    // The call dialog and the phone go idle with the phone part's dayStarted.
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
    timeCheck();
    // The icon slot gets its place here, before _start asks for the icon to show.
    if (auto* ads = part<FrontAds>(); ads && _icon) ads->placeIcon(*_icon);
}

// Lists the same pictures that setSkin uses, with the trap door's after the three fixed ones. A
// picture added to setSkin belongs here too, or it will not be ready when the front desk shows.
std::vector<engine::PicturePtr> FrontScene::roomPictures(BitMapMasta& bm, int room) {
    std::vector<engine::PicturePtr> out = {bm.getHaikeiImg(room), bm.getFrontImg(room),
                                           bm.getChairImg(room)};
    if (BitMapMasta::PictureListPtr hole = Pitfall::skinOf(bm, room))
        out.insert(out.end(), hole->begin(), hole->end());
    return out;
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
        // Centres the chair on its holder: a picture of 60 by 80 is placed at -30, -40. Without a
        // picture the bitmap goes back to the origin.
        img->x = chair ? -chair->width / 2 : 0;
        img->y = chair ? -chair->height / 2 : 0;
    }
}

// Stops the banners before the parts go, which also drops their finish callback, so no banner can
// report to a scene half taken down. The frame loop and the listeners go last.
void FrontScene::_remove() {
    // The ads part stops the footer and the icon in its removed().
    if (_header) _header->_remove();
    if (_efMC) _efMC->_remove();
    if (_rsMC) _rsMC->_remove();
    _rsMC.reset();
    // The counter's dialog and trap door, the floor's figures, then the parts that joined later.
    parts_.removeAll();
    tutorial_pop.reset();  // let go of by its part: nothing may ask it for a topic any more
    icon_stop();
    if (forceTw) {
        // The completion step is cleared first, so a fade cut short here can no longer run it.
        forceTw->clearOnComplete();
        forceTw->stop();
        forceTw.reset();
    }
    subs_.reset();
}

// --- pause and resume ---

void FrontScene::_pause() {
    // Set before the parts are told, so a part that asks isHeld() in its paused() finds the day
    // held.
    pauseFlg = true;
    eachPart([](DayPart& p) { p.paused(); });
    // services is null before _init, and a pause may come that early.
    if (services) services->sound.seStop();
}

void FrontScene::_moveStart() {
    // Before the day starts this does nothing, so a pause made earlier stays in force.
    if (!_startFlg) return;
    pauseFlg = false;
    eachPart([](DayPart& p) { p.resumed(); });  // a ringing phone rings again
}

void FrontScene::close_setting() {
    _moveStart();
    // Brings back the icon that the settings button stopped, unless the zero_pop notice shows;
    // under a tutorial page it waits.
    icon_start(true);
}

// --- the day parts ---

void FrontScene::addPart(std::shared_ptr<DayPart> part) {
    parts_.add(std::move(part));
}

void FrontScene::removePart(const DayPart& part) {
    parts_.remove(part);
}

bool FrontScene::isHeld() const {
    // The reasons are independent: closing the settings clears pauseFlg, but the day stands still
    // until the last part holding it lets go.
    return !_startFlg || pauseFlg || parts_.anyHolds();
}

// --- the counter hand-over ---

void FrontScene::service_start(std::shared_ptr<Customer> tg) {
    counter_->service_start(std::move(tg));
}

void FrontScene::service_end(std::shared_ptr<Customer> tg, int selectNo, int response) {
    counter_->service_end(std::move(tg), selectNo, response);
}

void FrontScene::placed(const Customer* tg, int selectNo) {
    // selectNo is an index into the stock, not a company number: with three entries, 0 to 2 are
    // recorded, while -1 or 3 is only logged. The steps after the record run in either case.
    const std::vector<OrderEntry>& stock = state->orderList;
    if (!tg) {
        engine::log::warning() << "FrontScene: a placement without a seeker is not recorded";
    } else if (selectNo >= 0 && static_cast<size_t>(selectNo) < stock.size()) {
        tobrelKigyouArray.push_back({tg->getTableNo(), stock[selectNo].kigyouNo});
    } else {
        engine::log::warning() << "FrontScene: no stock entry " << selectNo << " to place seeker "
                               << tg->getTableNo();
    }
    // Asked after the record is added, so this placement counts. The notice opens only when the
    // openings have run out, not when the quota of five alone is met.
    if (!canTobrel() && hasNoOpenings()) zero_pop_start();
    // Comes after the notice may have opened, so that the icon stays away while it shows.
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
    // The footer stops as soon as leaving begins; the ads part's own stop comes only with _remove.
    if (auto* ads = part<FrontAds>()) ads->footerStop();
    links.callToOffice(true);
}

// endFunc is handed on only when a page opens, that is when this returns false. On true it is
// dropped without being called, so the caller must carry on by itself.
bool FrontScene::check_tutorial(const std::string& frameString, std::function<void()> endFunc) {
    if (!tutorial_pop) return true;
    bool read = tutorial_pop->wasReadTutorial(frameString);
    if (!read) {
        // Raised first, so the page is not covered by the scene's other children.
        if (auto v = tutorial_pop->view()) raiseToTop(v.get());
        tutorial_pop->_call(frameString, std::move(endFunc));
        // Only an ad that was running is noted in adStopFlg, so tutorial_end does not start one
        // that was off before the page.
        if (iconAdStarted()) {
            adStopFlg = true;
            icon_stop();
        }
    }
    return read;
}

void FrontScene::call_tutorial(const std::string& frameString) {
    if (tutorial_pop) tutorial_pop->_call(frameString, {});
}

void FrontScene::tutorial_end() {
    // The vender topic follows dayEnd directly. Returning here leaves adStopFlg set, so the icon
    // waits for the second page too; once vender counts as read, the next call goes on to restart
    // it.
    if (tutorial_pop && tutorial_pop->wasReadTutorial("dayEnd") &&
        !tutorial_pop->wasReadTutorial("vender")) {
        check_tutorial("vender");
        return;
    }
    if (adStopFlg) {
        adStopFlg = false;
        icon_start(false);
    }
}

bool FrontScene::isTutorialShowing() const {
    if (!tutorial_pop) return false;
    auto v = tutorial_pop->view();
    return v && v->visible;
}

// --- the icon ad ---

void FrontScene::icon_start(bool unlessZeroPop) {
    // This test comes first, so a request refused because of the notice is not remembered in
    // adStopFlg.
    if (unlessZeroPop && isZeroPopShowing()) return;
    // The ad would cover a page the player must read: it starts when the topics have closed.
    if (isTutorialShowing()) {
        // The request is kept, and tutorial_end carries it out even if no ad was running before
        // the page.
        adStopFlg = true;
        return;
    }
    if (auto* ads = part<FrontAds>()) ads->iconStart();
}

bool FrontScene::iconAdStarted() const {
    // The ads part is looked up at each call, so before _init adds it and after it is removed the
    // answer is false.
    auto* ads = part<FrontAds>();
    return ads && ads->iconStarted();
}

void FrontScene::icon_stop() {
    if (auto* ads = part<FrontAds>()) ads->iconStop();
}

bool FrontScene::isZeroPopShowing() const {
    return zero_pop && zero_pop->visible;
}
