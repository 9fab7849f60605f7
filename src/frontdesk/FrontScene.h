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
#include "src/frontdesk/Routes.h"
#include "src/game/GameLinks.h"
#include "src/game/GameState.h"

class Main;
struct Services;
class HeaderMC;
class EffectClass;
class AutoDoor;
class Service_pop;
class Pitfall;
class PitfallDrop;
class ResultMC;

// The front desk through one business day, 17:00 to 24:00 on the game clock. The game scene
// makes one per day, calls _init with the game state and its links, then _start, and _remove
// when the result leads back to the office.
//
// Game time counts active frames: frames in which the day runs and nothing holds it (a pause,
// an open counter service, a call, a tutorial page). A game minute is 11 active frames, 6 in
// fast mode.
//
// Seekers walk in through the door every COMING_SPAN active frames, drawn from the room's
// encounter list, from a pool of at most nine figures reused through the day; applicants go
// to the counter when it is free and otherwise wait on a chair, browsers sit a while and leave
// (FrontScene_arrivals.cpp).
//
// A seeker at the counter opens the counter dialog (service_pop); a refused one drops through
// the trap door (_hole), and the counter stays busy until it has closed. The day's end judges
// the placements and shows the result (_rsMC), whose next-day button leads to the office.
//
// The vending machine, the phone calls, the police, the tutorial overlay and the ad slots
// arrive with their own pieces; until then their call sites do nothing (marked SEAM).
class FrontScene : public engine::Clip, public CustomerHost {
  public:
    static constexpr int MAX_LEND_NUM = 5;
    static constexpr int COMING_SPAN = 150;
    static constexpr int MAX_CUSTOMER_NUM = 9;
    static constexpr int CHAIR_NUM = 12;
    static constexpr int MORNING = 17;
    static constexpr int END_HOUR = 24;
    static constexpr int stageSoundNo = 1;
    static constexpr int PHONE_LIVE_TIME = 140;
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
    void _init(GameState& state, Main& main, GameLinks links);
    // senshuData: a copy of yesterday's placements as [seeker, company] pairs.
    void _start(engine::Value senshuData);
    void _remove();
    // Redraws the header; the texts only while the day runs (and forcebly is false). The
    // state's values redraw on each change by themselves.
    void header_reload(bool forcebly = false);
    bool isStart() const { return _startFlg; }
    bool isPause() const { return pauseFlg; }
    void _pause();
    void _moveStart();
    void close_setting();

    // --- the counter hand-over (the counter dialog calls service_end) ---
    // The seeker reached the counter while placements are possible: the day pauses, the
    // seeker is marked met and the counter dialog opens for them.
    void service_start(std::shared_ptr<Customer> tg);
    // From the counter dialog. selectNo: the stock position of the chosen company, negative
    // when refused (the seeker drops through the trap door); response 0, 1, 2: the reply.
    void service_end(std::shared_ptr<Customer> tg, int selectNo, int response);

    // --- the result screen, the tutorial overlay ---
    // The result's next-day button: back to the office (once).
    void toOffice();
    bool check_tutorial(const std::string& frameString, std::function<void()> endFunc = {});
    void tutorial_end();

    // The quota: false at 5 placements, with an empty stock or with no openings left; each
    // false answer shows the skip button (once) with the quota sound.
    bool canTobrel();

    // --- arrivals, the queue and the chairs (FrontScene_arrivals.cpp) ---
    void auto_start();          // the arrival step, every active frame
    void front_status_check();  // the queue step, every active frame
    // Sends a figure on: to the counter (a free counter and an applicant), a chair, or out.
    void gotoFront(Customer& tg);
    // Takes a free usable chair in random order and walks there; false when all are taken.
    bool gotoChair(Customer& tg);
    void gotoExit(Customer& tg);
    // A seeker's table number from the encounter list whose skin no figure of the pool shows
    // (for a figure not in the pool yet, skin 1 counts as shown); 0 when none is found within
    // MAX_SEEKER_DRAWS draws.
    int drawSeeker(const Customer* reused) const;
    // Applicant (true) or browser, by how many applicants wait.
    bool decideApplicant() const;
    // The door sensor and the depth order, every frame, held or not.
    void floorStep();
    void refreshDepth();

