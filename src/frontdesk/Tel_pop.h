#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "src/common/Popup.h"
#include "src/common/SharePoster.h"
#include "src/frontdesk/DuelCaller.h"
#include "src/frontdesk/EventLines.h"
#include "src/frontdesk/TelOwner.h"

class DuelScreen;
class KigyoTalkBox;

// A company's phone call about a seeker it took yesterday. The company tells an event about
// the seeker (by its genre and a drawn event) and shows the reward a won card duel brings.
// Refusing ends the call with nothing gained or lost. Calling the seeker in fades through a
// black curtain to the duel; after it the curtain falls again: a win credits the reward and
// ends with the company's thank-you talk, a loss ends the call and costs 5 risk points.
//
// Placed in the front desk's layout as `telpop`; the phone's day part calls _init once, shows
// the dialog at the origin and calls _start for each answered call. Every way a call ends
// reports phone_end once.
class Tel_pop : public Popup, public DuelCaller {
  public:
    static constexpr double CALL_IN_SECONDS = 2;
    static constexpr double AFTER_DUEL_SECONDS = 1;
    // Frames between the reward and the thank-you line, and between that and the end.
    static constexpr int THANKS_GAP_FRAMES = 28;
    static constexpr double CURTAIN_X = 320;
    static constexpr double CURTAIN_Y = 480;

    // The curtain's fade now running.
    enum class Fade { None, CallInDark, CallInLift, AfterDark, AfterLift };

    explicit Tel_pop(const engine::ClipContent& layout);
    ~Tel_pop() override;

    // The layout fits the screen, the buttons, the curtain and the thank-you talk listen, the
    // picture holders get one picture each, and the duel screen is wired.
    void _init(TelOwner owner);
    void _start(int seeker, int company);
    // Hides the dialog off screen and reports the end, once per call.
    void _end();
    void _remove();
    // The share button: the last speaker and line written to the company's talk box.
    void _tw();

    // --- the duel screen's calls ---
    // The duel's closing talk was tapped: 1 s to black, where the duel closes and darkStep
    // runs, and 1 s back, after which afterStep runs (either may be empty). Each runs once.
    void battleEndFadeOut(std::function<void()> afterStep, std::function<void()> darkStep) override;
    void after_lose() override;         // dark step of a loss: the call ends, then 5 risk points
    void after_win_standby() override;  // dark step of a win: the thank-you line
    void after_win() override;          // after step of a win: the reward, then the thank-you talk
    // The duel's tutorial topics go to the front desk's host.
    bool check_tutorial(const std::string& topic, std::function<void()> endFunc) override;
    void call_tutorial(const std::string& topic) override;

    // The duel in highlow_pop; tests put a stand-in here. With none the seeker cannot be
    // called in (the call-in button stays hidden).
    void setDuelScreen(DuelScreen* duel);
    DuelScreen* duelScreen() const { return duel_; }

    bool isCalling() const { return calling_; }
    Fade fading() const { return fade_; }
    // The reward of the call now open, in yen.
    int64_t reward() const { return reward_; }

    std::shared_ptr<KigyoTalkBox> _tb, talkBox;  // one box, under both names
    engine::DisplayPtr yobidasu_btn, deny_btn, tenkanMC, highlow_pop;
    std::shared_ptr<engine::Container> targetContainer;  // targetBox._container
    std::shared_ptr<engine::Container> kigyoContainer;   // kigyouBox._kigyoContainer
    engine::TextFieldPtr hosyu_tmp, hosyu_txt;
    int enemyNo = 0;
    int kigyouNo = 0;
    EventLines eventMasta;
    // The thank-you talk: 0 before the reward line, 1 after it; frames since the reward or
    // the last accepted release; whether the first release after the reward was let go by.
    int AFTER_STEP = 0;
    int delayCnt = 0;
    bool delayFlg = false;

  private:
    SharePoster poster_;
    void refuse();
    void callIn();
    void callInDark();
    void callInLifted();
    void afterDark();
    void afterLifted();
    void skipCurtain();
    // Shows the curtain at its place and fades it; done runs at the end unless it is stopped.
    void fadeCurtain(Fade fade, double from, double to, double seconds, engine::Easing easing,
                     std::function<void()> done);
    // Stops the running fade so that its end never runs.
    void stopFade();
    void curtainOff();
    void runDark();
    void runAfter();
    void thanksTap(const engine::InputEvent& e);
    void stopThanks();
    void showButtons(bool callIn, bool deny);
    void place(engine::Bitmap& img, engine::PicturePtr pic);
    void eventOf(int genre, int event);

    TelOwner owner_;
    DuelScreen* duel_ = nullptr;
    bool duelWired_ = false;
    std::shared_ptr<engine::Bitmap> photoImg_, phoneImg_;
    bool calling_ = false;
    int64_t reward_ = 0;
    Fade fade_ = Fade::None;
    engine::TweenPtr fadeTw_;
    std::function<void()> afterStep_, darkStep_;
    bool thanksOn_ = false;
    engine::FrameHandlerId thanksFrameId_ = 0;
};
