/*
 * Runs the repayment phone call as a machine of steps kept in _step, moved on by taps, frame
 * counters and the face clip's closing frames. _start lets the phone ring, ringFrame answers or
 * cuts off, tapped shows the instalment, and yes or no gives a reply, after which the boss hangs
 * up and hangUp plays the opening tween backwards until it reports the call closed. startFlg
 * guards the whole path: once it is false, answers and hang-ups are ignored. The last instalment
 * leaves this path for startEnding. _init has to run before _start, and _remove undoes it.
 */
#include "src/game/Hensai_pop.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Log.h"
#include "src/common/MyUtil.h"
#include "src/game/GameState.h"
#include "src/game/Levelup_Pop.h"
#include "src/game/OrderCard.h"
#include "src/game/TalkBox.h"
#include "src/services/MainSound.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(Hensai_pop);

// The boss's lines, normal and angry.
const Hensai_pop::Line Hensai_pop::kFirst = {"那么，目标额是多少？",
                                             "为什么闲的没事要打骚扰电话！闲得慌吗！？"};
const Hensai_pop::Line Hensai_pop::kNo = {"有时间摸鱼还不快滚去工作！想死啊！\r",
                                          "无意义的电话和骚扰电话就不该接！\r"};
const Hensai_pop::Line Hensai_pop::kShort = {"目标额度都没达到你脑子是长屁股上了吗！？\r",
                                             "目标额度都没达到！你还在这里摸鱼！？\r"};
const Hensai_pop::Line Hensai_pop::kPaid = {"加油啊，目标额达到了吗？\r",
                                            "加油啊再努力一点\r就算是骚扰电话也要上啊\r"};
const Hensai_pop::Line Hensai_pop::kPaidLevelUp = {"做了各种各样的协商\r",
                                                   "做了各种各样的协商\r骚扰电话不会再来了吧\r"};
const Hensai_pop::Line Hensai_pop::kLast = {"最终的目标是１０亿", "最终的目标是１０亿"};

namespace {
const char* const kBoss = "老板";
const char* const kCutOff = "电话接上就断开了\r";
}  // namespace

// Finds the parts by their layout names. A missing part leaves a null pointer and a warning, which
// is why the methods below test the pointers before using them.
Hensai_pop::Hensai_pop(const engine::ClipContent& layout) : Popup(layout) {
    callingMC = findAs<engine::Clip>("callingMC");
    shachoImg = findAs<engine::Clip>("shachoImg");
    _billEffect = findAs<engine::Clip>("_billEffect");
    _tb = findAs<TalkBox>("_tb");
    noticeBox = findAs<engine::Container>("noticeBox");
    notice_txt = findAs<engine::TextField>("noticeBox.notice_txt");
    yes_btn = find("noticeBox.yes_btn");
    no_btn = find("noticeBox.no_btn");
    close_btn = find("callingMC.close_btn");
    lvup_pop = findAs<Levelup_Pop>("lvup_pop");
    if (!callingMC || !shachoImg || !_tb || !noticeBox || !notice_txt || !yes_btn || !no_btn ||
        !close_btn || !lvup_pop)
        engine::log::warning() << "Hensai_pop: the layout lacks one of the call's parts";
    // The hidden field only supplies the notice's HTML template; tapped fills in the amount each
    // time the instalment is shown.
    if (auto tmp = findAs<engine::TextField>("notice_tmp")) {
        noticeTmp_ = tmp->htmlText();
        tmp->visible = false;
    }

    if (callingMC) {
        // Taken before the opening tween moves the clip, as this is the place where the tween has
        // to end.
        layoutPos_ = {callingMC->x, callingMC->y};
        callingMC->gotoAndStop(1);
    }
    if (shachoImg) {
        shachoImg->gotoAndStop(1);
        shachoImg->visible = false;
    }
    if (_billEffect) {
        _billEffect->stop();
        _billEffect->visible = false;
        _billEffect->setTouchable(false);
    }
    // Registered by name so that the face clip's timeline can reach it; the level-up notice
    // depends on this call.
    method("shachoClosed", [this] { shachoClosed(); });
    park();
}

