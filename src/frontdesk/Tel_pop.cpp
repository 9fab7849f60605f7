/*
 * Runs one phone call as a chain of steps: calling_ guards the call, fade_ names the curtain move
 * in progress, and two stored callbacks hold what the duel wants done in the dark and once the
 * light is back. _init has to come before _start, which does nothing until the dialog is attached.
 * A call is either refused or fades into the duel, which hands control back through
 * battleEndFadeOut. Each fade's completion triggers the next step, and a release on the curtain
 * jumps to the same result at once. Refusal, loss and the finished thank-you talk all go through
 * _end.
 */
#include "src/frontdesk/Tel_pop.h"

#include <utility>

#include "engine/anim/Scheduler.h"
#include "engine/platform/Log.h"
#include "src/common/MyUtil.h"
#include "src/frontdesk/DuelScreen.h"
#include "src/frontdesk/KigyoTalkBox.h"
#include "src/game/GameState.h"
#include "src/services/BitMapMasta.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(Tel_pop);

namespace {

// Empties a holder and puts one empty picture in it.
std::shared_ptr<engine::Bitmap> holderPicture(engine::Container* holder) {
    auto img = std::make_shared<engine::Bitmap>();
    if (holder) {
        holder->removeAllChildren();
        holder->addChild(img);
    }
    return img;
}

}  // namespace

Tel_pop::Tel_pop(const engine::ClipContent& layout) : Popup(layout) {
    _tb = findAs<KigyoTalkBox>("_tb");
    talkBox = _tb;
    yobidasu_btn = find("yobidasu_btn");
    deny_btn = find("deny_btn");
    tenkanMC = find("tenkanMC");
    highlow_pop = find("highlow_pop");
    targetContainer = findAs<engine::Container>("targetBox._container");
    kigyoContainer = findAs<engine::Container>("kigyouBox._kigyoContainer");
    hosyu_tmp = findAs<engine::TextField>("hosyu_tmp");
    hosyu_txt = findAs<engine::TextField>("hosyu_txt");
    if (!_tb || !yobidasu_btn || !deny_btn || !tenkanMC || !targetContainer || !kigyoContainer ||
        !hosyu_tmp || !hosyu_txt)
        engine::log::warning() << "Tel_pop: the layout lacks a child the call needs";
    // The duel screen placed in the layout, once it is one; until then a placeholder.
    duel_ = dynamic_cast<DuelScreen*>(highlow_pop.get());
    curtainOff();
}

Tel_pop::~Tel_pop() {
    // The fade's completion callback captures this, so it is cleared before the dialog goes away.
    stopFade();
}

void Tel_pop::_init(TelOwner owner) {
    owner_ = std::move(owner);
    if (!owner_.state || !owner_.services) {
        engine::log::warning() << "Tel_pop: _init without a game";
        return;
    }
    attach(*owner_.services);
    // On a taller screen the buttons follow the bottom edge and the talk box a third of it.
    const DeviceGeometry& screen = services().geometry;
    // The offsets are added to the current positions, so a second _init would move everything
    // again. With 120 units of extra height the buttons go down 60 and the talk box 40.
    const double extra = screen.displaynHeight - screen.stageHeight;
    for (auto& b : {yobidasu_btn, deny_btn})
        if (b) b->y += extra / 2;
    if (_tb) _tb->y += extra / 3;

    onTap(
        deny_btn, [this] { refuse(); }, nullptr);
    onTap(
        yobidasu_btn, [this] { callIn(); }, nullptr);
    onRelease(tenkanMC, [this] { skipCurtain(); });
    // The thank-you talk takes releases anywhere on the dialog, the curtain's included, so a
    // release that skips the last fade is also the first one the talk lets go by.
    subscriptions().listen(self(), engine::EventType::Release,
                           [this](engine::InputEvent& e) { thanksTap(e); });
    if (_tb)
        onTap(
            _tb->tw_btn, [this] { _tw(); }, nullptr);
    photoImg_ = holderPicture(targetContainer.get());
    phoneImg_ = holderPicture(kigyoContainer.get());
    // The constructor may already have found the duel, but it cannot be wired before attach.
    // Clearing the flag makes the call below wire that same pointer now.
    duelWired_ = false;
    setDuelScreen(duel_);
}

