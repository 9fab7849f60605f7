#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Scheduler.h"
#include "engine/anim/Subscriptions.h"
#include "engine/anim/Tween.h"
#include "engine/display/Clip.h"
#include "engine/display/ColorTransform.h"
#include "engine/display/TextField.h"
#include "src/common/DialogTable.h"
#include "src/common/TutorialOverlay.h"
#include "src/game/GameLinks.h"
#include "src/game/GameState.h"

class Warning_pop;
class Review_pop;
struct Services;
namespace engine {
class KeyValueRecord;
}

// What the office needs of its tutorial overlay: the overlay side of the host contract.
using OfficeTutorial = TutorialOverlay;

// The office between business days: the header, the PC and its menu, the stock list, the
// start-business button, and the host of the office's tutorial overlay.
class OfficeScene : public engine::Clip {
  public:
    explicit OfficeScene(const engine::ClipContent& layout);
    ~OfficeScene() override;

    // --- called by the game scene ---
    // The header redraws on every change of the state from here until _remove.
    void _init(GameState& state, Services& services, GameLinks links);
    // fromFront: the office follows a business day, so the money counts up.
    void _start(bool fromFront);
    void _remove();
    // Writes the header from the state (the money only outside the count-up).
    void header_reload();
    int headerDraws() const { return headerDraws_; }  // how often header_reload has run

    // --- called by the office's dialogs ---
    void childClose();
    void sendenClose();
    // True when the topic was read already or there is no overlay; otherwise shows it.
    bool check_tutorial(const std::string& frameString, std::function<void()> endFunc = {});
    void tutorial_end();
    void toFront(int boostRank = 0);
    // The way into the day: the roulette when it is due, else the front desk with boost 0
    // (the start button, and the no-openings warning's yes).
    void rouletteOrDay();
    // Opens an office dialog by its layout name; false when none is registered under it.
    bool openDialog(const std::string& name);
    // The office's one way to spend: takes the money (no check), rings and shows the bills.
    void payMoney(double val);

    // --- called by the timelines ---
    void windowOpened();
    void pcMenuOpened();

    // Makes the tutorial overlay when the office opens (none is made while it is empty).
    std::function<std::shared_ptr<OfficeTutorial>()> makeTutorial;

    GameState* state = nullptr;
    GameLinks links;
    Services* services = nullptr;
    engine::KeyValueRecord* so = nullptr;

    bool rouletteFlg = true;
    std::shared_ptr<engine::PropertyTween> cursorTw;
    engine::DisplayPtr kenkin_pop;
    std::shared_ptr<Warning_pop> warning_pop;
    std::shared_ptr<Review_pop> review_pop;  // made at most once per visit
    engine::DisplayPtr stock_pop;
    int risk_point = 0;
    std::shared_ptr<OfficeTutorial> tutorial_pop;
    bool fromFrontFlg = false;
    double OLD_VALUE = 0;
    double newGetVal = 0;
    int64_t roll_FrNum = 0;
    bool tuto_eigyoOkFlg = true;
    // [advertise, repay, slush, renovate]; 0 locks that button, a missing entry does not.
    std::vector<int> tutorialStatus;

    const engine::ColorTransform dimmedColor = engine::ColorTransform::dimmed(0.5);
    const engine::ColorTransform normalColor{};

    // Layout children the office drives.
    std::shared_ptr<engine::Clip> _header;
    std::shared_ptr<engine::Clip> _window;
    std::shared_ptr<engine::Clip> pcMenu;  // _window._in
    std::shared_ptr<engine::Clip> hensai_btn, kaisou_btn, kenkin_btn, senden_btn;
    engine::DisplayPtr _cursor;
    engine::DisplayPtr openWindow_btn, list_btn, eigyou_btn;
    std::shared_ptr<engine::Clip> sound_btn;
    std::shared_ptr<engine::Clip> junbi_icon;

  private:
    enum Menu { kSenden = 0, kHensai = 1, kKenkin = 2, kKaisou = 3 };

    std::shared_ptr<engine::Clip> menuButton(const char* name) const;
    std::shared_ptr<engine::Clip> menuIn(Menu m) const;
    void listen(const engine::DisplayPtr& obj, engine::EventType type,
                std::function<void(engine::InputEvent&)> fn);
    void onFrame();
    void statusCheck();
    void countUpStep();
    void startCountUp();
    void resetPc();
    void openPc();
    void tutorialChecker();
    void trushClose();
    bool menuOpen() const;  // the PC menu has reached its last frame
    bool statusOpen(Menu m) const;
    void pushMenu(Menu m, engine::InputEvent& e);
    void pushEigyou(engine::InputEvent& e);
    void pushSound(engine::InputEvent& e);
    void setDimmed(const engine::DisplayPtr& obj, bool dim);
    void offerReview();

    engine::TextFieldPtr day_txt, debt_txt, money_txt, flash_txt;
    std::shared_ptr<engine::Clip> gauge, hyokaIcon, warnMC, flashMC, billEffect;
    engine::DisplayPtr masker, setting_btn;
    engine::Subscriptions subs_;
    DialogTable dialogs_;  // the office's dialogs by layout name
    int headerDraws_ = 0;
};
