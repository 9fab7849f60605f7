/*
 * Runs the day's company calls as a queue of pairs and a phone with three states. dayStarted fills
 * the queue; activeFrame first ages a ring under way, then looks whether the next one is due. A
 * ring normally ends in tap_phone, which takes the first pair and opens the dialog, or in
 * phone_timeup, which drops that pair and adds risk. The dialog reports back through the callbacks
 * handed over in wired, and phone_end lets the day go on. wired has to come first, because
 * dayStarted and activeFrame dereference scene_.
 */
#include "src/frontdesk/PhoneDesk.h"

#include "engine/platform/Log.h"
#include "src/common/MyUtil.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/Service_pop.h"
#include "src/frontdesk/Tel_pop.h"
#include "src/game/GameState.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/Tables.h"

void PhoneDesk::wired(FrontScene& scene) {
    scene_ = &scene;
    telpop = scene.findAs<Tel_pop>("telpop");
    if (!telpop) engine::log::warning() << "FrontScene: the layout has no telpop";
    if (telpop) {
        // The callbacks hold plain pointers to this object and the scene, so both must outlive any
        // call the dialog makes through them.
        TelOwner owner;
        owner.state = scene.state;
        owner.services = scene.services;
        owner.dayMusic = FrontScene::stageSoundNo;
        owner.getGumbleReward = [this](int k) { return getGumbleReward(k); };
        owner.onSuceedGumbling = [this](int k) { onSuceedGumbling(k); };
        owner.phone_end = [this] { phone_end(); };
        owner.draw = [this](int lowest, int highest) { return drawn(lowest, highest); };
        owner.check_tutorial = [&scene](const std::string& topic, std::function<void()> end) {
            return scene.check_tutorial(topic, std::move(end));
        };
        owner.call_tutorial = [&scene](const std::string& topic) { scene.call_tutorial(topic); };
        telpop->_init(std::move(owner));
    }
    if (scene.phoneMC) {
        subs_.listen(scene.phoneMC, engine::EventType::Release,
                     [this](engine::InputEvent& e) { tap_phone(e); });
        // The clip's last frame of the hang-up calls this by name.
        scene.phoneMC->method("phoneMC_animationEnd", [this] { phoneMC_animationEnd(); });
    }
    setPhoneStatus(IDLE);
}

void PhoneDesk::dayStarted() {
    if (telpop) telpop->park();
    setPhoneStatus(IDLE);
    // The first ring of a day has this fixed minute; tel_check draws the later ones.
    TEL_MIN = FIRST_TEL_MIN;
    p_cnt = 0;
    timeupCheckFlg = false;
    PHONE_TUTORIALMODE = false;
    isTelling = false;
    _setSenshuTEL(scene_->senshuData);
}

void PhoneDesk::activeFrame() {
    if (scene_->HOUR >= FrontScene::END_HOUR) {
        // Nobody may answer now: the ring stops without a penalty and the call stays queued.
        if (PHONE_STATUS == RINGING) setPhoneStatus(IDLE);
        timeupCheckFlg = false;
        return;
    }
    // The time-out runs before the call check, so the frame in which a ring starts is not counted:
    // p_cnt is 1 on the next active frame.
    phone_timeupLoop();
    tel_check();
}

void PhoneDesk::resumed() {
    if (PHONE_STATUS == RINGING) scene_->services->sound.phoneSE();
}

void PhoneDesk::dayEnded() {
    setPhoneStatus(IDLE);
    timeupCheckFlg = false;
}

void PhoneDesk::removed() {
    subs_.reset();
    // The handler set in wired captures this object, and the clip could still reach its last frame
    // later, so an empty one takes its place.
    if (scene_->phoneMC) scene_->phoneMC->method("phoneMC_animationEnd", [] {});  // we go
    if (telpop) telpop->_remove();
}