void Tel_pop::setDuelScreen(DuelScreen* duel) {
    // Only a different duel needs wiring again; passing the current one twice does not repeat its
    // _init. Before attach the pointer is just stored, and _init wires it later.
    if (duel != duel_) duelWired_ = false;
    duel_ = duel;
    if (duel_ && attached() && !duelWired_) {
        duelWired_ = true;
        duel_->_init(*this, services());
    }
}

void Tel_pop::_start(int seeker, int company) {
    if (!attached()) return;
    // A new call starts from a clean state: a fade or thank-you talk left from the previous call
    // is stopped, and its stored steps are dropped, so none of them can act on the new seeker and
    // company.
    stopFade();
    curtainOff();
    stopThanks();
    calling_ = true;
    enemyNo = seeker;
    kigyouNo = company;
    afterStep_ = nullptr;
    darkStep_ = nullptr;
    // The call-in button needs the card duel in highlow_pop (a layout without it only refuses).
    showButtons(duel_ != nullptr, true);

    Services& s = services();
    const Tables& t = s.tables;
    if (photoImg_) place(*photoImg_, s.bitmaps.getPhotoImg(t.getSkinNo(seeker)));
    const int genre = t.getMatchPersonal(company);
    const int event = owner_.draw ? owner_.draw(1, 5) : MyUtil::xGetRandom(s.random, 1, 5);
    eventOf(genre, event);
    if (talkBox) {
        talkBox->inputNameBox(t.getKigyouName(company));
        talkBox->inputTalk(eventMasta.take(t.getNameMasta(seeker)));
    }
    // The amount is asked for once and kept, so the figure shown here and the one in the thank-you
    // line agree. Without a callback it is 0.
    reward_ = owner_.getGumbleReward ? owner_.getGumbleReward(company) : 0;
    if (hosyu_txt)
        hosyu_txt->text = MyUtil::replaceFirst(hosyu_tmp ? hosyu_tmp->text : "", "MMMM",
                                               MyUtil::converYenString(double(reward_)));
}

void Tel_pop::eventOf(int genre, int event) {
    const Tables& t = services().tables;
    std::string rank;
    std::vector<std::string> lines;
    // Genres 1 and 2 have tables of their own, and every other value falls to the third set. The
    // picture name and the lines are read with the same event number, so they belong together.
    if (genre == 1) {
        rank = t.getMentalEventImgMasta(event);
        lines = t.getMentalEventMasta(event);
    } else if (genre == 2) {
        rank = t.getVitalEventImgMasta(event);
        lines = t.getVitalEventMasta(event);
    } else {
        rank = t.getBlackEventImgMasta(event);
        lines = t.getBlackEventMasta(event);
    }
    eventMasta = EventLines(std::move(lines));
    if (phoneImg_) place(*phoneImg_, services().bitmaps.getTelephoneImg(genre, rank));
}

void Tel_pop::place(engine::Bitmap& img, engine::PicturePtr pic) {
    // Centres the picture on its holder's origin: one of 200 by 300 is put at (-100, -150). A null
    // picture leaves the bitmap empty at the origin.
    img.picture = pic;
    img.x = pic ? -pic->width / 2 : 0;
    img.y = pic ? -pic->height / 2 : 0;
}

void Tel_pop::showButtons(bool callIn, bool deny) {
    if (yobidasu_btn) yobidasu_btn->visible = callIn;
    if (deny_btn) deny_btn->visible = deny;
}

// --- refusing and calling in ---

void Tel_pop::refuse() {
    // Once the curtain is moving the choice has been made, so a late tap on either button is
    // ignored.
    if (!calling_ || fade_ != Fade::None) return;
    services().sound.clickSE();
    showButtons(false, false);
    _end();
}

void Tel_pop::callIn() {
    if (!calling_ || fade_ != Fade::None || !duel_) return;
    services().sound.clickSE();
    showButtons(false, false);
    fadeCurtain(Fade::CallInDark, 0, 1, CALL_IN_SECONDS, engine::ease::cubicInOut,
                [this] { callInDark(); });
}

