/*
 * Runs the player's stay between two business days, joining the layout's buttons and dialogs to
 * the game state and leaving for the front desk through links. The constructor only looks up
 * children; _init must follow, because it sets the state and services that later calls use, then
 * _start begins a visit and _remove ends it. In a visit the cursor tween completes and opens the
 * window, whose timeline calls bring up the menu and the tutorial locks. A dialog that opens dims
 * the start button, and its closing callback restores it. A handler run each frame drives the
 * blinking icons and the money count-up.
 */
#include "src/game/OfficeScene.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "src/common/Ad.h"
#include "src/common/AdSlots.h"
#include "src/common/MyUtil.h"
#include "src/common/TapListener.h"
#include "src/game/Hensai_pop.h"
#include "src/game/Kaisou_pop.h"
#include "src/game/Kenkin_pop.h"
#include "src/game/Review_pop.h"
#include "src/game/Roulette.h"
#include "src/game/Senden_pop.h"
#include "src/game/Stock_pop.h"
#include "src/game/Warning_pop.h"
#include "src/services/MainSound.h"
#include "src/services/SaveData.h"
#include "src/services/Services.h"
#include "src/services/ShellCalls.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(OfficeScene);

namespace {
const char* const kMenuNames[4] = {"senden_btn", "hensai_btn", "kenkin_btn", "kaisou_btn"};

std::string yen(double v) {
    return MyUtil::converYenString(v) + "円";
}
}  // namespace

OfficeScene::OfficeScene(const engine::ClipContent& layout) : Clip(layout) {
    _header = findAs<engine::Clip>("_header");
    _window = findAs<engine::Clip>("_window");
    pcMenu = findAs<engine::Clip>("_window._in");
    _cursor = find("_cursor");
    openWindow_btn = find("openWindow_btn");
    list_btn = find("list_btn");
    eigyou_btn = find("eigyou_btn");
    sound_btn = findAs<engine::Clip>("sound_btn");
    junbi_icon = findAs<engine::Clip>("junbi_icon");
    if (!_header || !_window || !pcMenu || !eigyou_btn)
        engine::log::warning()
            << "OfficeScene: the layout lacks _header, _window._in or eigyou_btn";
    hensai_btn = menuButton("hensai_btn");
    kaisou_btn = menuButton("kaisou_btn");
    kenkin_btn = menuButton("kenkin_btn");
    senden_btn = menuButton("senden_btn");

    if (_header) {
        day_txt = _header->findAs<engine::TextField>("day_txt");
        debt_txt = _header->findAs<engine::TextField>("debt_txt");
        money_txt = _header->findAs<engine::TextField>("money_txt");
        gauge = _header->findAs<engine::Clip>("_gauge");
        masker = _header->find("_gauge._masker");
        hyokaIcon = _header->findAs<engine::Clip>("hyokaIcon");
        warnMC = _header->findAs<engine::Clip>("warnMC");
        flashMC = _header->findAs<engine::Clip>("flashMC");
        flash_txt = _header->findAs<engine::TextField>("flashMC._in.flash_txt");
        billEffect = _header->findAs<engine::Clip>("billEffect");
        setting_btn = _header->find("setting_btn");
    }
    kenkin_pop = find("_kp");
    stock_pop = find("_stp");

    // Parked on frame 1 until statusCheck finds a reason to let it blink.
    if (auto blink = menuIn(kSenden)) blink->gotoAndStop(1);
    // Both money effects stay hidden and stopped until payMoney or startCountUp shows them and
    // restarts them from frame 1.
    for (auto& fx : {billEffect, flashMC}) {
        if (!fx) continue;
        fx->stop();
        fx->visible = false;
    }

    // The timelines reach these methods by name, so the strings have to stay equal to the names
    // the layout calls.
    method("windowOpened", [this] { windowOpened(); });
    method("pcMenuOpened", [this] { pcMenuOpened(); });
    method("tutorial_end", [this] { tutorial_end(); });
}

