/*
 * Carries a card duel from the opening talk through the versus intro to the closing talk, mostly
 * by moving one timeline that waits for taps. _init wires the input once, and _start then rewinds
 * the screen for each duel. A tap plays on to duelFrame, versusEnd starts the loop, and once a
 * judgement is in, the next tap leads to closingTalk. A tap on the last frame hands the result to
 * the DuelCaller, and _end parks the screen for another _start.
 */
#include "src/frontdesk/HighLow_pop.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/Log.h"
#include "src/frontdesk/DuelCaller.h"
#include "src/frontdesk/FacePicture.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(HighLow_pop);

HighLow_pop::HighLow_pop(const engine::ClipContent& layout) : Popup(layout) {
    faceMC = findAs<engine::Container>("faceMC");
    name_txt = findAs<engine::TextField>("name_txt");
    first_txt = findAs<engine::TextField>("first_txt");
    final_name = findAs<engine::TextField>("final_name");
    final_txt = findAs<engine::TextField>("final_txt");
    talkBox = findAs<engine::Clip>("talkBox");
    tw_btn = find("talkBox.tw_btn");
    high_btn = findAs<engine::Clip>("high_btn");
    low_btn = findAs<engine::Clip>("low_btn");
    btnBg = find("btnBg");
    keikokuMC = find("keikokuMC");
    versusMC = findAs<engine::Clip>("versusMC");
    versusFace = findAs<engine::Container>("versusMC._enemy._in");
    _score = findAs<engine::Clip>("_score");
    for (size_t i = 0; i < waku.size(); ++i)
        waku[i] = findAs<engine::Clip>("_score._waku" + std::to_string(i));
    judgeContainer = findAs<engine::Container>("judgeContainer");
    _blizzard = findAs<engine::Clip>("_blizzard");
    view_container = findAs<engine::Container>("view_container");
    // btnBg and keikokuMC are left out of this test: the duel runs without them, and _init checks
    // them for null before moving them.
    if (!faceMC || !name_txt || !first_txt || !final_name || !final_txt || !talkBox || !tw_btn ||
        !high_btn || !low_btn || !versusMC || !versusFace || !judgeContainer || !_blizzard ||
        !view_container || std::find(waku.begin(), waku.end(), nullptr) != waku.end()) {
        engine::log::error() << "HighLow_pop: the layout lacks some of its children";
        complete_ = false;
    }
    // tapped compares the current frame with DUEL_FRAME to tell the opening talk from the duel, so
    // the layout's first label has to sit there.
    if (firstLabelFrame() != DUEL_FRAME)
        engine::log::warning() << "HighLow_pop: the first label is not on frame " << DUEL_FRAME;

    // The timeline waits at the opening talk until a tap plays it on.
    stop();
    // Falling back to the popup itself gives view_ a valid container even when the layout lacks
    // one.
    view_ = std::make_unique<CardView>(view_container ? *view_container : *this);
    if (_blizzard) {
        _blizzard->visible = false;
        _blizzard->stop();
    }
    if (versusMC) {
        versusMC->visible = false;
        versusMC->x = PARK_X;
        versusMC->stop();
    }
    hideScoreMarks();
    method("duelFrame", [this] { duelFrame(); });
    method("finalFrame", [this] { finalFrame(); });
    method("versusEnd", [this] { versusEnd(); });
    method("effectEnd", [this] { effectEnd(); });
    // The pattern arrives as text; one that doesn't start with a number becomes 0.
    method("chainSE", [this](const std::string& pattern) {
        if (attached()) services().sound.chainSE(std::atoi(pattern.c_str()));
    });
}

HighLow_pop::~HighLow_pop() = default;

void HighLow_pop::_init(DuelCaller& telPop, Services& services) {
    _init(telPop, services, services.edgeShift());
}

void HighLow_pop::_init(DuelCaller& telPop, Services& services, double edgeShift) {
    // A layout without the children (reported above) leaves the duel unwired: it never opens.
    if (!complete_) return;
    parentMC = &telPop;
    attach(services);
    loopId_ = 0;
    view_->render();
    for (const engine::DisplayPtr& d :
         {engine::DisplayPtr(high_btn), engine::DisplayPtr(low_btn), btnBg, keikokuMC})
        if (d) d->y += edgeShift;
    subscriptions().listen(self(), engine::EventType::Release,
                           [this](engine::InputEvent& e) { tapped(e.stagePoint); });
    auto betOn = [this](const std::shared_ptr<engine::Clip>& button, const char* which) {
        subscriptions().listen(button, engine::EventType::Release,
                               [this, which](engine::InputEvent& e) {
                                   // While SELECT_BUTTON holds a choice, further bets are ignored,
                                   // on either button.
                                   if (!e.tap || !SELECT_BUTTON.empty()) return;
                                   this->services().sound.clickSE();
                                   bet(which);
                               });
    };
    betOn(high_btn, "HIGH");
    betOn(low_btn, "LOW");
    onTap(
        tw_btn, [this] { _tw(); }, nullptr);
    subscriptions().listen(versusMC, engine::EventType::Release, [this](engine::InputEvent&) {
        // A release during the intro jumps ahead. On the last frame, where versusEnd leaves the
        // clip, it does nothing, so a finished intro can't start again.
        if (versusMC->currentFrame() < versusMC->totalFrames())
            versusMC->gotoAndPlay(VERSUS_SKIP_FRAME);
    });
}