void Tel_pop::callInDark() {
    // The duel is set up while the screen is fully black, so the change is not seen. Play begins
    // only in callInLifted, after the second fade, about 4 seconds after the tap.
    if (duel_) duel_->_start(enemyNo);
    fadeCurtain(Fade::CallInLift, 1, 0, CALL_IN_SECONDS, engine::ease::cubicIn,
                [this] { callInLifted(); });
}

void Tel_pop::callInLifted() {
    curtainOff();
    if (duel_) duel_->duel_start();
}

// --- after the duel ---

void Tel_pop::battleEndFadeOut(std::function<void()> afterStep, std::function<void()> darkStep) {
    if (!calling_ || fade_ != Fade::None) return;  // one fade per duel
    afterStep_ = std::move(afterStep);
    darkStep_ = std::move(darkStep);
    fadeCurtain(Fade::AfterDark, 0, 1, AFTER_DUEL_SECONDS, engine::ease::cubicInOut,
                [this] { afterDark(); });
}

void Tel_pop::afterDark() {
    if (duel_) duel_->_end();
    // The lift starts before the dark step runs because that step may end the call, as after_lose
    // does. _end can then stop the lift; started afterwards, it would run on a closed call and
    // fire its completion.
    fadeCurtain(Fade::AfterLift, 1, 0, AFTER_DUEL_SECONDS, engine::ease::cubicInOut,
                [this] { afterLifted(); });
    showButtons(false, false);
    runDark();
}

void Tel_pop::afterLifted() {
    runAfter();
    curtainOff();
}

void Tel_pop::runDark() {
    // The member is emptied before the step runs. The step may call _end, which clears both
    // members, and the function being executed must not be destroyed under itself; it also cannot
    // run a second time.
    if (auto step = std::exchange(darkStep_, nullptr)) step();
}

void Tel_pop::runAfter() {
    if (auto step = std::exchange(afterStep_, nullptr)) step();
}

bool Tel_pop::check_tutorial(const std::string& topic, std::function<void()> endFunc) {
    return !owner_.check_tutorial || owner_.check_tutorial(topic, std::move(endFunc));
}

void Tel_pop::call_tutorial(const std::string& topic) {
    if (owner_.call_tutorial) owner_.call_tutorial(topic);
}

void Tel_pop::after_lose() {
    // The pointer is copied first because _end calls phone_end, and that outside code may lead to
    // _remove, which empties owner_.
    GameState* state = owner_.state;
    _end();
    if (state) state->setRiskPoint(state->risk_point() + 5);
}

void Tel_pop::after_win_standby() {
    if (!talkBox) return;
    const Tables& t = services().tables;
    talkBox->inputNameBox(t.getKigyouName(kigyouNo));
    talkBox->inputTalk(eventMasta.take(t.getNameMasta(enemyNo)));
}

void Tel_pop::after_win() {
    if (!calling_) return;
    // The reward is credited here, before any tap, so it does not depend on the player finishing
    // the thank-you talk.
    if (owner_.onSuceedGumbling) owner_.onSuceedGumbling(kigyouNo);
    services().sound.setMainSound(owner_.dayMusic);
    // Removes a frame counter that might still be running; two of them would advance delayCnt
    // twice per frame and halve the wait.
    stopThanks();
    AFTER_STEP = 0;
    delayCnt = 0;
    delayFlg = false;
    thanksOn_ = true;
    thanksFrameId_ = subscriptions().everyFrame(services().scheduler, [this] { ++delayCnt; });
}

void Tel_pop::thanksTap(const engine::InputEvent& e) {
    if (!thanksOn_) return;
    // A release on the visible share button belongs to _tw and must not move the talk forward.
    if (talkBox && talkBox->tw_btn && talkBox->tw_btn->visible &&
        talkBox->tw_btn->hitTestPoint(e.stagePoint))
        return;
    if (!delayFlg) {  // the release that came with the reward, or the curtain's skip
        delayFlg = true;
        return;
    }
    // The count runs from after_win and is not restarted by the release let go by. With releases
    // at frames 5, 20 and 30, the first is let go by, the second is too early, and the third shows
    // the reward line and restarts the count. The next one at 28 or more ends the call.
    if (delayCnt < THANKS_GAP_FRAMES) return;
    delayCnt = 0;
    if (AFTER_STEP == 0) {
        AFTER_STEP = 1;
        services().sound.clickSE();
        services().sound.hensaiSE();
        if (talkBox)
            talkBox->inputTalk("谢礼金" + MyUtil::converYenString(double(reward_)) + "円收取了");
        return;
    }
    stopThanks();
    _end();
}