    // CustomerHost
    bool isHitDoor(Customer& tg) override;
    void arriveFront(Customer& tg) override;
    void arriveEXIT(Customer& tg) override;
    void arrivePOLICE() override;
    void anyFallen() override;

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
    void setPhoneStatus(int status);
    void icon_start(bool unlessZeroPop);
    void icon_stop();
    bool isZeroPopShowing() const;
    bool hasNoOpenings() const;  // no stock entry has an opening left (true for an empty stock)
    bool isTutorialShowing() const;

    // --- state ---
    GameState* state = nullptr;
    GameLinks links;
    Main* main = nullptr;  // the shell: layout heights, the figures' maker
    Services* services = nullptr;
    int stageLv = 1;
    int boostLv = 0;
    int HOUR = MORNING;
    int MINUTE = 0;
    int secCnt = 0;
    std::string TIMESTR;
    bool _startFlg = false;
    bool pauseFlg = false;
    int KSK_MODE = DEFAULT_SPEED;
    int FRONT_STATUS = notBUSY;
    std::vector<PlacementRecord> tobrelKigyouArray;
    double battleBonus = 0;
    double coin_val = 0;
    bool forceFlg = false;
    std::shared_ptr<engine::Tween> forceTw;
    bool isTelling = false;
    bool adStopFlg = false;
    bool arrestFlg = false;
    int PHONE_STATUS = 0;
    engine::Value senshuData;
    std::vector<DayResultRow> dayResult;  // the rows of the day end, for the result screen

    // --- arrivals, the queue and the chairs ---
    std::vector<std::shared_ptr<Customer>> cusArray;        // the pool, at most MAX_CUSTOMER_NUM
    int c_itr = 0;                                          // the slot to try once the pool is full
    int frCnt = 0;                                          // active frames since the last attempt
    std::vector<int> encountTable;                          // the room's seekers
    std::vector<std::shared_ptr<Customer>> waitingArray;    // seated applicants, oldest first
    std::vector<std::shared_ptr<Customer>> hiyakashiArray;  // seated browsers, oldest first
    // The figure on each chair, by chair number (index 0 unused).
    std::array<std::shared_ptr<Customer>, CHAIR_NUM + 1> chair_statusArray;
    std::shared_ptr<Customer> policeMC;  // SEAM: made by the police raid
    // The seeker standing at the counter while the counter dialog is open.
    std::shared_ptr<Customer> serviceCustomer;
    std::unique_ptr<Routes> routes;

    // --- layout children ---
    std::shared_ptr<HeaderMC> _header;
    std::shared_ptr<EffectClass> _efMC;
    std::shared_ptr<engine::Clip> _bg, _front, _counter, _staff, _icon, ksk_btn, skip_btn;
    std::shared_ptr<engine::Clip> normaCompMC, zero_pop, jisha_btn, phoneMC;
    std::shared_ptr<AutoDoor> _autoDoor;
    std::shared_ptr<Service_pop> service_pop;
    std::shared_ptr<Pitfall> _hole;
    std::unique_ptr<PitfallDrop> drop_;  // after _hole: it refers to it
    std::shared_ptr<ResultMC> _rsMC;
    engine::DisplayPtr blackMC, doorHitArea;
    std::array<std::shared_ptr<engine::Clip>, CHAIR_NUM> isuMC;
    // The pictures put in the holders at _init and skinned at the day start.
    std::shared_ptr<engine::Bitmap> bgImg, counterImg;
    std::array<std::shared_ptr<engine::Bitmap>, CHAIR_NUM> chairImg;

  private:
    void _reset();
    void wireListeners();
    bool anyoneVisible() const;
    void hideFloor();
    void setClockText();
    void removeFigures(bool withPolice);
    void freeChairsOf(const Customer& tg);
    static std::shared_ptr<Customer> ptrOf(Customer& tg);
    // Fills a figure for its arrival (seeker, emotion, return time, applicant) and sends it in.
    void arrive(Customer& tg, int tableNo);

    // Without a counter dialog the seeker leaves untalked and the counter is free again.
    void serviceUnavailable(Customer& tg);

    std::vector<engine::DisplayPtr> chairHolders_;  // isuMC_1..12, for the depth order
    bool leavingFlg_ = false;                       // toOffice has run
    engine::Subscriptions subs_;                    // the loop and the listeners
};
