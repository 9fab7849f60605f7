#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/platform/Value.h"
#include "src/game/ClampedValue.h"
#include "src/shell/TopScene.h"

class Main;
class OfficeScene;
class FrontScene;
class SettingPanel;
class MovieClass;
namespace engine {
class KeyValueRecord;
}

// One job order of the stock: a company and the openings left (may exceed 10 after merges).
struct OrderEntry {
    int kigyouNo = 0;
    int openings = 0;
    bool operator==(const OrderEntry&) const = default;
};

// One introduction of the business day: seeker and company.
struct PlacementRecord {
    int tableNo = 0;
    int kigyouNo = 0;
};

// One judged introduction. judge is "CRITICAL", "HIT", "MISS" or "ARREST"; chukai the fee
// after the boost in whole thousands (0 unless CRITICAL or HIT).
struct DayResultRow {
    int tableNo = 0;
    std::string judge;
    double chukai = 0;
    int kigyou = 0;
};

// The in-game root and the one holder of the live game state. Loads the state from the save
// record when made, writes it back at _save(), switches between the office and the front desk
// behind a fading overlay, owns the menu panel and the ending's movie player.
//
// Other screens change the public state fields directly, then call _save() / header_reload()
// as their rules say. `paid` and `risk_point` clamp every store (=, +=, -=) to their range.
class GameScene : public TopScene {
  public:
    static constexpr int RISK_MAX = 100;
    static constexpr double CLEAR_LINE = 1000000000.0;
    static constexpr int STOCK_MAX = 6;

    GameScene(const engine::ClipContent& layout, Main& main);
    ~GameScene() override;

    Main& main;
    engine::KeyValueRecord& so;

    // --- state (save keys in brackets) ---
    double money = 0;                            // [money]
    int days = 1;                                // [dayCnt]
    ClampedValue<double> paid{0.0, CLEAR_LINE};  // [paid]
    int stageLv = 1;                             // [roomLv]
    int totalChukai = 0;                         // [totalChukai]
    double totalReward = 0;                      // [totalReward]
    int sendenLowLv = 1, sendenHighLv = 1;       // [sendenLowLv] [sendenHighLv]
    int sendenLowCnt = 1, sendenHighCnt = 1;     // [sendenLowCnt] [sendenHighCnt]
    int rouletteSpan = 0;                        // [roulette_span]
    ClampedValue<int> risk_point{0, RISK_MAX};   // [risk_point]
    // The job-order stock in order of arrival; a copy of the record's, written at _save().
    std::vector<OrderEntry> orderList;  // [orderList]
    // Companies seen, 0/1 by company number; a copy, written at _save().
    std::vector<int> kigyou_kaihou;  // [kigyou_kaihou]
    // The record's own lists: a change through these is in the record at once.
    engine::Value::ListPtr char_kaihou;  // [char_kaihou] 0/1 by seeker number
    engine::Value::ListPtr room_kaihou;  // [room_kaihou] 0/1 by room number
    engine::Value::ListPtr lendArray;    // [lendArray] yesterday's [seeker, company] pairs

    // --- the business day ---
    int boostLv = 0;               // boost rank 0..3, set by toFront
    double chukai = 0;             // today's fees after the boost, set by resultCalc
    double BEFORE_HAVE_MONEY = 0;  // money just before today's fees were added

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
    void _start() override;   // opens the office without fade or count-up
    void _remove() override;  // destroys the scenes; nothing is saved
    // The idle interstitial opened (true) or closed (false): pauses / resumes the front desk.
    void isInterAdStarting(bool starting);
    void after_Review();  // _save, load again, header_reload

    // --- state and save ---
    void _loadSaveData();
    void _save();
    void payMoney(double amount);  // the office's one way to spend; no check
    void header_reload();
    bool check_tutorialEnd() const;  // the record's tutorialEndFlg is not 0
    // True (after storing maxResult and flushing) when total beats the stored best.
    bool isMaxResult(double total);
    void play_ending(bool canSkip);

    // --- scene switches ---
    void office_start(bool countUp);
    void front_start();
    void toFront(int boostRank);
    void toOffice(bool fromFront = false);
    void pushSettingBtn();
    void close_setting();

    // --- job-order stock, success rate, judgement ---
    // kind 1 the low advert, 2 the high advert. Puts one drawn order into the stock and
    // answers that order alone (its own openings, not a merged total).
    OrderEntry getOrder(int kind);
    void useStock(int position);      // one opening of that entry; nothing past the end / at 0
    void _deleteStock(int position);  // removes the entry and saves; nothing past the end
    bool getPersonalMatch(int seeker, int company) const;
    int getSeikouritsu(int seeker, int company) const;    // percent, 5..100
    std::string getJudge(int seeker, int company) const;  // one draw: CRITICAL / HIT / MISS
    double getChukai(int company) const;  // the company's fee, neither boosted nor rounded
    // The day's end: judges and pays the introductions, adds a day, saves.
    std::vector<DayResultRow> resultCalc(const std::vector<PlacementRecord>& records, bool raided);
    void saveTobrel(const std::vector<PlacementRecord>& records);
    int getRiskLv() const;  // 1..4

    // The rules on their own, for callers and tests.
    static int rateForPenalty(int penaltyPoints);         // 100, p times x0.98 - 1; up; >= 5
    static double boostedFee(double fee, int boostRank);  // boosted, down to whole thousands

    // A [a, b] list of two ints, as the record keeps stock entries and placements.
    static engine::Value intPair(int a, int b);

  private:
    void destroyScenes();
    void fade(double from, double to, std::function<void()> done);
    // Fades the cover in, drops both scenes, fades it to uncoverTo, then calls then.
    void switchBehindCover(double uncoverTo, std::function<void()> then);
    void markStockSeen();

    bool interAdStarting_ = false;
};