// Needs an owner with both state and services set, as they are dereferenced here and in later
// methods without a test.
void Hensai_pop::_init(const RepaymentOwner& office) {
    office_ = office;
    attach(*office.services, {{}, [this] {
                                  if (office_.childClose) office_.childClose();
                              }});
    Services& s = services();

    for (const engine::DisplayPtr& part : {engine::DisplayPtr(_tb), engine::DisplayPtr(noticeBox)})
        if (part) part->y += office.edgeShift;
    if (_tb && _tb->tw_btn) _tb->tw_btn->visible = false;

    // The sounds come with the answer, once the step allows it.
    onTap(
        yes_btn, [this] { yes(); }, nullptr);
    onTap(
        no_btn, [this] { no(); }, nullptr);
    onRelease(close_btn, [this] { hangUpPressed(); });
    onRelease(self(), [this] { tapped(); });

    if (callingMC) {
        // One tween serves both directions: _start plays it forwards and playClosing backwards.
        // Its completion is reported at either end, so the handler tests the direction and ignores
        // the end of the opening.
        openTween = s.scheduler.tweens().tween(callingMC, 0.3, engine::ease::cubicOut);
        openTween->fromTo(engine::Prop::X, 365, layoutPos_.x)
            .fromTo(engine::Prop::Y, 368, layoutPos_.y)
            .fromTo(engine::Prop::ScaleX, 0.01, 1)
            .fromTo(engine::Prop::ScaleY, 0.01, 1)
            .fromTo(engine::Prop::Alpha, 0, 1);
        // Played backwards it closes the call.
        subscriptions().onComplete(openTween, [this] {
            if (openTween->isReversed()) closed();
        });
    }
    // Runs for as long as the popup is attached and counts only in the steps AFTER and
    // AFTER_ENDING, whereas ringFrame is subscribed anew for each ringing.
    subscriptions().everyFrame(s.scheduler, [this] { replyFrame(); });
    if (lvup_pop) lvup_pop->_init(*office.state, s);
}

void Hensai_pop::_remove() {
    // The handlers are cleared before the tweens stop, so that tearing down cannot report a close
    // or start the ending.
    for (const auto& tw : {openTween, endingFade})
        if (tw) {
            tw->clearOnComplete();
            tw->stop();
        }
    if (screenMC) {
        screenMC->removeFromParent();
        screenMC.reset();
    }
    if (lvup_pop) lvup_pop->_remove();
    detach();
    // Forgets the old handler's id, or the next _start would try to stop it.
    ringing_ = 0;
}

// --- opening and ringing ---

void Hensai_pop::_start() {
    if (!attached()) return;
    if (noticeBox) noticeBox->visible = false;
    if (notice_txt) notice_txt->text = "";
    if (_billEffect) {
        _billEffect->stop();
        _billEffect->visible = false;
    }
    // A notice left over from the last call (cut off by leaving) must not hold this one.
    if (lvup_pop) lvup_pop->clear();
    if (_tb) {
        _tb->visible = false;
        _tb->inputNameBox(kBoss);
        _tb->inputTalk("");
    }
    // Resets what belongs to a single call. itazuraCnt is not among it, so prank calls add up from
    // one call to the next.
    _step = 0;
    ANGRY_MODE = false;
    lvupFlg = false;
    endingStarted_ = false;
    if (screenMC) screenMC->visible = false;

    // Has to come before the ringing ends, because ringFrame decides by nextMokuhyou whether the
    // boss answers at all.
    sync();

    services().sound.callingSE();
    waitCnt = 0;
    _step = PHONE_CALLING;
    // A call started again while ringing would otherwise have two handlers, each raising waitCnt
    // in every frame, and be answered too early.
    if (ringing_) subscriptions().stopFrame(ringing_);
    ringing_ = subscriptions().everyFrame(services().scheduler, [this] { ringFrame(); });
    if (callingMC) callingMC->gotoAndPlay("callingFrame");
    if (shachoImg) shachoImg->visible = false;

    if (openTween && !openTween->isPlaying()) {
        openTween->play();
        startFlg = true;
    } else if (!openTween) {
        startFlg = true;
    }
}

// Copies the game's amounts into the call. yes() compares these copies, not the game's own values,
// so they must be refreshed after each payment. The next instalment is the pay value of the level
// after the one reached.
void Hensai_pop::sync() {
    const GameState& game = *office_.state;
    const Tables& t = services().tables;
    money = game.money();
    paid = game.paid();
    lv = t.getPaidLv(paid);
    nextMokuhyou = static_cast<double>(t.getPayValue(lv + 1));
    // Dimmed when short, but it still answers (with the boss's scolding).
    if (yes_btn) yes_btn->colorTransform = money < nextMokuhyou ? dimmed : normal;
}