OfficeScene::~OfficeScene() = default;

std::shared_ptr<engine::Clip> OfficeScene::menuButton(const char* name) const {
    // The buttons join the menu's timeline on later frames, so they may not be on stage yet.
    if (!pcMenu) return nullptr;
    return std::dynamic_pointer_cast<engine::Clip>(pcMenu->timelineChild(name));
}

std::shared_ptr<engine::Clip> OfficeScene::menuIn(Menu m) const {
    // Indexed by the Menu value, so the order here must follow the enum: advertise, repay, slush,
    // renovate.
    const std::shared_ptr<engine::Clip>* b[4] = {&senden_btn, &hensai_btn, &kenkin_btn,
                                                 &kaisou_btn};
    if (!*b[m]) return nullptr;
    return (*b[m])->findAs<engine::Clip>("_in");
}

void OfficeScene::listen(const engine::DisplayPtr& obj, engine::EventType type,
                         std::function<void(engine::InputEvent&)> fn) {
    subs_.listen(obj, type, std::move(fn));
}

// --- building and opening ---

void OfficeScene::_init(GameState& gameState, Services& s, GameLinks gameLinks) {
    state = &gameState;
    links = std::move(gameLinks);
    services = &s;
    so = services->so;
    subs_.keep(state->onChange([this] { header_reload(); }));

    // The shift is added to the current positions, so a second _init on the same object would move
    // both again. With an edge of 20 the start button goes down by 20 and the header up by 20.
    double edge = services->edgeShift();
    if (eigyou_btn) eigyou_btn->y += edge;
    if (_header) _header->y -= edge;

    // Each dialog is wired here and registered in dialogs_ under its layout name, in this
    // order: repayment, slush money, roulette, renovation, advertising, stock list, warning.
    // The menu buttons and the start button open them by name; _remove lets go of them all.
    if (auto call = findAs<Hensai_pop>("hensai_pop")) {
        RepaymentOwner owner;
        owner.state = state;
        owner.services = services;
        owner.edgeShift = edge;
        owner.payMoney = [this](double val) { payMoney(val); };
        owner.childClose = [this] { childClose(); };
        owner.playEnding = [this](bool canSkip) { links.callPlayEnding(canSkip); };
        call->_init(owner);
        // The repayment call and the roulette have open() called here before their _start; the
        // other entries call _start alone.
        dialogs_.add(
            "hensai_pop", call,
            [](Popup& p) {
                p.open();
                static_cast<Hensai_pop&>(p)._start();
            },
            [](Popup& p) { static_cast<Hensai_pop&>(p)._remove(); });
    }
    // One set of callbacks serves five dialogs: slush money, roulette, renovation, advertising and
    // the stock list. The lambdas hold a bare this, so they may only run while the office exists.
    AdvertOwner advert;
    advert.state = state;
    advert.services = services;
    advert.payMoney = [this](double price) { payMoney(price); };
    advert.check_tutorial = [this](const std::string& t, std::function<void()> endFunc) {
        return check_tutorial(t, std::move(endFunc));
    };
    // Closing the advertising dialog can lead into a tutorial topic first, so it has its own
    // callback beside the plain childClose.
    advert.sendenClose = [this] { sendenClose(); };
    advert.childClose = [this] { childClose(); };
    advert.openStockList = [this] { openDialog("_stp"); };
    if (auto kenkin = findAs<Kenkin_pop>("_kp")) {
        kenkin->_init(advert);
        dialogs_.add("_kp", kenkin, [](Popup& p) { static_cast<Kenkin_pop&>(p)._start(); });
    }
    if (auto roulette = findAs<Roulette>("roulette_pop")) {
        roulette->_init(advert);
        dialogs_.add(
            "roulette_pop", roulette,
            [this](Popup& p) {
                p.open();
                static_cast<Roulette&>(p)._start([this](int rank) { toFront(rank); });
            },
            [](Popup& p) { static_cast<Roulette&>(p)._remove(); });
    }
    if (auto shop = findAs<Kaisou_pop>("kaisou_pop")) {
        shop->_init(advert);
        dialogs_.add(
            "kaisou_pop", shop, [](Popup& p) { static_cast<Kaisou_pop&>(p)._start(); },
            [](Popup& p) { static_cast<Kaisou_pop&>(p)._remove(); });
    }
    if (auto senden = findAs<Senden_pop>("senden_pop")) {
        senden->_init(advert);
        dialogs_.add("senden_pop", senden, [](Popup& p) { static_cast<Senden_pop&>(p)._start(); });
    }
    // stock_pop was looked up as a plain display object. If it is not a Stock_pop the cast gives
    // null, nothing is registered, and openDialog("_stp") returns false.
    if (auto list = std::dynamic_pointer_cast<Stock_pop>(stock_pop)) {
        list->_init(advert);
        dialogs_.add("_stp", list, [](Popup& p) { static_cast<Stock_pop&>(p)._start(); });
    }
    warning_pop = findAs<Warning_pop>("warning_pop");
    if (warning_pop) {
        warning_pop->_init(*services);
        dialogs_.add("warning_pop", warning_pop, [this](Popup& p) {
            // Going on from the warning takes the same way as the start button, so a roulette that
            // is due still comes first.
            static_cast<Warning_pop&>(p)._start([this] { rouletteOrDay(); });
        });
    }

    resetPc();
    // The pointer drags the drawn cursor along, except while the opening tween is moving it. The
    // stage point is converted first because x and y are relative to the cursor's parent.
    listen(self(), engine::EventType::Move, [this](engine::InputEvent& e) {
        if (!_cursor || (cursorTw && cursorTw->isPlaying())) return;
        engine::Point p =
            _cursor->parent() ? _cursor->parent()->globalToLocal(e.stagePoint) : e.stagePoint;
        _cursor->x = p.x;
        _cursor->y = p.y;
    });
    listen(sound_btn, engine::EventType::Release, [this](engine::InputEvent& e) { pushSound(e); });
    // Each listener holds its own copy of m, and it sits on the button's inner _in clip rather
    // than on the button itself.
    for (Menu m : {kSenden, kHensai, kKenkin, kKaisou})
        listen(menuIn(m), engine::EventType::Release,
               [this, m](engine::InputEvent& e) { pushMenu(m, e); });
    listen(
        pcMenu ? pcMenu->find("close_btn") : nullptr, engine::EventType::Release,
        tapListener(
            services->sound, [this] { _window->gotoAndPlay("endFrame"); }, &MainSound::d_clickSE));
    listen(setting_btn, engine::EventType::Release,
           tapListener(services->sound, [this] { links.callPushSettingBtn(); }));
    listen(openWindow_btn, engine::EventType::Release,
           tapListener(
               services->sound,
               [this] {
                   _window->visible = true;
                   _window->gotoAndPlay(1);
               },
               &MainSound::d_clickSE));
    listen(eigyou_btn, engine::EventType::Release,
           [this](engine::InputEvent& e) { pushEigyou(e); });
    listen(list_btn, engine::EventType::Release, [this](engine::InputEvent& e) {
        if (!e.tap || !menuOpen()) return;
        services->sound.clickSE();
        // Dimmed only when a dialog really opened: without one, no closing callback would come to
        // brighten the button again.
        if (openDialog("_stp")) setDimmed(eigyou_btn, true);
    });

    if (_cursor) {
        // Prepared here but played by _start. Its completion opens the PC window without a tap.
        cursorTw = services->scheduler.tweens().tween(_cursor, 0.2, engine::ease::linear);
        cursorTw->bezier({90, 455}, {50, 450}, {50, 425});
        subs_.onComplete(cursorTw, [this] { openPc(); });
    }

    subs_.everyFrame(services->scheduler, [this] { onFrame(); });
    resetPc();
}

