#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Scheduler.h"
#include "engine/anim/Subscriptions.h"
#include "engine/anim/Tween.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/platform/Value.h"
#include "src/frontdesk/Customer.h"
#include "src/frontdesk/DayParts.h"
#include "src/game/GameLinks.h"
#include "src/game/GameState.h"
#include "src/services/BitMapMasta.h"

struct Services;
class HeaderMC;
class EffectClass;
class AutoDoor;
class Service_pop;
class Pitfall;
class PitfallDrop;
class ResultMC;
class Arrivals;
class CounterDesk;
class Vender;
class PoliceRaid;
class TutorialOverlay;

// The front desk through one business day, 17:00 to 24:00 on the game clock. The game scene
// makes one per day, calls _init with the game state and its links, then _start, and _remove
// when the result leads back to the office.
//
// Game time counts active frames: frames in which the day runs and nothing holds it (a pause,
// an open counter service, a call, a tutorial page). A game minute is 11 active frames, 6 in
// fast mode.
//
// The scene keeps the clock, the quota, the buttons, the banners and the day end; the rest of
// the day is in day parts (DayPart) that it runs with its own steps, in the order written in
// docs/frame.md ("The business day's frame"). Two are built in: Arrivals (seekers walk in
// every COMING_SPAN active frames from a pool of at most nine figures, wait on the chairs, go
// to the counter and out) and CounterDesk (the counter dialog service_pop, the trap door _hole
// for a refused seeker). The day's end judges the placements and shows the result (_rsMC),
// whose next-day button leads to the office.
//
// The vending machine (Vender, the layout's venderMachine: kicked, it drops coins worth the
// room's coin value), the police (PoliceRaid: a raid at the day's end) and the company calls
// (PhoneDesk: the phone, the call dialog telpop) are day parts too, and so is the tutorial
// overlay (TutorialDesk), made at the end of _start while the tutorial is unfinished, and the
// ad slots' part (FrontAds: the icon ad, the footer banner, the own-app button).
class FrontScene : public engine::Clip, public CustomerHost {
  public:
    static constexpr int MAX_LEND_NUM = 5;
    static constexpr int COMING_SPAN = 150;
    static constexpr int MAX_CUSTOMER_NUM = 9;
    static constexpr int CHAIR_NUM = 12;
    static constexpr int MORNING = 17;
    static constexpr int END_HOUR = 24;
    static constexpr int stageSoundNo = 1;
    static constexpr int DEFAULT_SPEED = 0;
    static constexpr int HIGH_SPEED = 1;
    static constexpr int BUSY = 100;
    static constexpr int notBUSY = 200;
    static constexpr double FORCE_FADE_SECONDS = 0.8;
    static constexpr double OFF_SCREEN_X = 3000;
    // The chairs that take seated figures; the others stay hidden.
    static constexpr std::array<int, 7> USABLE_CHAIRS = {1, 2, 3, 4, 8, 9, 10};
    // Draws of a seeker before an arrival is given up (an encounter list whose skins are
    // all shown already would otherwise draw for ever).
    static constexpr int MAX_SEEKER_DRAWS = 100;

    explicit FrontScene(const engine::ClipContent& layout);
    ~FrontScene() override;

    // --- called by the game scene ---
    void _init(GameState& state, Services& services, GameLinks links);
    // senshuData: a copy of yesterday's placements as [seeker, company] pairs.
    void _start(engine::Value senshuData);
    void _remove();
    // Redraws the header; the texts only while the day runs (and forcebly is false). The
    // state's values redraw on each change by themselves.
    void header_reload(bool forcebly = false);
    bool isStart() const { return _startFlg; }
    // The money the header shows: the state's and the coins collected today.
    double shownMoney() const { return state->money() + coin_val; }
    bool isPause() const { return pauseFlg; }
    void _pause();
    void _moveStart();
    void close_setting();

    // --- the day parts ---
    // The part joins (wired) now, or when the hook being run ends; it hears the hooks from
    // then on until it is removed or the scene is torn down. Parts hook in after _init.
    void addPart(std::shared_ptr<DayPart> part);
    void removePart(const DayPart& part);
    // The first part of that type, or null: for a part the scene's callers reach by name.
    template <class T>
    T* part() const {
        return parts_.find<T>();
    }
    Arrivals& arrivals() const { return *arrivals_; }
    CounterDesk& counter() const { return *counter_; }

    // --- the counter hand-over (CounterDesk; the counter dialog calls service_end) ---
    void service_start(std::shared_ptr<Customer> tg);
    void service_end(std::shared_ptr<Customer> tg, int selectNo, int response);
    // A placement made at the counter (tg may be null: nothing is recorded): the tally, the
    // quota and the notice, the icon ad, the stamp at the fifth, the header.
    void placed(const Customer* tg, int selectNo);

    // --- the result screen, the tutorial overlay ---
    // The result's next-day button: back to the office (once).
    void toOffice();
    bool check_tutorial(const std::string& frameString, std::function<void()> endFunc = {});
    // Shows a topic without the read test, when the front desk has its overlay.
    void call_tutorial(const std::string& frameString);
    void tutorial_end();
    // Makes the day's tutorial overlay (none is made while it is empty).
    std::function<std::shared_ptr<TutorialOverlay>()> makeTutorial;
    std::shared_ptr<TutorialOverlay> tutorial_pop;  // while the tutorial is unfinished