int PhoneDesk::drawn(int lowest, int highest) const {
    return draw ? draw(lowest, highest)
                : MyUtil::xGetRandom(scene_->services->random, lowest, highest);
}

bool PhoneDesk::servicing() const {
    return scene_->service_pop && scene_->service_pop->isServicing();
}

// --- the day's calls ---

int PhoneDesk::callChance(bool genreSuits, bool vitalityMet, bool mentalMet) {
    // The chance runs from 10 to 60: a suitable genre with only the vitality met gives 10 + 30 +
    // 10 = 50, so a draw of 50 still calls and 51 does not.
    return 10 + (genreSuits ? 30 : 0) + (vitalityMet ? 10 : 0) + (mentalMet ? 10 : 0);
}

void PhoneDesk::_setSenshuTEL(const engine::Value& senshuData) {
    // The queue is emptied before the data is looked at, so a value that is no list means a day
    // without calls. Short entries and pairs with a 0 are skipped without using up a draw.
    tel_yoyakuArray.clear();
    engine::Value::ListPtr placements = senshuData.asList();
    if (!placements) return;
    for (const engine::Value& entry : *placements) {
        engine::Value::ListPtr pair = entry.asList();
        if (!pair || pair->size() < 2) continue;
        const int seeker = (*pair)[0].toInt();
        const int company = (*pair)[1].toInt();
        if (seeker == 0 || company == 0) continue;
        SeekerFit fit = scene_->state->getFit(seeker, company);
        if (drawn(1, 100) <= callChance(fit.genre, fit.vitality, fit.mental))
            tel_yoyakuArray.push_back({seeker, company});
    }
}

// --- ringing ---

void PhoneDesk::tel_check() {
    if (tel_yoyakuArray.empty()) return;
    if (TEL_MIN < 0) TEL_MIN = drawn(5, 55);
    // The minutes must be equal, so a drawn minute that has already gone by waits until MINUTE
    // comes round to it again. While a dialog is open, TEL_MIN is kept rather than used up.
    if (scene_->MINUTE == TEL_MIN && !isTelling) {
        TEL_MIN = -1;
        phone_call();
    }
}

void PhoneDesk::phone_call() {
    // The phone topic shows once; its ring then waits for an answer without a time-out.
    if (!scene_->check_tutorial("phone", [this] { phone_tuto_end(); })) {
        PHONE_TUTORIALMODE = true;
        scene_->_pause();
    }
    if (PHONE_STATUS == RINGING) return;  // one call at a time: this minute is used up
    // The pair stays at the front of the queue while it rings; only an answer or a time-out
    // removes it.
    setPhoneStatus(RINGING);
    p_cnt = 0;
    timeupCheckFlg = true;
}

void PhoneDesk::phone_timeupLoop() {
    if (!timeupCheckFlg) return;
    ++p_cnt;
    // Frames are still counted in tutorial mode, but they cannot end the ring. Otherwise a count
    // of 139 goes on ringing and 140 hangs up.
    if (PHONE_TUTORIALMODE) return;
    if (p_cnt < PHONE_LIVE_TIME) return;
    p_cnt = 0;
    timeupCheckFlg = false;
    phone_timeup();
}

void PhoneDesk::phone_timeup() {
    // HUNG_UP lets the clip play its closing part; phoneMC_animationEnd then makes the phone idle.
    // The risk added below feeds PoliceRaid::raidChance, where going from 35 to 45 points lifts
    // the chance from 0 to 4 percent.
    setPhoneStatus(HUNG_UP);
    if (!tel_yoyakuArray.empty()) tel_yoyakuArray.erase(tel_yoyakuArray.begin());
    GameState& state = *scene_->state;
    state.setRiskPoint(state.risk_point() + MISSED_CALL_RISK);
}

