#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Subscriptions.h"
#include "engine/display/Event.h"
#include "engine/platform/Value.h"
#include "src/frontdesk/DayPart.h"

class FrontScene;
class Tel_pop;

// The company calls through the day (docs/frontdesk.md, "Company calls and the phone"). At the
// start the day draws which of yesterday's placements will call; one call at a time rings at
// a drawn minute, a ring nobody answers within PHONE_LIVE_TIME active frames hangs up and
// costs 10 risk points, and an answered call opens the call dialog `telpop`, which holds the
// day until it ends. The day's gamble reward is the scene's battleBonus.
class PhoneDesk : public DayPart {
  public:
    static constexpr int PHONE_LIVE_TIME = 140;
    static constexpr int FIRST_TEL_MIN = 15;
    static constexpr int MISSED_CALL_RISK = 10;
    // The phone's states.
    static constexpr int IDLE = 0;
    static constexpr int RINGING = 1;
    static constexpr int HUNG_UP = 2;

    // An integer from lowest to highest, both included; tests put fixed draws here.
    using Draw = std::function<int(int lowest, int highest)>;

    void wired(FrontScene& scene) override;  // the call dialog, the phone's tap and clip
    void dayStarted() override;              // the dialog away, the phone idle, the day's calls
    bool holdsDay() const override { return isTelling; }
    void activeFrame() override;  // from 24:00 the ring goes silent; else time-out, call check
    void resumed() override;      // a ringing phone rings again
    void dayEnded() override;     // the phone goes idle
    void removed() override;

    // The day's calls from yesterday's [seeker, company] pairs.
    void _setSenshuTEL(const engine::Value& senshuData);
    void tel_check();
    void phone_timeupLoop();
    void phone_call();
    void phone_timeup();
    void tap_phone(const engine::InputEvent& e);
    void phone_end();
    void phone_tuto_end();
    void phoneMC_animationEnd();
    void setPhoneStatus(int status);

    // The fee times the day's boost times 2.5, rounded up to whole thousands.
    int64_t getGumbleReward(int kigyouNo) const;
    void onSuceedGumbling(int kigyouNo);

    // The rules on their own: the reward for a fee and a boost multiplier, and the chance in
    // percent that a placement calls.
    static int64_t gumbleReward(int64_t fee, int multiplier);
    static int callChance(bool genreSuits, bool vitalityMet, bool mentalMet);

    // The day's queued calls as [seeker, company]; the first rings or will ring next.
    std::vector<std::array<int, 2>> tel_yoyakuArray;
    int TEL_MIN = FIRST_TEL_MIN;  // the minute of the next ring; -1: to be drawn
    int PHONE_STATUS = IDLE;
    int p_cnt = 0;  // active frames the ring has lasted
    bool timeupCheckFlg = false;
    bool PHONE_TUTORIALMODE = false;  // the ring was shown by the phone topic: no time-out
    bool isTelling = false;           // the call dialog is open
    Draw draw;
    std::shared_ptr<Tel_pop> telpop;

  private:
    int drawn(int lowest, int highest) const;
    bool servicing() const;

    FrontScene* scene_ = nullptr;
    engine::Subscriptions subs_;
};