    // The quota: false at 5 placements, with an empty stock or with no openings left; each
    // false answer shows the skip button (once) with the quota sound.
    bool canTobrel();

    // --- arrivals, the queue and the chairs (Arrivals) ---
    void auto_start();          // the arrival step, every active frame
    void front_status_check();  // the queue step, every active frame
    void gotoFront(Customer& tg);
    bool gotoChair(Customer& tg);
    void gotoExit(Customer& tg);

    // CustomerHost: the floor's figures report to the arrivals and the counter.
    bool isHitDoor(Customer& tg) override;
    void arriveFront(Customer& tg) override;
    void arriveEXIT(Customer& tg) override;
    void arrivePOLICE() override;
    void anyFallen() override;

    // --- the vending machine ---
    // A release on the machine, with no tap guard: it shakes with the kick sound, and every
    // 5th to 10th kick drops a coin (none once the day's coins have been paid).
    void _tapMachine();
    // A coin lying at (x, y) in the machine's space was collected: its value goes to the day's
    // coins and to the money shown, and rises above it.
    void getREG(double x, double y);
    void getBIG(double x, double y);
    // The room's coin value, five times that for a big coin; on a boosted day multiplied by
    // the boost and rounded up to whole thousands.
    static double coinValue(int room, int boostRank, bool big);

    // --- the day's steps ---
    void onFrame();    // the per-frame loop
    void timeCheck();  // the clock step
    void setKskMode(int mode);
    void pushSkip();  // the skip button's action after the tap guard
    void forceOut();
    void _end();
    void zero_pop_start();
    void notify_finish_startMC();
    void notify_finish_endMC();
    void setSkin();
    // The pictures setSkin() gives the room, the background first, for making them ready
    // before the front desk shows.
    static std::vector<engine::PicturePtr> roomPictures(BitMapMasta& bitmaps, int room);
    void icon_start(bool unlessZeroPop);
    void icon_stop();
    bool isZeroPopShowing() const;
    bool hasNoOpenings() const;  // no stock entry has an opening left (true for an empty stock)
    bool isTutorialShowing() const;
    bool iconAdStarted() const;
    // Whether the day stands still: not started, paused, or a part holds it.
    bool isHeld() const;

    // --- state ---
    GameState* state = nullptr;
    Services* services = nullptr;
    int stageLv = 1;
    int boostLv = 0;
    int HOUR = MORNING;
    int MINUTE = 0;
    int secCnt = 0;
    std::string TIMESTR;
    int KSK_MODE = DEFAULT_SPEED;
    std::vector<PlacementRecord> tobrelKigyouArray;
    double battleBonus = 0;
    double coin_val = 0;
    int kickCnt = 0;       // kicks since the last drop
    int nextDropTime = 0;  // kicks the next drop needs; 0 until the first kick
    bool forceFlg = false;
    std::shared_ptr<engine::Tween> forceTw;
    bool arrestFlg = false;
    engine::Value senshuData;  // yesterday's placements, from which the day's calls are drawn

    // --- layout children ---
    std::shared_ptr<HeaderMC> _header;
    std::shared_ptr<EffectClass> _efMC;
    std::shared_ptr<engine::Clip> _staff, _icon, ksk_btn, skip_btn;
    std::shared_ptr<engine::Clip> normaCompMC, zero_pop, phoneMC;
    std::shared_ptr<AutoDoor> _autoDoor;
    std::shared_ptr<Service_pop> service_pop;
    std::shared_ptr<Pitfall> _hole;
    std::shared_ptr<ResultMC> _rsMC;
    engine::DisplayPtr blackMC, doorHitArea;
    std::array<std::shared_ptr<engine::Clip>, CHAIR_NUM> isuMC;

  private:
    void _reset();
    void wireListeners();
    void hideFloor();
    void setClockText();
    void getCoin(bool big, double x, double y);
    template <class Fn>
    void eachPart(Fn&& fn) {
        parts_.each(std::forward<Fn>(fn));
    }

    GameLinks links;
    bool _startFlg = false;
    bool pauseFlg = false;
    std::vector<DayResultRow> dayResult;  // the rows of the day end, for the result screen
    std::shared_ptr<engine::Clip> _bg, _front, _counter, jisha_btn;
    // The pictures put in the holders at _init and skinned at the day start.
    std::shared_ptr<engine::Bitmap> bgImg, counterImg;
    std::array<std::shared_ptr<engine::Bitmap>, CHAIR_NUM> chairImg;
    // The built-in parts, made with the scene and joined at _init; parts_ after them, so
    // that it is torn down first.
    std::shared_ptr<CounterDesk> counter_;
    std::shared_ptr<Arrivals> arrivals_;
    DayParts parts_{*this};
    bool adStopFlg = false;       // the icon ad waits for the tutorial's topics to close
    bool coinsPaid_ = false;      // the day's end has paid the coins: kicks drop no more
    bool leavingFlg_ = false;     // toOffice has run
    engine::Subscriptions subs_;  // the loop and the listeners
};
