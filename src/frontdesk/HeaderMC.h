#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Signal.h"
#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

class GameState;

// The front desk's header: day, money, placements, clock, risk, boost and the menu button.
// It alone writes its texts: the state's values on each change of the state (while the front
// desk says they show), the clock and the placements when the front desk gives them.
class HeaderMC : public engine::Clip {
  public:
    static constexpr double GAUGE_WIDTH = 91;  // the risk gauge at RISK_MAX

    explicit HeaderMC(const engine::ClipContent& layout);

    // From here until _remove, every change of the state redraws the state's values while
    // showing() answers true. money() gives the money to show (the state's when empty).
    void _init(const GameState& state, std::function<bool()> showing,
               std::function<double()> money = {});
    void _remove() { stateChanged_.reset(); }

    // Day (at most 999), money, risk icon and gauge.
    void showState(const GameState& state);
    // The game clock and the placements of the day.
    void showDay(const std::string& clock, size_t placed, size_t maxPlaced);
    // The boost multiplier, highlighted above 1, and the menu button, dimmed unless started.
    void showBoost(int boostRank, bool started);
    int stateDraws() const { return stateDraws_; }  // how often showState has run

    std::shared_ptr<engine::TextField> day_txt, money_txt, norma_txt, timer_txt;
    std::shared_ptr<engine::TextField> bairitsu_txt, bairitsu_str_txt;
    std::shared_ptr<engine::Clip> hyokaIcon;  // frames 1 to 4: the risk level
    std::shared_ptr<engine::Clip> _gauge;     // its _masker's width shows the risk points
    engine::DisplayPtr _masker;
    std::shared_ptr<engine::Clip> stampMC;  // the quota stamp
    std::shared_ptr<engine::Clip> setting_btn;

  private:
    engine::Signal::Connection stateChanged_;
    std::function<double()> money_;
    int stateDraws_ = 0;
};