// The one place that matches the clip and the ring sound to the state. It copes with a missing
// scene, clip or services, and the status is stored in any case.
void PhoneDesk::setPhoneStatus(int status) {
    PHONE_STATUS = status;
    engine::Clip* phone = scene_ ? scene_->phoneMC.get() : nullptr;
    MainSound* sound = scene_ && scene_->services ? &scene_->services->sound : nullptr;
    if (status == RINGING) {
        if (phone) {
            phone->visible = true;
            phone->gotoAndStop(1);
            if (auto ring = phone->findAs<engine::Clip>("_in")) {
                ring->visible = true;
                ring->play();
            }
        }
        if (sound) sound->phoneSE();
        // Leaving here keeps the seStop at the end, meant for the other two states, from cutting
        // off the ring just started.
        return;
    }
    if (status == HUNG_UP) {
        if (phone) phone->gotoAndPlay("closeFrame");
    } else if (phone) {
        phone->gotoAndStop(1);
        phone->visible = false;
    }
    if (sound) sound->seStop();
}

void PhoneDesk::phoneMC_animationEnd() {
    if (PHONE_STATUS == HUNG_UP) setPhoneStatus(IDLE);  // unless a new ring has begun
}

void PhoneDesk::phone_tuto_end() {
    scene_->tutorial_end();
    if (!servicing()) scene_->_moveStart();  // which rings again
}

// --- answering ---

void PhoneDesk::tap_phone(const engine::InputEvent& e) {
    if (!e.tap || PHONE_STATUS != RINGING) return;
    PHONE_TUTORIALMODE = false;
    setPhoneStatus(IDLE);
    timeupCheckFlg = false;
    MainSound& sound = scene_->services->sound;
    // The ring is silenced before gachaSE; a stop after it could cut off the pick-up sound as
    // well.
    sound.seStop();
    scene_->icon_stop();
    sound.gachaSE();
    if (tel_yoyakuArray.empty()) return;  // nothing left to answer for
    // The pair is copied out because erasing the front shifts the vector and would leave a
    // reference pointing at the next call.
    std::array<int, 2> call = tel_yoyakuArray.front();
    tel_yoyakuArray.erase(tel_yoyakuArray.begin());
    if (!telpop) {
        engine::log::warning() << "FrontScene: no call dialog; the call of company " << call[1]
                               << " is lost";
        return;
    }
    telpop->open();
    telpop->_start(call[0], call[1]);
    if (!telpop->isCalling()) {  // a dialog that did not open must not hold the day
        engine::log::warning() << "FrontScene: the call dialog did not open";
        telpop->park();
        return;
    }
    // Set only once the dialog is known to be calling: holdsDay returns this flag, and phone_end,
    // which clears it, is the dialog's to call.
    isTelling = true;
    scene_->_pause();
}

void PhoneDesk::phone_end() {
    // Cleared first, so that holdsDay already answers false when _moveStart runs. With the service
    // dialog still up, the scene is left paused.
    isTelling = false;
    scene_->services->sound.setMainSound(FrontScene::stageSoundNo);
    if (!servicing()) {
        scene_->_moveStart();
        scene_->icon_start(false);
    }
}

// --- the reward ---

int64_t PhoneDesk::gumbleReward(int64_t fee, int multiplier) {
    if (fee <= 0 || multiplier <= 0) return 0;
    // fee x multiplier x 2.5, up to whole thousands: in integers, fee x multiplier x 5 / 2000.
    const int64_t thousands = (fee * multiplier * 5 + 1999) / 2000;
    return thousands * 1000;
}

int64_t PhoneDesk::getGumbleReward(int kigyouNo) const {
    return gumbleReward(scene_->services->tables.getHoushu(kigyouNo),
                        Tables::getBoostBairitsu(scene_->boostLv));
}

void PhoneDesk::onSuceedGumbling(int kigyouNo) {
    // Added to the day's bonus and not to the money, so a raid can still forfeit it:
    // PoliceRaid::police_start sets battleBonus to 0.
    scene_->battleBonus += static_cast<double>(getGumbleReward(kigyouNo));
}