void OfficeScene::resetPc() {
    // The rewind to frame 1 matters, because windowOpened starts the menu only from there.
    if (pcMenu) pcMenu->gotoAndStop(1);
    for (auto& b : {hensai_btn, kaisou_btn, kenkin_btn, senden_btn})
        if (b) b->gotoAndStop(1);
    if (_window) {
        _window->gotoAndStop(1);
        _window->visible = false;
    }
}

void OfficeScene::_start(bool fromFront) {
    if (services->ads && services->ads->ad_fotter) services->ads->ad_fotter->_start();
    services->sound.setMainSound(2);
    if (cursorTw) cursorTw->play();

    // A span at or below zero makes the roulette due and is stored as 0, so -1 becomes 0 with the
    // flag set, while 2 is left alone with the flag cleared. rouletteOrDay reads the flag later.
    if (state->rouletteSpan <= 0) {
        state->rouletteSpan = 0;
        rouletteFlg = true;
    } else {
        rouletteFlg = false;
    }

    offerReview();

    // An overlay is made only while the tutorial is unfinished, none exists yet and a factory was
    // supplied. The factory may return null; from then on a null tutorial_pop means that nothing
    // is locked and each topic counts as read.
    if (!state->check_tutorialEnd() && !tutorial_pop && makeTutorial) {
        tutorial_pop = makeTutorial();
        if (tutorial_pop) {
            tutorial_pop->_init(*services);
            if (auto v = tutorial_pop->view()) {
                addChild(v);
                // The hidden state is also a signal: statusCheck and tutorial_end take an
                // invisible view to mean that no topic is showing.
                v->visible = false;
                v->x = 3000;
            }
        }
    }

    // Frame 1 stands for soundNg 0 and frame 2 for any other value; pushSound uses the same rule.
    if (sound_btn) sound_btn->gotoAndStop(services->sound.soundNg == 0 ? 1 : 2);

    // Must be set before header_reload below, which leaves the money text alone while the flag is
    // on. Otherwise the final sum would overwrite the starting value of the count-up.
    fromFrontFlg = fromFront;
    if (fromFrontFlg) startCountUp();

    if (state->days() > 1) check_tutorial("secondDay");
    header_reload();
}

