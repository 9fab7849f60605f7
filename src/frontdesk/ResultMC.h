#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/display/Event.h"
#include "src/common/SharePoster.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/ResultAnimation.h"
#include "src/frontdesk/Shousai_pop.h"
#include "src/game/GameState.h"

class Ad;

// The day's result, a dialog of the front desk. Filled at the judgement while still hidden,
// started when the end banner has finished: the panel reveals one part every 20 frames, then
// the next-day button leads back to the office and the details button opens the rows.
//
// The amounts are held in 32-bit signed fields; amounts beyond that range show as the
// nearest value the field holds (never wrapped round to a negative number).
class ResultMC : public Popup {
  public:
    static constexpr double AD_RELOAD_SECONDS = 120;

    explicit ResultMC(const engine::ClipContent& layout);
    ~ResultMC() override;

    // --- called by the front desk ---
    // Once per front desk: the panel's reveal handler, the edge buttons, their listeners and
    // the details view.
    void _init(FrontScene& owner);
    // fees: today's fees as paid by the judgement; battleBonus: the gamble reward; coins: the
    // vending-machine coins; rows: the judged placements. Also stores a new best day.
    void setResult(double fees, double battleBonus, double coins,
                   const std::vector<DayResultRow>& rows);
    // The end banner has finished and the screen is shown at the origin.
    void animation_start();
    void _remove();

    // --- called by the panel's timeline and by the details view ---
    void wakuCheck();
    void crossedChain();
    void animation_end();
    void close_shousai();

    // Writes the marks, the amounts and the risk icon.
    void setText();

    // A number as the 32-bit field holds it: truncated, and clamped to the field's range
    // rather than wrapped; not-a-number is 0.
    static int32_t toInt32(double v);

    // --- state ---
    std::shared_ptr<ResultAnimation> _animation;
    engine::DisplayPtr _bg;
    FrontScene* frontScene = nullptr;
    int32_t CHUKAI = 0;
    int32_t BATTLEBONUS = 0;
    double COIN_VAL = 0;
    int32_t TOTAL = 0;
    int TOBREL_NUM = 0;
    int RISKLV = 1;
    bool newRecordFlg = false;
    std::shared_ptr<Shousai_pop> shousai_pop;

    // The share button's message: the day's total and whether it is a new best.
    std::string shareMessage() const;

    // Where the rectangle ad slot goes, in this screen's coordinates (set at the start).
    struct AdRect {
        double x = 0, y = 0, width = 0, height = 0;
        double reloadSeconds = AD_RELOAD_SECONDS;
    } adRect;

  private:
    SharePoster poster_;
    void nextDay();
    void openShousai();
    void _tw();
    void adStart();
    void adStop();
    // The shell's rectangle slot; null without the ads.
    Ad* rectangleSlot();
};
