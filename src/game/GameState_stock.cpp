// The job-order stock, the success rate and the day's judgement.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Log.h"
#include "src/game/GameState.h"
#include "src/services/Tables.h"

namespace {

// Reads one cell as a decimal number. A short row, an empty cell or a text without leading digits
// all give 0, so an incomplete table row counts as status 0 instead of failing.
int field(const std::vector<std::string>& row, size_t i) {
    return i < row.size() ? static_cast<int>(std::strtol(row[i].c_str(), nullptr, 10)) : 0;
}

int fieldOf(const std::vector<int>& row, size_t i) {
    return i < row.size() ? row[i] : 0;
}

// Points for missing a requirement (3 each) or overshooting it (1 each).
int statusPenalty(int have, int need) {
    if (need > have) return 3 * (need - have);
    return have - need;
}

}  // namespace

// Kind 2 draws from the high advert's companies and any other kind from the low one's. The result
// holds just the openings drawn now, not the merged total. An empty table row returns a default
// entry and leaves orderList as it was.
OrderEntry GameState::getOrder(int kind) {
    const Tables& t = tables_;
    std::vector<int> companies =
        kind == 2 ? t.getSendenHighMasta(sendenHighLv) : t.getSendenLowMasta(sendenLowLv);
    if (companies.empty()) {
        engine::log::warning() << "GameState: the advert table has no companies for level "
                               << (kind == 2 ? sendenHighLv : sendenLowLv);
        return {};
    }
    int company = companies[static_cast<size_t>(draw(0, static_cast<int>(companies.size()) - 1))];
    OrderEntry drawn{company, draw(5, 10)};
    // The stock keeps one entry per company: a company already listed with 7 openings that draws 6
    // more ends with 13 in its old position.
    for (OrderEntry& e : orderList) {
        if (e.kigyouNo == company) {
            // Merged openings stop at the top of an int rather than wrap.
            e.openings = std::min(e.openings, std::numeric_limits<int>::max() - drawn.openings) +
                         drawn.openings;
            return drawn;
        }
    }
    orderList.push_back(drawn);
    return drawn;
}

// An entry that reaches 0 stays in the list, so the positions of the others hold until _save
// erases the empty ones.
void GameState::useStock(int position) {
    if (position < 0 || position >= static_cast<int>(orderList.size())) return;
    OrderEntry& e = orderList[static_cast<size_t>(position)];
    if (e.openings > 0) --e.openings;
}

// Erasing moves every later entry down one position, and the _save that follows also drops entries
// at 0, so positions taken before this call are stale after it.
void GameState::_deleteStock(int position) {
    if (position < 0 || position >= static_cast<int>(orderList.size())) return;
    orderList.erase(orderList.begin() + position);
    _save();
}

// Company numbers start at 1 and include the count itself, so 0 is refused although kigyou_kaihou
// has a slot for it.
bool GameState::isCompany(int company) const {
    return company >= 1 && company <= tables_.companyCount();
}

bool GameState::getPersonalMatch(int seeker, int company) const {
    const Tables& t = tables_;
    std::vector<std::string> status = t.getCharStatus(seeker);
    std::string genre = status.size() > 1 ? status[1] : std::string();
    return Tables::convertSeikakuToNo(genre) == t.getMatchPersonal(company);
}

// Compares the same cells as getSeikouritsu, but only as yes or no: a status equal to the
// requirement is enough, and a missing requirement counts as 0.
SeekerFit GameState::getFit(int seeker, int company) const {
    std::vector<std::string> status = tables_.getCharStatus(seeker);
    std::vector<int> must = tables_.getMustStatusTable(company);
    return {getPersonalMatch(seeker, company), field(status, 2) >= fieldOf(must, 0),
            field(status, 3) >= fieldOf(must, 1)};
}

// Each point takes 2 percent of the rate and then 1 more: 0 points give 100, 1 gives 97, 2 give
// 94.06, rounded up to 95. The loop ends once the rate is under 5, so from 50 points on the result
// is 5.
int GameState::rateForPenalty(int p) {
    double r = 100;
    for (int i = 0; i < p && r >= 5; ++i) r = r * 0.98 - 1;
    // Rounding up must not lift a value that is whole but for the float error of the loop.
    double up = std::ceil(r - 1e-9);
    return up < 5 ? 5 : static_cast<int>(up);
}

