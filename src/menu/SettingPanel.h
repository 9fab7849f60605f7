#pragma once

#include <functional>
#include <memory>

#include "engine/display/TextField.h"
#include "src/common/Popup.h"

class GameState;
class DiaryScene;
class Kyujin_pop;

// The in-game menu: three lifetime totals (money earned, successful introductions, total
// repaid) and the buttons of the job-seeker register, the company catalogue and the store
// review page. It keeps no settings and changes no game state.
//
// Its own timeline drops the board in from "openFrame" (the chain clanks on frame 11, frame
// 22 stops and shows the close button) and lifts it away from "closeFrame" (the chain on 35,
// frame 43 stops and parks the panel). The panel counts as open from _start to _end, so the
// menu button pressed while it lifts away opens it again. The backdrop starts below the
// headers, so their menu button stays in reach and closes the panel too.
//
// What the panel asks of the game scene that holds it comes in a MenuOwner at _init.
struct MenuOwner {
    const GameState* state = nullptr;  // the totals; the register and the catalogue read it
    std::function<void()> close;       // the close button: the scene closes the panel
    std::function<void()> review;      // the review button: the store review page
};

class SettingPanel : public Popup {
  public:
    explicit SettingPanel(const engine::ClipContent& layout);
    ~SettingPanel() override;

    void _init(Services& services, MenuOwner owner);
    void _start();
    void _end();
    // Copies the totals from the game and rewrites the texts (also while closed).
    void _reload();
    bool isStart() const { return open_; }
    // The register or the catalogue has closed: the close button shows again.
    void zukanClose();
    // The game scene is going: nothing of the panel, the register or the catalogue runs on.
    void _remove();

    // The game the totals come from (null before _init).
    const GameState* state() const { return owner_.state; }
    double nokoriDebt = 0;      // the repaid total shown
    int totalChukai = 0;        // the successful introductions shown
    double totalGetReward = 0;  // the money earned shown

    std::shared_ptr<engine::Clip> _container;
    std::shared_ptr<engine::TextField> reward_txt, chukai_txt, debt_txt;
    engine::DisplayPtr list_btn, kyujin_btn, review_btn, close_btn;
    std::shared_ptr<DiaryScene> zukan_pop;
    std::shared_ptr<Kyujin_pop> kyujin_pop;

  private:
    void open_finish();
    void endOfFrame();
    void showCloseButton(bool on);
    bool open_ = false;
    MenuOwner owner_;
};