void OfficeScene::_remove() {
    subs_.reset();
    if (cursorTw) {
        // The completion handler goes before the tween is stopped, so that openPc cannot run
        // during removal.
        cursorTw->clearOnComplete();
        if (cursorTw->isPlaying()) cursorTw->stop();
    }
    // A dialog with more to stop than its subscriptions (the roulette, the renovation shop's
    // carousel, the repayment call) registers its _remove with the table.
    dialogs_.removeAll();
    if (review_pop) review_pop->_remove();
    // Letting go of the pointer also lets the next _start build a new overlay, as it does so only
    // when none is held.
    review_pop.reset();
    // A topic still showing ends with the office: neither its callback nor tutorial_end runs.
    if (tutorial_pop) tutorial_pop->_remove();
    tutorial_pop.reset();
}

void OfficeScene::offerReview() {
    // From day 4 on, once the footer banner has shown a good page in this run, until the
    // player has answered; once per visit.
    if (review_pop || !so || !services->shell.sinsaCheck() || state->days() < 4) return;
    if (SaveData::readInt(*so, "reviewFlg") != 0) return;
    // From here on review_pop is set, which is what keeps a second offer from being made until
    // _remove clears it.
    review_pop = services->library.createAs<Review_pop>("Review_pop");
    if (!review_pop) return;
    review_pop->name = "review_pop";
    review_pop->_init(*services, [this] { services->shell._review(); });
    // Goes in just below the topmost child: with 12 children the index is 11. The lower bound of 0
    // covers an office without children.
    addChildAt(review_pop, std::max(0, numChildren() - 1));
    review_pop->_start();
}

// --- the PC ---

