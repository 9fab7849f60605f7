#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/display/Event.h"
#include "src/common/Popup.h"
#include "src/frontdesk/ShousaiMC.h"
#include "src/game/GameState.h"

class ResultMC;

// The day's details: one row per placement slides in from the right on its chain, 0.1 s
// apart, and slides out to the left when closed. There is one page of five rows.
class Shousai_pop : public Popup {
  public:
    static constexpr int ROWS = 5;
    static constexpr double ROW_IN_X = 1160, ROW_X = 320, ROW_OUT_X = -380;
    static constexpr double CHAIN_X = 740;
    static constexpr double SLIDE_SECONDS = 0.3, ROW_DELAY = 0.1;

    explicit Shousai_pop(const engine::ClipContent& layout);
    ~Shousai_pop() override;

    // Moves the close button to the bottom edge, builds both slides and hooks the close button.
    void _init(ResultMC& owner);
    // The day's rows in placement order; the rows are filled at once.
    void setShousai(std::vector<DayResultRow> rows);
    void reload();
    // Opens the view at (100, 100) in the panel; nothing more while it is sliding in.
    void _start();
    // Stops both slides and takes back the close listener.
    void _remove();

    bool isOpening() const { return startTw && startTw->isPlaying(); }
    bool isClosing() const { return closeTw && closeTw->isPlaying(); }

    std::array<std::shared_ptr<ShousaiMC>, ROWS> _list;
    std::array<engine::DisplayPtr, ROWS> chain;
    engine::DisplayPtr close_btn;
    std::vector<DayResultRow> shousaiData;
    int LEND_NUM = 0;
    int pageNo = 1;
    std::shared_ptr<engine::TweenGroup> startTw, closeTw;

  private:
    void close();
    std::shared_ptr<engine::TweenGroup> slide(double fromX, double toX);

    ResultMC* owner_ = nullptr;
};
