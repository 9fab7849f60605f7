#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Signal.h"
#include "engine/platform/Value.h"
#include "src/game/ClampedValue.h"

class Tables;
namespace engine {
class KeyValueRecord;
class RandomSource;
}  // namespace engine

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

// How a seeker suits a company: the company's genre, and vitality and mental strength at
// least its requirements.
struct SeekerFit {
    bool genre = false;
    bool vitality = false;
    bool mental = false;
};

// The live game state: the saved fields, the rules of the job-order stock, the success rate,
// the judgement and the day's end. Loaded from the save record when made and written back at
// _save(), both through one table of keys (GameState_save.cpp).
//
// The values the headers show (money, paid, days, risk_point) are read-only here and change
// only through the methods below, each raising the change signal once; a screen that shows
// them subscribes with onChange() and redraws in its handler. Loading and the day's end raise
// it once for all they change. The other fields are plain members the screens change as their
// rules say, then _save().
class GameState {
  public:
    static constexpr int RISK_MAX = 100;
    static constexpr double CLEAR_LINE = 1000000000.0;
    static constexpr int STOCK_MAX = 6;
    static constexpr int ROOM_MAX = 6;  // rooms 1 to 6

    // Loads at once (nobody is subscribed yet, so nothing is raised). All three must outlive
    // the state.
    GameState(engine::KeyValueRecord& record, const Tables& tables, engine::RandomSource& random);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    engine::KeyValueRecord& so;

    // --- the values the headers show (save keys in brackets) ---
    double money() const { return money_; }         // [money]
    double paid() const { return paid_; }           // [paid] 0 .. CLEAR_LINE
    int days() const { return days_; }              // [dayCnt]
    int risk_point() const { return risk_point_; }  // [risk_point] 0 .. RISK_MAX
    void setMoney(double v);
    void addMoney(double delta);  // negative to spend; no check
    // Money the day earned besides the fees: to money and to totalReward.
    void addEarnings(double amount);
    void setPaid(double v);  // clamped
    void setDays(int v);
    void setRiskPoint(int v);  // clamped
    // Raises the change signal without a change, for a screen that must redraw anyway.
    void touch() const { changed_.emit(); }
    // The handler runs once per change until the connection is dropped or reset.
    [[nodiscard]] engine::Signal::Connection onChange(std::function<void()> handler) const {
        return changed_.connect(std::move(handler));
    }

    // --- the other saved fields ---
    int stageLv = 1;                          // [roomLv]
    int totalChukai = 0;                      // [totalChukai]
    double totalReward = 0;                   // [totalReward]
    int sendenLowLv = 1, sendenHighLv = 1;    // [sendenLowLv] [sendenHighLv]
    int sendenLowCnt = 1, sendenHighCnt = 1;  // [sendenLowCnt] [sendenHighCnt]
    int rouletteSpan = 0;                     // [roulette_span]
    // The job-order stock in order of arrival; a copy of the record's, written at _save().
    std::vector<OrderEntry> orderList;  // [orderList]
    // Companies seen, 0/1 by company number, one slot per number (companySlots()); a copy,
    // written at _save().
    std::vector<int> kigyou_kaihou;  // [kigyou_kaihou]
    size_t companySlots() const;
    // Marks a company seen; true when it had not been (false too for a number without a slot).
    bool markSeen(int company);
    // The record's own lists: a change through these is in the record at once.
    engine::Value::ListPtr char_kaihou;  // [char_kaihou] 0/1 by seeker number
    engine::Value::ListPtr room_kaihou;  // [room_kaihou] 0/1 by room number
    engine::Value::ListPtr lendArray;    // [lendArray] yesterday's [seeker, company] pairs

    // --- the business day ---
    int boostLv = 0;               // boost rank 0..3, set when the day starts
    double chukai = 0;             // today's fees after the boost, set by resultCalc
    double BEFORE_HAVE_MONEY = 0;  // money just before today's fees were added

    // --- load and save ---
    void _loadSaveData();  // raises the change signal once
    void _save();
    bool check_tutorialEnd() const;  // the record's tutorialEndFlg is not 0
    // True (after storing maxResult and flushing) when total beats the stored best.
    bool isMaxResult(double total);

    // --- job-order stock, success rate, judgement ---
    // kind 1 the low advert, 2 the high advert. Puts one drawn order into the stock and
    // answers that order alone (its own openings, not a merged total).
    OrderEntry getOrder(int kind);
    void useStock(int position);        // one opening of that entry; nothing past the end / at 0
    void _deleteStock(int position);    // removes the entry and saves; nothing past the end
    bool isCompany(int company) const;  // 1 to the company table's last row
    bool getPersonalMatch(int seeker, int company) const;
    SeekerFit getFit(int seeker, int company) const;
    int getSeikouritsu(int seeker, int company) const;    // percent, 5..100
    std::string getJudge(int seeker, int company) const;  // one draw: CRITICAL / HIT / MISS
    double getChukai(int company) const;  // the company's fee, neither boosted nor rounded
    // The day's end: judges and pays the introductions, adds a day, saves; raises the change
    // signal once.
    std::vector<DayResultRow> resultCalc(const std::vector<PlacementRecord>& records, bool raided);
    void saveTobrel(const std::vector<PlacementRecord>& records);
    int getRiskLv() const;  // 1..4

    // The rules on their own, for callers and tests.
    static int rateForPenalty(int penaltyPoints);         // 100, p times x0.98 - 1; up; >= 5
    static double boostedFee(double fee, int boostRank);  // boosted, down to whole thousands

    // A [a, b] list of two ints, as the record keeps stock entries and placements.
    static engine::Value intPair(int a, int b);

  private:
    // One saved key: how it is read from the record and written back (no write: the key is
    // written elsewhere). GameState_save.cpp holds the table.
    struct SavedKey {
        const char* key;
        void (*load)(GameState&, const char* key);
        void (*save)(GameState&, const char* key);
    };
    static const std::vector<SavedKey>& savedKeys();
    void markStockSeen();
    int draw(int lowest, int highest) const;

    const Tables& tables_;
    engine::RandomSource& random_;
    double money_ = 0;
    int days_ = 1;
    ClampedValue<double> paid_{0.0, CLEAR_LINE};
    ClampedValue<int> risk_point_{0, RISK_MAX};
    mutable engine::Signal changed_;
};