void OfficeScene::openPc() {
    services->sound.d_clickSE();
    if (!_window) return;
    _window->visible = true;
    _window->gotoAndPlay(1);
}

void OfficeScene::windowOpened() {
    // A menu that has already left frame 1 is not started again, so reopening the window does not
    // replay its entrance by this route.
    if (pcMenu && pcMenu->currentFrame() == 1) pcMenu->play();
}

void OfficeScene::pcMenuOpened() {
    // The locks are worked out before the greeting is requested, so the buttons already have their
    // tutorial state when the topic appears.
    tutorialChecker();
    check_tutorial("hello");
}

bool OfficeScene::menuOpen() const {
    return pcMenu && pcMenu->currentFrame() == pcMenu->totalFrames();
}

// --- the header ---

void OfficeScene::header_reload() {
    if (!state) return;
    ++headerDraws_;
    if (day_txt) day_txt->text = std::to_string(state->days());
    if (debt_txt) debt_txt->text = yen(state->paid());
    // During the count-up countUpStep owns this text. A state change in the meantime redraws the
    // rest of the header only.
    if (money_txt && !fromFrontFlg) money_txt->text = yen(state->money());
    risk_point = state->risk_point();
    // The mask covers the share of the gauge that the risk has reached: at half of RISK_MAX it is
    // half as wide as the gauge.
    if (gauge && masker) masker->setWidth(gauge->width() * risk_point / GameState::RISK_MAX);
    int lv = state->getRiskLv();
    if (hyokaIcon) hyokaIcon->gotoAndStop(lv);
    if (warnMC) {
        // The warning runs from risk level 4 upwards and is both hidden and stopped below it.
        warnMC->visible = lv >= 4;
        if (lv >= 4)
            warnMC->play();
        else
            warnMC->stop();
    }
}

void OfficeScene::payMoney(double val) {
    state->addMoney(-val);
    services->sound.hensai2SE();
    if (billEffect) {
        // Restarting from frame 1 lets a second payment replay the bills even while the first
        // effect is still running.
        billEffect->visible = true;
        billEffect->gotoAndPlay(1);
    }
}

// --- per frame ---

void OfficeScene::onFrame() {
    statusCheck();
    if (fromFrontFlg) countUpStep();
}

void OfficeScene::statusCheck() {
    // The icon moves only while the window rests on its last frame; on any other frame it is
    // rewound, so it starts afresh each time.
    if (junbi_icon && _window) {
        if (_window->currentFrame() == _window->totalFrames())
            junbi_icon->play();
        else
            junbi_icon->gotoAndStop(1);
    }
    if (auto blink = menuIn(kSenden)) {
        // The advertising button blinks on day 1 while an overlay exists, no topic covers the
        // screen and nothing has been ordered yet.
        bool on = tutorial_pop && state->days() <= 1 && tutorial_pop->view() &&
                  !tutorial_pop->view()->visible && state->orderList.empty();
        if (on)
            blink->play();
        else
            blink->gotoAndStop(1);
    }
}

void OfficeScene::startCountUp() {
    double before = state->BEFORE_HAVE_MONEY;
    if (money_txt) {
        money_txt->text = yen(before);
        // Hidden so that the flash plays first; countUpStep shows it again near the end of the
        // flash.
        money_txt->visible = false;
    }
    newGetVal = state->money() - before;
    OLD_VALUE = before;
    // Rounding up makes the roll reach an unchanged target within 24 steps. Going from 10000 to
    // 12500 gives 2500 / 24 = 104.17, so the step is 105: 23 steps reach 12415 and the 24th passes
    // the target. A gain of zero or less leaves nothing to roll, and countUpStep ends on its first
    // run.
    roll_FrNum = static_cast<int64_t>(std::ceil(newGetVal / 24));
    if (flash_txt) flash_txt->text = "+" + yen(newGetVal);
    if (flashMC) {
        flashMC->visible = true;
        flashMC->gotoAndPlay(1);
    }
}

