#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/display/TextField.h"
#include "src/common/Popup.h"

class GameState;

// The level-up notice shown inside the repayment call after a payment that raised an advert
// level or reached a room's unlock level. Up to three pages, each once and in this order, for
// the kinds that rose: the low advert's ranks ("LOW"), the high advert's ranks ("HIGH") and
// the room unlock ("KAIHOU"). Between two pages it fades through black (0.2 s in, 0.2 s out).
//
// The call prepares it (notify_levelup), then starts it (call_levelup) once the boss's face
// has closed; the finish function runs once when the last page closes.
class Levelup_Pop : public Popup {
  public:
    // The rank-up page's animation length: its close button shows once this many frames passed.
    static constexpr int RANKUP_FRAMES = 37;

    explicit Levelup_Pop(const engine::ClipContent& layout);

    void _init(GameState& state, Services& services);
    // Records the kinds still to show and builds the first page; the notice is then prepared.
    void notify_levelup(bool lowLvupFlg, bool highLvupFlg, bool kaihouFlg);
    // A notice is prepared and has not started yet.
    bool isStandby() const { return standByFlg; }
    // A page is on the screen (also during the fade between two pages).
    bool isShowing() const { return isOpen(); }
    // Starts the prepared notice now, or `delay` frames from now.
    void call_levelup(std::function<void()> finFunc, int delay = 0);
    // Forgets whatever was prepared, reserved or showing, and parks the notice.
    void clear();
    // The notice's listeners and its fade go; nothing of it runs afterwards.
    void _remove();

    std::string STANDBY;  // the page built last: "LOW", "HIGH" or "KAIHOU"
    bool standByFlg = false;
    bool lowFlg = false, highFlg = false, kaiFlg = false;  // pages still to show
    bool yoyakuFlg = false;  // a later page is reserved behind the one built
    std::function<void()> finishFunction;
    int delayCnt = 0;  // frames counted towards the start delay
    int waitCnt = 0;   // the start delay asked for
    int v_cnt = 0;     // frames since the rank-up page started (its close button's delay)

    std::shared_ptr<engine::Clip> _animation;  // RankUpMC
    std::shared_ptr<engine::Clip> kaihouMC;    // RoomUnlockMC
    engine::DisplayPtr close_btn;              // the rank-up pages' close button
    engine::DisplayPtr kaihouClose_btn;        // kaihouMC.close_btn
    engine::DisplayPtr blackMC;
    std::shared_ptr<engine::Container> box1, box2;
    engine::TextFieldPtr notice_txt;  // _animation.results.notice_txt
    std::shared_ptr<engine::TweenGroup> fade;

  private:
    void buildNext();
    void buildRankUp(bool low);
    void buildKaihou();
    void startPage();
    void closePage();
    void onFrame();

    GameState* state_ = nullptr;
    std::string rankupTmp_, powerupTmp_;
    bool delaying_ = false;       // counting towards a delayed start
    bool closeDelaying_ = false;  // counting towards the rank-up close button
    int64_t delaySetFrame_ = -1;  // the frame a count was set in: it counts from the next
    int64_t pageStartFrame_ = -1;
};