void Tel_pop::stopThanks() {
    thanksOn_ = false;
    if (thanksFrameId_) subscriptions().stopFrame(thanksFrameId_);
    thanksFrameId_ = 0;
}

// --- the curtain ---

void Tel_pop::fadeCurtain(Fade fade, double from, double to, double seconds, engine::Easing easing,
                          std::function<void()> done) {
    stopFade();
    if (!tenkanMC) {  // no curtain to fade: the step comes at once
        done();
        return;
    }
    fade_ = fade;
    tenkanMC->x = CURTAIN_X;
    tenkanMC->y = CURTAIN_Y;
    tenkanMC->alpha = from;
    tenkanMC->visible = true;
    auto tw = services().scheduler.tweens().tween(tenkanMC, seconds, easing);
    tw->fromTo(engine::Prop::Alpha, from, to);
    fadeTw_ = tw;
    // The fade's state is cleared before done runs, since done may start the next fade and would
    // otherwise have its new tween and fade_ value wiped.
    subscriptions().onComplete(fadeTw_, [this, done = std::move(done)] {
        fadeTw_.reset();
        fade_ = Fade::None;
        done();
    });
    fadeTw_->play();
}

void Tel_pop::stopFade() {
    fade_ = Fade::None;
    if (!fadeTw_) return;
    // The handle is moved out and the completion cleared before stopping, so a stopped fade cannot
    // trigger its next step.
    engine::TweenPtr tw = std::move(fadeTw_);
    tw->clearOnComplete();
    tw->stop();
}

void Tel_pop::curtainOff() {
    if (!tenkanMC) return;
    tenkanMC->visible = false;
    tenkanMC->x = PARK_X;
}

void Tel_pop::skipCurtain() {
    // The value is saved because stopFade resets fade_, and the switch needs to know which steps
    // are still due.
    const Fade was = fade_;
    if (was == Fade::None) return;
    stopFade();
    curtainOff();
    switch (was) {
        case Fade::CallInDark:
            if (duel_) {
                duel_->_start(enemyNo);
                duel_->duel_start();
            }
            break;
        case Fade::CallInLift:
            if (duel_) duel_->duel_start();
            break;
        case Fade::AfterDark:
            if (duel_) duel_->_end();
            showButtons(false, false);
            // Both steps are due when the first fade is skipped. After a loss the dark step has
            // already called _end, which emptied afterStep_, so runAfter does nothing.
            runDark();
            runAfter();
            break;
        case Fade::AfterLift:
            runAfter();
            break;
        case Fade::None:
            break;
    }
}

// --- the end ---

void Tel_pop::_end() {
    if (!calling_) return;  // one end per call
    // Cleared first, so that anything below that leads back here returns at once and phone_end is
    // not reported twice.
    calling_ = false;
    stopFade();  // a lift still running ends with the call; the curtain goes with the dialog
    curtainOff();
    stopThanks();
    afterStep_ = nullptr;
    darkStep_ = nullptr;
    park();
    // Reported last, when the call's state is already cleared, so the owner may start another call
    // from inside the callback.
    if (owner_.phone_end) owner_.phone_end();
}

void Tel_pop::_tw() {
    if (attached() && _tb) poster_.tapped(services(), _tb->charName() + ":" + _tb->talkNaiyou());
}

void Tel_pop::_remove() {
    poster_.release();
    stopFade();
    stopThanks();
    // Tearing down drops an open call without reporting phone_end, and a later _end finds nothing
    // to do.
    calling_ = false;
    afterStep_ = nullptr;
    darkStep_ = nullptr;
    detach();
    owner_ = {};
}
