// The business day's frame: the loop, the clock, fast mode, the quota, the skip and the
// force-out, the banners and the day end.
#include <algorithm>
#include <cstdio>

#include "src/frontdesk/Arrivals.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/HeaderMC.h"
#include "src/frontdesk/PoliceRaid.h"
#include "src/frontdesk/ResultMC.h"
#include "src/frontdesk/Vender.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"

// docs/frame.md, "The business day's frame", gives this order.
void FrontScene::onFrame() {
    eachPart([](DayPart& p) { p.floorFrame(); });
    if (isHeld()) return;
    eachPart([](DayPart& p) { p.beforeClock(); });
    timeCheck();
    if (_header) _header->showDay(TIMESTR, tobrelKigyouArray.size(), MAX_LEND_NUM);
    // The arrivals, then the phone: from 24:00 a ringing phone goes silent, before that the
    // ring's time-out and the call check.
    eachPart([](DayPart& p) { p.activeFrame(); });
}

void FrontScene::timeCheck() {
    ++secCnt;
    if (secCnt > (KSK_MODE == HIGH_SPEED ? 5 : 10)) {
        secCnt = 0;
        if (HOUR < END_HOUR) {
            if (++MINUTE >= 60) {
                MINUTE = 0;
                ++HOUR;
            }
        }
        if (HOUR >= END_HOUR) {
            setClockText();
            bool endOk = !arrivals_->anyoneVisible();
            if (forceTw && forceTw->isPlaying())
                endOk = false;
            else if (arrivals_->anyoneVisible())
                forceOut();
            if (endOk && _startFlg) _end();
        }
    }
    setClockText();
}

void FrontScene::setClockText() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d", HOUR, MINUTE);
    TIMESTR = buf;
}

void FrontScene::setKskMode(int mode) {
    KSK_MODE = mode == HIGH_SPEED ? HIGH_SPEED : DEFAULT_SPEED;
    if (ksk_btn) ksk_btn->gotoAndStop(KSK_MODE == HIGH_SPEED ? 2 : 1);
    arrivals_->setFast(KSK_MODE == HIGH_SPEED);
}

bool FrontScene::hasNoOpenings() const {
    const std::vector<OrderEntry>& stock = state->orderList;
    return std::none_of(stock.begin(), stock.end(),
                        [](const OrderEntry& e) { return e.openings > 0; });
}

bool FrontScene::canTobrel() {
    bool full = tobrelKigyouArray.size() >= MAX_LEND_NUM;
    if (!full && !hasNoOpenings()) return true;
    if (skip_btn && !skip_btn->visible) {
        services->sound.normaSE();
        skip_btn->visible = true;
        skip_btn->gotoAndPlay(1);
        if (normaCompMC) normaCompMC->visible = full;
    }
    if (tutorial_pop) check_tutorial("dayEnd");
    return false;
}

void FrontScene::zero_pop_start() {
    icon_stop();
    if (!zero_pop) return;
    zero_pop->x = 0;
    zero_pop->y = 0;
    zero_pop->visible = true;
    zero_pop->gotoAndPlay(1);
}

void FrontScene::pushSkip() {
    if (canTobrel() || !_startFlg) return;
    HOUR = END_HOUR;
    MINUTE = 0;
    forceOut();
    icon_stop();
}

void FrontScene::forceOut() {
    if (forceFlg || !blackMC) return;
    forceFlg = true;
    engine::TweenManager& tw = services->scheduler.tweens();
    blackMC->x = 320;
    blackMC->y = 480;
    blackMC->alpha = 0;
    blackMC->visible = true;
    auto in = tw.tween(blackMC, FORCE_FADE_SECONDS);
    in->fromTo(engine::Prop::Alpha, 0, 1);
    auto out = tw.tween(blackMC, FORCE_FADE_SECONDS);
    out->fromTo(engine::Prop::Alpha, 1, 0);
    forceTw = tw.serial({in, tw.call([this] { hideFloor(); }), out});
    forceTw->onComplete([this] {
        blackMC->visible = false;
        blackMC->x = OFF_SCREEN_X;
    });
    forceTw->play();
}

void FrontScene::hideFloor() {
    arrivals_->hideFigures();  // they stay in their lists: nothing runs the queue any more
    if (skip_btn) skip_btn->visible = false;
    if (ksk_btn) ksk_btn->visible = false;
}

void FrontScene::_end() {
    PoliceRaid* police = part<PoliceRaid>();
    if (_startFlg) {
        if (police) police->police_search();
        header_reload();  // the header's last texts show the closing time
    }
    _startFlg = false;
    if (isZeroPopShowing()) zero_pop->visible = false;
    // Coins still lying count, at each call: those kicked out while the police walk in too.
    if (auto* machine = part<Vender>()) machine->_endCheck();
    // The counter is free, at each call: after a raid the officer has taken it since.
    eachPart([](DayPart& p) { p.dayEnded(); });
    services->sound.seStop();  // the phone went idle with its part's dayEnded
    if (police && police->policeStandbyFlg && !arrestFlg) {
        arrestFlg = true;        // first: the raid may end the day from inside (no dialog)
        police->police_start();  // its dialog's end calls _end again
        return;
    }
    setKskMode(DEFAULT_SPEED);
    services->sound.setMainSound(98);
    services->sound.endSE();
    if (_efMC) {
        _efMC->x = 0;
        _efMC->y = 0;
        _efMC->visible = true;
        _efMC->call_endMC([this] { notify_finish_endMC(); });
    }
    icon_stop();
    dayResult = state->resultCalc(tobrelKigyouArray, arrestFlg);
    // Before the reward and the coins go to the money: the screen shows them apart.
    if (_rsMC) _rsMC->setResult(state->chukai, battleBonus, coin_val, dayResult);
    for (double* extra : {&battleBonus, &coin_val}) {
        if (*extra == 0) continue;
        state->addEarnings(*extra);
        *extra = 0;
        state->_save();
    }
    coinsPaid_ = true;
}

void FrontScene::notify_finish_startMC() {
    bool can = canTobrel();
    if (!can && hasNoOpenings()) zero_pop_start();
    if (can && !isTutorialShowing()) icon_start(false);
}

void FrontScene::notify_finish_endMC() {
    if (!_rsMC) {  // no result screen in the layout: straight back to the office
        toOffice();
        return;
    }
    // Its next-day button calls toOffice.
    _rsMC->x = 0;
    _rsMC->y = 0;
    _rsMC->visible = true;
    _rsMC->animation_start();
}

void FrontScene::header_reload(bool forcebly) {
    if (!_header) return;
    if (_startFlg && !forcebly && state) {
        _header->showState(*state);
        _header->showDay(TIMESTR, tobrelKigyouArray.size(), MAX_LEND_NUM);
    }
    _header->showBoost(boostLv, _startFlg);
}