// Statuses 40 and 30 against requirements 42 and 25 cost 6 + 5 = 11 points. A personal match takes
// off 6 and a repaid level of 5 takes off 2, which leaves 3 points and a rate of 92.
int GameState::getSeikouritsu(int seeker, int company) const {
    const Tables& t = tables_;
    std::vector<std::string> status = t.getCharStatus(seeker);
    std::vector<int> must = t.getMustStatusTable(company);
    int p = statusPenalty(field(status, 2), fieldOf(must, 0)) +
            statusPenalty(field(status, 3), fieldOf(must, 1));
    p += getPersonalMatch(seeker, company) ? -6 : 8;
    p -= (t.getPaidLv(paid_) + 3) / 4;  // the repaid level / 4, rounded up
    if (p < 0) p = 0;
    return rateForPenalty(p);
}

// The match has already counted in the rate; here it only names the kind of success. At a rate of
// 92 a draw of 92 succeeds and 93 is a MISS.
std::string GameState::getJudge(int seeker, int company) const {
    bool match = getPersonalMatch(seeker, company);
    int rate = getSeikouritsu(seeker, company);
    int d = draw(1, 100);
    if (d <= rate) return match ? "CRITICAL" : "HIT";
    return "MISS";
}

double GameState::getChukai(int company) const {
    return static_cast<double>(tables_.getHoushu(company));
}

// Drops what lies below a full thousand after the boost: 12500 at a multiplier of 1.5 is 18750 and
// becomes 18000.
double GameState::boostedFee(double fee, int boostRank) {
    return std::floor(fee * Tables::getBoostBairitsu(boostRank) / 1000) * 1000;
}

std::vector<DayResultRow> GameState::resultCalc(const std::vector<PlacementRecord>& records,
                                                bool raided) {
    chukai = 0;
    if (days_ < std::numeric_limits<int>::max()) ++days_;  // a counter stops at its top
    std::vector<DayResultRow> rows;
    for (const PlacementRecord& r : records) {
        std::string judge = getJudge(r.tableNo, r.kigyouNo);  // drawn even after a raid
        if (raided) judge = "ARREST";
        bool success = judge == "CRITICAL" || judge == "HIT";
        double fee = success ? boostedFee(getChukai(r.kigyouNo), boostLv) : 0;
        if (success) {
            chukai += fee;
            if (totalChukai < std::numeric_limits<int>::max()) ++totalChukai;
        }
        // A HIT leaves the risk alone. A CRITICAL may take it below 0, which getRiskLv still reads
        // as level 1.
        if (judge == "CRITICAL")
            risk_point_ -= 3;
        else if (judge == "MISS")
            risk_point_ += 5;
        else if (judge == "ARREST")
            risk_point_ = 0;
        rows.push_back({r.tableNo, judge, fee, r.kigyouNo});
    }
    BEFORE_HAVE_MONEY = money_;
    money_ += chukai;
    totalReward += chukai;
    // Must come before _save: the table of saved keys has no save for lendArray, so this call puts
    // the list into the record and the flush in _save stores it with the rest of the day.
    saveTobrel(records);
    if (rouletteSpan > std::numeric_limits<int>::min()) --rouletteSpan;
    _save();
    changed_.emit();
    return rows;
}

void GameState::saveTobrel(const std::vector<PlacementRecord>& records) {
    engine::ValueList pairs;
    for (const PlacementRecord& r : records) pairs.push_back(intPair(r.tableNo, r.kigyouNo));
    engine::Value list = engine::Value::list(std::move(pairs));
    lendArray = list.asList();
    so.set("lendArray", list);
}

int GameState::getRiskLv() const {
    if (risk_point_ < 25) return 1;
    if (risk_point_ < 50) return 2;
    if (risk_point_ < 75) return 3;
    return 4;
}
