#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "src/game/GameLinks.h"
#include "src/game/GameState.h"
#include "src/shell/TopScene.h"

class Main;
class OfficeScene;
class FrontScene;
class SettingPanel;
class MovieClass;
class TutorialOverlay;

// The in-game root. Owns the live game state (`state`, loaded from the save record when made),
// switches between the office and the front desk behind a fading overlay, owns the menu panel
// and the ending's movie player. The office and the front desk get the state and the links
// back to this scene (GameLinks) at _init, never the scene itself.
class GameScene : public TopScene {
  public:
    GameScene(const engine::ClipContent& layout, Main& main);
    ~GameScene() override;

    Main& main;
    engine::KeyValueRecord& so;
    GameState state;

    // --- scenes ---
    std::shared_ptr<FrontScene> frontScene;  // at most one of these two outside a switch
    std::shared_ptr<OfficeScene> officeScene;
    std::shared_ptr<SettingPanel> setting_pop;     // the child _setting
    std::shared_ptr<MovieClass> movie;             // the ending's player, made at first use
    bool fromFrontFlg = false;                     // the argument of the last toOffice
    std::shared_ptr<engine::PropertyTween> tween;  // the running fade
    std::shared_ptr<engine::Clip> _base;
    std::shared_ptr<engine::DisplayObject> fadeoutMC;

    // --- called by the shell ---
    void _start() override;                           // opens the office without fade or count-up
    void _remove() override;                          // destroys the scenes; nothing is saved
    void prepare(const Services& services) override;  // the office as well, opened at _start
    // The idle interstitial opened (true) or closed (false): pauses / resumes the front desk.
    void isInterAdStarting(bool starting);
    void after_Review();  // _save and load again (the headers redraw on the load)
    // A business day runs at the front desk: what it changed is not saved until its end.
    bool dayRunning() const;
    void _save() { state._save(); }
    // Redraws every header showing the state (they redraw on each change by themselves).
    void header_reload() { state.touch(); }
    void play_ending(bool canSkip);
    // What the office and the front desk may ask of this scene.
    GameLinks links();

    // --- scene switches ---
    void office_start(bool countUp);
    void front_start();
    void toFront(int boostRank);
    void toOffice(bool fromFront = false);
    void pushSettingBtn();
    void call_setting();
    void close_setting();
    // The menu's review button: the shell's review page (Main::_review).
    void openReviewPage();

  private:
    void destroyScenes();
    std::function<std::shared_ptr<TutorialOverlay>()> tutorialMaker() const;
    void fade(double from, double to, std::function<void()> done);
    // Fades the cover in, drops both scenes, calls prepare (the next screen is asked to be
    // made ready), fades the cover to uncoverTo, then calls then.
    void switchBehindCover(double uncoverTo, std::function<void()> prepare,
                           std::function<void()> then);

    bool interAdStarting_ = false;
    bool pausedForInterAd_ = false;          // the day ran when the interstitial opened
    engine::Signal::Connection menuReload_;  // the menu panel redraws with the state
};