void Hensai_pop::ringFrame() {
    // Frames 1 to 119 return here; the call is answered or cut off on frame 120.
    if (++waitCnt < RING_FRAMES) return;
    subscriptions().stopFrame(ringing_);
    ringing_ = 0;
    MainSound& sound = services().sound;
    sound.seStop();
    // With nothing left to repay the call never reaches FIRST_TALK, so yes and no stay without
    // effect and a tap can only hang up.
    if (nextMokuhyou <= 0) {
        if (_tb) {
            _tb->visible = true;
            _tb->inputNameBox("");
            _tb->inputTalk(kCutOff);
        }
        _step = CLEARED_AFTER;
        afterCnt = 0;
        return;
    }
    sound.gachaSE();
    _step = FIRST_TALK;
    // Five pranks are still forgiven; with six the next answered call is angry. The count starts
    // again from 0 at that moment, so the anger lasts for this call only.
    if (itazuraCnt > ANGRY_CNT) {
        itazuraCnt = 0;
        ANGRY_MODE = true;
    }
    say(kFirst);
    if (shachoImg) {
        shachoImg->visible = true;
        shachoImg->gotoAndPlay("openFrame");
    }
}

void Hensai_pop::say(const Line& line) {
    if (!_tb) return;
    _tb->visible = true;
    _tb->inputTalk(ANGRY_MODE ? line.angry : line.normal);
}

// Common end of every answer. Zeroing afterCnt gives each reply its full time, and the delay
// before the ending counts from here too.
void Hensai_pop::reply(const Line& line, int step) {
    if (noticeBox) noticeBox->visible = false;
    say(line);
    _step = step;
    afterCnt = 0;
}

// --- taps ---

bool Hensai_pop::noticeUp() const {
    // True from the payment that prepares a notice until that notice is gone. Meanwhile taps and
    // the close button do not move the call.
    return lvup_pop && (lvup_pop->isStandby() || lvup_pop->isShowing());
}

void Hensai_pop::tapped() {
    if (_step == AFTER_ENDING) {
        // afterCnt starts at 0 with the payment, so the release that paid, or a quick second one,
        // cannot skip the last reply.
        if (afterCnt >= ENDING_WAIT) startEnding();
        return;
    }
    // A hung-up call only closes: the release that hung up must not go on to show the
    // instalment (and its yes) while the call closes.
    if (!startFlg) return;
    if (noticeUp()) return;
    switch (_step) {
        case FIRST_TALK:
            _step = FIRST_TALK + 1;
            if (_tb) _tb->visible = false;
            if (noticeBox) noticeBox->visible = true;
            if (notice_txt)
                notice_txt->setHtmlText(order_card::fillTemplate(
                    noticeTmp_, "AAAA", MyUtil::converYenString(nextMokuhyou) + "円"));
            break;
        case AFTER:
            bossHangsUp();
            break;
        case PHONE_FINISH:
        case CLEARED_AFTER:
            hangUp();
            break;
        default:
            break;
    }
}

void Hensai_pop::replyFrame() {
    if (_step == AFTER_ENDING) {
        ++afterCnt;
    } else if (_step == AFTER && ++afterCnt > REPLY_FRAMES) {
        bossHangsUp();
        afterCnt = 0;
    }
}

// Setting PHONE_FINISH is what makes the coming hangUp a regular end and not a prank. The face's
// closing frames then lead to shachoClosed.
void Hensai_pop::bossHangsUp() {
    _step = PHONE_FINISH;
    services().sound.interruptSE();
    if (shachoImg) shachoImg->gotoAndPlay("closeFrame");
    if (callingMC) callingMC->gotoAndPlay("endFrame");
}

// Yes and no answer only while the instalment shows in a running call, so a release on
// their place after a reply (or while a hung-up call closes) pays nothing.
void Hensai_pop::yes() {
    if (_step != FIRST_TALK + 1 || !startFlg) return;
    MainSound& sound = services().sound;
    sound.d_clickSE();
    // Having exactly the instalment is enough. When short, nothing is paid or saved and the call
    // goes on to the scolding.
    if (money < nextMokuhyou) {
        reply(kShort, AFTER);
        return;
    }
    GameState& game = *office_.state;
    const Tables& t = services().tables;
    double instalment = nextMokuhyou;
    if (office_.payMoney) office_.payMoney(instalment);
    game.setPaid(game.paid() + instalment);
    sound.hensaiSE();

    // The level comes from the total just raised, so the grants below already belong to the new
    // level. The old advert levels must be compared before they are overwritten, or no rise would
    // be seen.
    int level = t.getPaidLv(game.paid());
    std::vector<int> grant = t.getPaySendenLvMasta(level);
    bool lowRose = grant[0] != game.sendenLowLv;
    bool highRose = grant[1] != game.sendenHighLv;
    game.sendenLowLv = grant[0];
    game.sendenHighLv = grant[1];
    bool roomOpens = false;
    // Tests for equality, so a room is announced only at the payment that reaches exactly its
    // level and not at every later one.
    for (int room = 0; room <= 6; ++room)
        if (Tables::getRoomJouken(room) == level) roomOpens = true;
    bool last = level >= t.getPaidLvMAX();
    // After the last instalment comes the ending, never a notice.
    lvupFlg = !last && (lowRose || highRose || roomOpens);
    if (lvupFlg && lvup_pop) lvup_pop->notify_levelup(lowRose, highRose, roomOpens);

    sync();
    // The finished game keeps its ending even if the player never taps on into it.
    if (last) game.so.set("played_ending", 1);
    // Writes and flushes the record, so the payment, the new advert levels and the ending flag
    // must all be set by now.
    game._save();
    game.touch();

    reply(last ? kLast : lvupFlg ? kPaidLevelUp : kPaid, last ? AFTER_ENDING : AFTER);
    if (_billEffect) {
        _billEffect->visible = true;
        _billEffect->play();
    }
}