void HighLow_pop::_start(int seeker) {
    // A second call is ignored until _end clears startFlg, and so is a call before _init has
    // attached the services.
    if (startFlg || !attached()) return;
    startFlg = true;
    // Everything one duel leaves behind goes, so that a second call in a day opens a screen
    // that can close again (the closing fade runs once per opening).
    fadeoutFlg = judgeEndFlg = cardTutorialFlg = false;
    reverseEndFlg = myReverseEndFlg = myCardTurnFlg = false;
    reverseEndWaitCnt = 0;
    stopLoop();
    resetDuel();
    services().sound.setMainSound(MUSIC);
    high_btn->visible = low_btn->visible = false;
    open();
    gotoAndStop(1);
    const Tables& t = services().tables;
    faces = services().bitmaps.getFaces(t.getSkinNo(seeker));
    showFace(versusFace, 3);
    showFace(faceMC, 1);
    talkMasta = t.getBattleMasta(seeker);
    charname = t.getNameMasta(seeker);
    // Entry 0 is the opening line; finalFrame picks entry 1 or 2 for the closing.
    kaiwa_naiyou = talkMasta.empty() ? "" : talkMasta[0];
    name_txt->text = charname;
    first_txt->text = kaiwa_naiyou;
    final_name->visible = final_txt->visible = false;
    talkBox->visible = true;
    tw_btn->visible = true;
    hideScoreMarks();
}

void HighLow_pop::duel_start() {
    if (!attached()) return;
    resetDuel();
    deal();
}

void HighLow_pop::_end() {
    startFlg = false;
    stopLoop();
    park();
}

void HighLow_pop::_tw() {
    // Sends the line now on show: the opening one until finalFrame replaces kaiwa_naiyou, then the
    // closing one.
    if (attached()) poster_.tapped(services(), charname + ":" + kaiwa_naiyou);
}

void HighLow_pop::_remove() {
    poster_.release();
    stopLoop();
    detach();
    parentMC = nullptr;
}

void HighLow_pop::tapped(engine::Point at) {
    if (!startFlg || !parentMC) return;
    // The listener covers the whole popup, so a touch on the talk button must not also move the
    // duel on.
    if (tw_btn->hitTestPoint(at)) return;
    // Clearing the flag first lets one tap only open the closing talk; the fade needs another tap
    // on the last frame.
    if (judgeEndFlg) {
        judgeEndFlg = false;
        closingTalk();
        return;
    }
    // When the tutorial holds the tap back, its callback runs tapped again with the same point, so
    // the player's tap isn't lost.
    if (!parentMC->check_tutorial("battle", [this, at] { tapped(at); })) {
        cardTutorialFlg = true;
        return;
    }
    if (currentFrame() < DUEL_FRAME) {
        play();
        return;
    }
    // Between DUEL_FRAME and the last frame a tap falls through and does nothing here.
    if (currentFrame() == totalFrames()) closingFade();
}

void HighLow_pop::duelFrame() {
    final_name->visible = final_txt->visible = false;
    showPlanesForDuel();
    versusMC->x = 320;
    versusMC->y = 480;
    versusMC->visible = true;
    versusMC->gotoAndPlay(1);
    // The nested clips have playheads of their own, so they are restarted along with the intro.
    for (const char* side : {"_user", "_enemy"})
        if (auto part = versusMC->findAs<engine::Clip>(side)) part->gotoAndPlay(1);
}

void HighLow_pop::showPlanesForDuel() {
    view_->showAll();
    talkBox->visible = false;
}

void HighLow_pop::versusEnd() {
    versusMC->visible = false;
    versusMC->x = PARK_X;
    versusMC->gotoAndStop(versusMC->totalFrames());
    // The loop starts only here, so the duel doesn't run behind the intro.
    startLoop();
}

void HighLow_pop::closingTalk() {
    view_->removeAll();
    view_->render();
    high_btn->visible = low_btn->visible = false;
    removeResultClip();
    talkBox->visible = true;
    gotoAndPlay(CLOSING_FRAME);
}

void HighLow_pop::finalFrame() {
    // A win reads entry 2, any other judgement entry 1. A character with too few lines gets an
    // empty text.
    size_t line = JUDGEMENT == "WIN" ? 2 : 1;
    kaiwa_naiyou = line < talkMasta.size() ? talkMasta[line] : "";
    final_name->text = charname;
    final_txt->text = kaiwa_naiyou;
}

void HighLow_pop::closingFade() {
    // Repeated taps on the last frame start one fade; _start clears the flag for the next duel.
    if (fadeoutFlg || !parentMC) return;
    fadeoutFlg = true;
    // The callbacks hold this local copy, so they don't depend on parentMC, which _remove sets to
    // null.
    DuelCaller* call = parentMC;
    if (JUDGEMENT == "LOSE")
        call->battleEndFadeOut({}, [call] { call->after_lose(); });
    else
        call->battleEndFadeOut([call] { call->after_win(); },
                               [call] { call->after_win_standby(); });
}

void HighLow_pop::showFace(const std::shared_ptr<engine::Container>& holder, int n) {
    if (holder) showFacePicture(*holder, faces, n);
}

void HighLow_pop::hideScoreMarks() {
    for (auto& mark : waku) {
        // Marks the layout lacks stay null in the array, and the constructor calls this even then.
        if (!mark) continue;
        mark->visible = false;
        mark->stop();
    }
}