void OfficeScene::countUpStep() {
    // The number starts to climb in the last ten frames of the flash: with 60 frames, from frame
    // 51. Without a flash clip it climbs at once.
    if (!flashMC || flashMC->currentFrame() > flashMC->totalFrames() - 10) {
        if (money_txt) money_txt->visible = true;
        OLD_VALUE += static_cast<double>(roll_FrNum);
    }
    // The target is read every frame: money spent meanwhile is counted in.
    double target = state->money();
    if (OLD_VALUE < target) {
        if (money_txt) money_txt->text = MyUtil::converFixYenString(OLD_VALUE) + "円";
        return;
    }
    // The last step may overshoot, so the exact target is written: a roll that arrived at 12520
    // ends as 12500. Clearing the flag stops the per-frame step and gives the text back to
    // header_reload.
    OLD_VALUE = target;
    fromFrontFlg = false;
    if (money_txt) {
        // A day that earned nothing ends before the flash lets the text show: show it anyway.
        money_txt->visible = true;
        money_txt->text = yen(target);
    }
}

// --- buttons ---

bool OfficeScene::statusOpen(Menu m) const {
    // tutorialStatus is empty until tutorialChecker first runs, and until then each button counts
    // as open.
    return static_cast<size_t>(m) >= tutorialStatus.size() || tutorialStatus[m] != 0;
}

void OfficeScene::setDimmed(const engine::DisplayPtr& obj, bool dim) {
    if (obj) obj->colorTransform = dim ? dimmedColor : normalColor;
}

bool OfficeScene::openDialog(const std::string& name) {
    return dialogs_.open(name);
}

void OfficeScene::pushMenu(Menu m, engine::InputEvent& e) {
    if (!e.tap) return;
    // Advertising answers before the menu has finished its entrance; the other three wait for its
    // last frame.
    if (m != kSenden && !menuOpen()) return;
    if (!statusOpen(m)) return;
    services->sound.d_clickSE();
    // Layout names in Menu order, matching the keys registered in _init.
    static const char* const dialogs[4] = {"senden_pop", "hensai_pop", "_kp", "kaisou_pop"};
    if (openDialog(dialogs[m])) setDimmed(eigyou_btn, true);
}

void OfficeScene::pushSound(engine::InputEvent& e) {
    if (!e.tap) return;
    services->sound.soundNg = services->sound.soundNg == 0 ? 1 : 0;
    if (sound_btn) sound_btn->gotoAndStop(services->sound.soundNg == 0 ? 1 : 2);
    // The flag changes first, then soundSet runs, and the click is requested last, under the new
    // setting.
    services->sound.soundSet();
    services->sound.clickSE();
}

void OfficeScene::pushEigyou(engine::InputEvent& e) {
    if (!e.tap) return;
    if (!tuto_eigyoOkFlg) return;
    if (state->days() <= 1) {
        // On day 1 a player who cannot pay the amount getSendenLowCost(0) gives gets 30000 instead
        // of starting the day. The money is added whether or not the topic had been read, and the
        // tap ends here.
        if (state->money() < static_cast<double>(services->tables.getSendenLowCost(0))) {
            check_tutorial("lostMoney");
            state->addMoney(30000);
            return;
        }
        // Day 1 cannot start without an order. From day 2 an empty list passes this point and
        // meets the warning below.
        if (state->orderList.empty()) {
            services->sound.cancelSE();
            return;
        }
    }
    services->sound.d_clickSE();
    bool anyOpening = false;
    for (const OrderEntry& o : std::vector<OrderEntry>(state->orderList))
        if (o.openings > 0) anyOpening = true;
    // An empty list and a list whose orders all have 0 openings both lead to the warning; openings
    // of 0 and 2 go straight on. If the warning is not registered, the day starts without it.
    if (!anyOpening) {
        if (!openDialog("warning_pop")) rouletteOrDay();
        return;
    }
    rouletteOrDay();
}

