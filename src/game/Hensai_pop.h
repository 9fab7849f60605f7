#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Scheduler.h"
#include "engine/anim/Tween.h"
#include "engine/display/ColorTransform.h"
#include "engine/display/TextField.h"
#include "src/common/Popup.h"

class GameState;
class TalkBox;
class Levelup_Pop;

// What the repayment call asks of the office that places it. A call left empty does nothing.
struct RepaymentOwner {
    GameState* state = nullptr;
    Services* services = nullptr;
    double edgeShift = 0;                  // how far the bottom edge lies below the stage
    std::function<void(double)> payMoney;  // the office's payment (money, sound, bills)
    std::function<void()> childClose;      // the call has closed
    std::function<void(bool)> playEnding;  // the ending movie (may it be skipped?)
};

// The repayment call: each instalment of the debt is paid on the phone to the boss. The phone
// rings for 120 frames, he answers, a tap shows the next instalment with yes and no. Paying
// lowers the money, raises the repaid total and saves, then may show the level-up notice;
// the last instalment fades to black into the ending. Hanging up before he has hung up is a
// prank call: after more than five in one office visit he answers angrily.
//
// Taps anywhere on the call advance it (the tap rule, tapped()); the buttons' own handlers run
// first, then the same release reaches the tap rule.
class Hensai_pop : public Popup {
  public:
    // The steps of a call.
    static constexpr int PHONE_CALLING = 100;   // ringing
    static constexpr int FIRST_TALK = 200;      // he has answered; +1: the instalment shows
    static constexpr int AFTER = 400;           // his reply to yes or no
    static constexpr int PHONE_FINISH = 500;    // he has hung up; +1: the call is over
    static constexpr int AFTER_ENDING = 800;    // the last instalment is paid
    static constexpr int CLEARED_AFTER = 1000;  // nothing left to repay: cut off
    static constexpr int ANGRY_CNT = 5;
    static constexpr int RING_FRAMES = 120;
    static constexpr int REPLY_FRAMES = 70;  // a reply stays this long before he hangs up
    static constexpr int ENDING_WAIT = 28;   // frames before a release starts the ending
    static constexpr double ENDING_FADE = 2.0;

    explicit Hensai_pop(const engine::ClipContent& layout);

    void _init(const RepaymentOwner& office);
    // Opens a call; the office has placed the call at (0, 0) and shown it.
    void _start();
    // The face clip's last closing frame.
    void shachoClosed();
    void _remove();

    int _step = 0;
    int itazuraCnt = 0;  // prank calls in this office visit
    bool ANGRY_MODE = false;
    double nextMokuhyou = 0;  // the next instalment; 0 when nothing is left
    double money = 0, paid = 0;
    int lv = 0;
    int waitCnt = 0;        // frames since the ringing began
    int afterCnt = 0;       // frames counted at AFTER and AFTER_ENDING
    bool startFlg = false;  // the call runs (until a hang-up or the ending)
    bool lvupFlg = false;   // the last payment prepared a level-up notice

    std::shared_ptr<engine::Clip> callingMC, shachoImg, _billEffect;
    std::shared_ptr<TalkBox> _tb;
    std::shared_ptr<engine::Container> noticeBox;
    engine::TextFieldPtr notice_txt;
    engine::DisplayPtr yes_btn, no_btn, close_btn;
    std::shared_ptr<Levelup_Pop> lvup_pop;
    engine::DisplayPtr screenMC;  // the black cover before the ending, made on first need
    std::shared_ptr<engine::PropertyTween> openTween, endingFade;

    const engine::ColorTransform dimmed = engine::ColorTransform::dimmed(0.5);
    const engine::ColorTransform normal{};

  private:
    struct Line {
        const char* normal;
        const char* angry;
    };
    static const Line kFirst, kNo, kShort, kPaid, kPaidLevelUp, kLast;

    void sync();
    void say(const Line& line);
    void reply(const Line& line, int step);
    void ringFrame();
    void replyFrame();
    void tapped();
    void yes();
    void no();
    void hangUpPressed();
    void hangUp();
    void bossHangsUp();
    void playClosing();
    bool closing() const;
    void startEnding();
    bool noticeUp() const;

    RepaymentOwner office_;
    std::string noticeTmp_;
    engine::Point layoutPos_;
    engine::FrameHandlerId ringing_ = 0;
    bool endingStarted_ = false;
};