void Hensai_pop::no() {
    if (_step != FIRST_TALK + 1 || !startFlg) return;
    services().sound.d_clickSE();
    reply(kNo, AFTER);
}

// --- hanging up and closing ---

void Hensai_pop::hangUpPressed() {
    // At the last instalment the release goes on to the tap rule, which starts the ending.
    if (_step == AFTER_ENDING) return;
    // A level-up notice waiting or showing ends the call itself when its last page closes.
    if (noticeUp()) return;
    hangUp();
}

// Ends the call in one of two ways. After the boss has hung up it clears the prank count; in any
// other step, the cut-off call included, it adds one. Both turn startFlg off first, so releases
// during the closing do nothing.
void Hensai_pop::hangUp() {
    if (_step == AFTER_ENDING) return;
    afterCnt = 0;
    if (!startFlg) return;
    MainSound& sound = services().sound;
    if (_step == PHONE_FINISH) {
        itazuraCnt = 0;
        _step = PHONE_FINISH + 1;
        sound.seStop();
        sound.gachaSE();
        startFlg = false;
        if (!closing()) playClosing();
        return;
    }
    ++itazuraCnt;
    sound.seStop();
    // Without this the ringing would count on to its last frame and the boss would answer a call
    // that is closing.
    if (_step == PHONE_CALLING && ringing_) {
        subscriptions().stopFrame(ringing_);
        ringing_ = 0;
    }
    startFlg = false;
    // playClosing reverses a tween that is playing, so calling it during a close would open the
    // call again.
    if (closing()) return;
    playClosing();
    if (shachoImg) shachoImg->gotoAndPlay("closeFrame");
    if (callingMC) callingMC->gotoAndPlay("endFrame");
}

bool Hensai_pop::closing() const {
    return openTween && openTween->isPlaying() && openTween->isReversed();
}

void Hensai_pop::playClosing() {
    // Without callingMC there is no tween to wait for, so the close is reported at once and the
    // office still hears of it.
    if (!openTween) {
        closed();
        return;
    }
    // Hung up while still opening: it closes from where it stands.
    if (openTween->isPlaying())
        openTween->reverse();
    else
        openTween->playBackward();
}

// A waiting notice is shown only when the face has finished closing. By then the step is
// PHONE_FINISH, so the hangUp after the notice closes the call normally and clears the prank
// count.
void Hensai_pop::shachoClosed() {
    services().sound.seStop();
    if (lvup_pop && lvup_pop->isStandby()) lvup_pop->call_levelup([this] { hangUp(); }, 50);
}

// --- the ending ---

void Hensai_pop::startEnding() {
    services().sound.seStop();
    startFlg = false;
    // Taps keep arriving here while the cover fades in; only the first one may start the fade.
    if (endingStarted_) return;
    endingStarted_ = true;
    if (!screenMC) {
        screenMC = services().library.tryCreate("ScreenClass");
        if (!screenMC) {
            engine::log::warning()
                << "Hensai_pop: no ScreenClass symbol; the ending starts at once";
            if (office_.playEnding) office_.playEnding(false);
            return;
        }
        addChild(screenMC);
        endingFade = services().scheduler.tweens().tween(screenMC, ENDING_FADE);
        endingFade->fromTo(engine::Prop::Alpha, 0, 1);
        subscriptions().onComplete(endingFade, [this] {
            if (office_.playEnding) office_.playEnding(false);
            screenMC->visible = false;
            screenMC->x = PARK_X;
        });
    }
    raiseToTop(screenMC.get());
    // The end of the fade parks and hides the cover, so a reused one needs its place, alpha and
    // visibility set again before each fade.
    screenMC->x = 320;
    screenMC->y = 480;
    screenMC->alpha = 0;
    screenMC->visible = true;
    endingFade->play();
}