void OfficeScene::rouletteOrDay() {
    // The roulette, when due, places itself at (0, 0) and ends in toFront with the rank won.
    if (rouletteFlg && openDialog("roulette_pop")) return;
    toFront(0);
}

void OfficeScene::toFront(int boostRank) {
    links.callToFront(boostRank);
}

// --- dialogs closing ---

void OfficeScene::childClose() {
    // While the tutorial still blocks the start button, closing a dialog leaves it dimmed.
    if (tuto_eigyoOkFlg) setDimmed(eigyou_btn, false);
}

void OfficeScene::sendenClose() {
    // With orders placed, an unread "trush" topic takes over and trushClose finishes the closing
    // afterwards. With no orders, the topic already read or no overlay, childClose runs at once.
    if (!state->orderList.empty() && !check_tutorial("trush", [this] { trushClose(); })) return;
    childClose();
}

void OfficeScene::trushClose() {
    // Comes first because it refreshes tuto_eigyoOkFlg, which childClose then reads.
    tutorial_end();
    childClose();
}

// --- the tutorial host ---

bool OfficeScene::check_tutorial(const std::string& frameString, std::function<void()> endFunc) {
    // endFunc is not run when the result is true; the caller carries on by itself, as sendenClose
    // does.
    if (!tutorial_pop) return true;
    bool read = tutorial_pop->wasReadTutorial(frameString);
    if (!read) {
        // The overlay is brought above the dialogs before the topic is shown, since it can be
        // called while one of them is open.
        if (auto v = tutorial_pop->view()) raiseToTop(v.get());
        tutorial_pop->_call(frameString, std::move(endFunc));
    }
    return read;
}

void OfficeScene::tutorialChecker() {
    tutorialStatus = {0, 0, 0, 0};
    auto openAll = [this] { tutorialStatus = {1, 1, 1, 1}; };
    // Sets look and permission together, so the button is never bright while pushEigyou refuses
    // it, at least at this point.
    auto eigyouOk = [this](bool ok) {
        setDimmed(eigyou_btn, !ok);
        tuto_eigyoOkFlg = ok;
    };
    if (!tutorial_pop) {
        eigyouOk(true);
        openAll();
        return;
    }
    // A first answer only: the last branch below can still open the start button before "end" is
    // read.
    eigyouOk(tutorial_pop->wasReadTutorial("end"));
    auto dimPictures = [this](bool dim) {
        for (Menu m : {kKenkin, kHensai, kKaisou})
            if (auto in = menuIn(m)) setDimmed(in->find("_img"), dim);
    };
    dimPictures(true);
    tutorialStatus = {1, 0, 0, 0};
    // Until "senden" has been read and day 2 has come, advertising stays the only open menu entry
    // and the other pictures stay dimmed.
    if (!tutorial_pop->wasReadTutorial("senden") || state->days() <= 1) return;
    if (tutorial_pop->wasReadTutorial("secondDay")) {
        openAll();
        dimPictures(false);
        return;
    }
    // Reached from day 2 with "senden" read but "secondDay" not: all buttons work, though the
    // three pictures remain dimmed until a later check.
    eigyouOk(true);
    openAll();
}

void OfficeScene::tutorial_end() {
    tutorialChecker();
    if (!tutorial_pop) return;
    // The closing topic needs all three of these read first, in whatever order that happened.
    if (!tutorial_pop->wasReadTutorial("senden") || !tutorial_pop->wasReadTutorial("trush") ||
        !tutorial_pop->wasReadTutorial("stock"))
        return;
    auto v = tutorial_pop->view();
    // Asked for only when no other topic is on the screen. Once "end" counts as read, a later call
    // passes this test and refreshes the locks below.
    if (!tutorial_pop->wasReadTutorial("end") && v && !v->visible) {
        check_tutorial("end");
        return;
    }
    tutorialChecker();
}
