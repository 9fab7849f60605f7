/*
 * Answers the game's lookups from the master texts. table() parses a key's text on first use, puts
 * a front row before most tables so that the game's numbers index them directly, and caches the
 * result. The lookups reach rows in three ways, which differ outside the table: rowAt() gives
 * null, unguarded() also logs a warning, and clamped() takes the nearest real row. Fields stay
 * texts until a lookup reads them as numbers, and unreadable ones become 0. The repayment totals
 * are a second cache, summed from payMasta when first needed.
 */
#include "src/services/Tables.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// clamped() returns a reference, so its empty answer has to be an object that outlives the call.
const MasterRow kEmptyRow{};

// Number() style: blanks around are fine, an empty text is 0, anything else unreadable is 0.
double readNumber(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return 0;
    // strtod skips blanks in front by itself but stops at those behind, which would fail the
    // whole-text check below.
    size_t e = s.find_last_not_of(" \t\r\n");
    std::string t = s.substr(b, e - b + 1);
    char* end = nullptr;
    double d = std::strtod(t.c_str(), &end);
    // The whole text must be a number: "12abc" gives 0, not 12. The finite check turns "inf",
    // "nan" and overflowing texts such as "1e999" into 0.
    if (end != t.c_str() + t.size() || !std::isfinite(d)) return 0;
    return d;
}

int64_t readInt64(const std::string& s) {
    double d = readNumber(s);
    // Converting a double outside the int64_t range is undefined, so the limit sits just below
    // 2^63 (about 9.22e18). Within it the fraction is cut off: "12.9" gives 12.
    if (d >= 9.2e18 || d <= -9.2e18) return 0;
    return static_cast<int64_t>(d);
}

int readInt(const std::string& s) {
    double d = readNumber(s);
    // The two end values of int themselves also read as 0.
    if (d >= 2147483647.0 || d <= -2147483648.0) return 0;
    return static_cast<int>(d);
}

// Keeps positions: the fields "3", "x", "5" become 3, 0, 5.
std::vector<int> readInts(const std::vector<std::string>& fields) {
    std::vector<int> out;
    out.reserve(fields.size());
    for (const std::string& f : fields) out.push_back(readInt(f));
    return out;
}

// A list answer with at least n entries, the missing ones empty, so callers can index it.
std::vector<std::string> atLeast(std::vector<std::string> fields, size_t n) {
    if (fields.size() < n) fields.resize(n);
    return fields;
}

MasterRow listRow(std::vector<std::string> fields) {
    MasterRow r;
    r.isList = true;
    r.fields = std::move(fields);
    return r;
}

MasterRow textRow(std::string text) {
    MasterRow r;
    r.text = std::move(text);
    return r;
}

}  // namespace

Tables::Tables(TextMasta textMasta) : textMasta_(std::move(textMasta)) {}

// loadTextMasta() throws for a key whose file is missing, so a name added here needs its text file
// when this list is passed to it.
const std::vector<std::string>& Tables::tableKeys() {
    static const std::vector<std::string> keys = {
        "nameMasta",
        "skinMasta",
        "char_status",
        "reasonMasta",
        "DesiredJobTypeMasta",
        "afterMasta",
        "battleMasta",
        "encountMasta",
        "kigyouMasta",
        "shokugyouMasta",
        "detailMasta",
        "kyuryoMasta",
        "otherMasta",
        "osusumeMasta",
        "rankMasta",
        "houshuMasta",
        "bonusSeikakuMasta",
        "mustStatusMasta",
        "mentalEventMasta",
        "vitalEventMasta",
        "blackEventMasta",
        "mentalEventImgMasta",
        "vitalEventImgMasta",
        "blackEventImgMasta",
        "RoomNameMasta",
        "roomRankFlavorMasta",
        "stageFlavorMasta",
        "roomCostMasta",
        "lowMasta",
        "highMasta",
        "low_underMasta",
        "low_overMasta",
        "high_underMasta",
        "high_overMasta",
        "sendenCostLowMasta",
        "sendenCostHighMasta",
        "paySendenLvMasta",
        "uraganeMasta",
        "payMasta",
    };
    return keys;
}

// Becomes true once table() has been asked for the key, also when the text was missing and the
// table came out empty.
bool Tables::isParsed(const std::string& key) const {
    return parsed_.count(key) > 0;
}

const std::vector<MasterRow>& Tables::table(const std::string& key) const {
    auto found = parsed_.find(key);
    if (found != parsed_.end()) return found->second;

    std::vector<MasterRow> rows;
    auto text = textMasta_.find(key);
    // The empty result is cached like any other, so this warning comes once per key.
    if (text == textMasta_.end())
        engine::log::warning() << "Tables: master table '" << key
                               << "' is missing; it reads as empty";
    else
        rows = parseMasterText(text->second);

    // An empty field goes in front so that the fields count from 1: "3,5,7" becomes "", "3", "5",
    // "7".
    if (key == "char_status") {
        for (MasterRow& r : rows) {
            std::vector<std::string> fields = r.asFields();
            fields.insert(fields.begin(), std::string());
            r = listRow(std::move(fields));
        }
    } else if (key == "bonusSeikakuMasta" || key == "mustStatusMasta") {
        // A row without a comma is parsed as plain text and has no fields. Made a list, "3" has
        // the one field that getMatchPersonal() looks for.
        for (MasterRow& r : rows)
            if (!r.isList) r = listRow(r.asFields());
    }

    // What goes in front, so that row numbers match the game's numbering.
    if (key == "paySendenLvMasta")
        rows.insert(rows.begin(), listRow({"1", "1"}));
    else if (key == "uraganeMasta")
        rows.insert(rows.begin(), textRow("10000"));
    else if (key != "sendenCostLowMasta" && key != "sendenCostHighMasta")
        rows.insert(rows.begin(), MasterRow{});

    // With the front row in place, the first row of the kigyouMasta text is row 1, and 50 rows
    // give a size of 51. The two advertising cost tables get none and start at 0.
    return parsed_.emplace(key, std::move(rows)).first->second;
}

// Row 0 counts as inside, so a caller that must not answer from the front row checks for numbers
// below 1 itself.
const MasterRow* Tables::rowAt(const std::string& key, int index) const {
    const auto& rows = table(key);
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(index)];
}

// Does the same range check as rowAt() and can return null, so callers test the result. Index 0
// gives the front row without a warning.
const MasterRow* Tables::unguarded(const std::string& key, int index) const {
    const MasterRow* r = rowAt(key, index);
    if (!r)
        engine::log::warning() << "Tables: row " << index << " is outside master table '" << key
                               << "'";
    return r;
}

// Rows 1 to the last, the index clamped into them.
const MasterRow& Tables::clamped(const std::string& key, int index) const {
    const auto& rows = table(key);
    int last = static_cast<int>(rows.size()) - 1;
    // A table with nothing but its front row has no row to clamp to, and std::clamp needs its
    // lower bound not to exceed the upper one. With 10 real rows, index 0 gives row 1 and 25 gives
    // row 10.
    if (last < 1) return kEmptyRow;
    return rows[static_cast<size_t>(std::clamp(index, 1, last))];
}

// --- job seekers ---

std::string Tables::getNameMasta(int seeker) const {
    const MasterRow* r = unguarded("nameMasta", seeker);
    return r ? r->asText() : std::string();
}

int Tables::getSkinNo(int seeker) const {
    // Answers before unguarded(), so numbers below 1 give 0 without a warning in the log.
    if (seeker < 1) return 0;
    const MasterRow* r = unguarded("skinMasta", seeker);
    return r ? readInt(r->asText()) : 0;
}

std::vector<std::string> Tables::getCharStatus(int seeker) const {
    const MasterRow* r = unguarded("char_status", seeker);
    // Four entries are the empty front field plus fields 1 to 3.
    return atLeast(r ? r->asFields() : std::vector<std::string>{}, 4);
}

std::string Tables::getReason(int seeker) const {
    // Seekers numbered above kansei_charNum share that number's row. Numbers below 1 are not
    // raised.
    const MasterRow* r = unguarded("reasonMasta", std::min(seeker, kansei_charNum));
    return r ? r->asText() : std::string();
}

std::string Tables::getDesireJobType(int seeker) const {
    const MasterRow* r = unguarded("DesiredJobTypeMasta", std::min(seeker, kansei_charNum));
    return r ? r->asText() : std::string();
}

std::vector<std::string> Tables::getAfter(int seeker) const {
    const MasterRow* r = unguarded("afterMasta", std::min(seeker, kansei_charNum));
    return atLeast(r && seeker >= 1 ? r->asFields() : std::vector<std::string>{}, 3);
}

std::vector<std::string> Tables::getBattleMasta(int seeker) const {
    return atLeast(clamped("battleMasta", seeker).asFields(), 3);
}

std::vector<int> Tables::getEncount(int room) const {
    const MasterRow* r = unguarded("encountMasta", room);
    // Without the room check, room 0 would read the front row's empty text as a list holding one
    // 0.
    return r && room >= 1 ? readInts(r->asFields()) : std::vector<int>{};
}

// --- companies ---

std::string Tables::companyText(const std::string& key, int company) const {
    const auto& rows = table(key);
    // The upper end is tested first, so with an empty table company 1 gets this text. Both texts
    // are returned like ordinary answers, so a caller that must tell them from table data has to
    // check the number itself.
    if (company > static_cast<int>(rows.size()) - 1) return "存档不存在";
    if (company < 1) return "存档无法读取";
    return rows[static_cast<size_t>(company)].asText();
}

int Tables::companyCount() const {
    // Leaves out the front row. Only kigyouMasta is measured; another company table may be shorter
    // and then answers the last companies with the text for a number past its end.
    return std::max(0, static_cast<int>(table("kigyouMasta").size()) - 1);
}

std::string Tables::getKigyouName(int company) const {
    return companyText("kigyouMasta", company);
}
std::string Tables::getJobName(int company) const {
    return companyText("shokugyouMasta", company);
}
std::string Tables::getJobDetail(int company) const {
    return companyText("detailMasta", company);
}
std::string Tables::getKyuryo(int company) const {
    return companyText("kyuryoMasta", company);
}
std::string Tables::getOther(int company) const {
    return companyText("otherMasta", company);
}
std::string Tables::getAdvantage(int company) const {
    return companyText("osusumeMasta", company);
}

std::string Tables::getRank(int company) const {
    const auto& rows = table("rankMasta");
    // Past the last row the answer is "?" without a warning, while company 0 gives the front row's
    // empty text.
    if (company > static_cast<int>(rows.size()) - 1) return "?";
    const MasterRow* r = unguarded("rankMasta", company);
    return r ? r->asText() : std::string();
}

int64_t Tables::getHoushu(int company) const {
    const MasterRow* r = unguarded("houshuMasta", company);
    return r ? readInt64(r->asText()) : 0;
}

int Tables::getMatchPersonal(int company) const {
    const MasterRow* r = unguarded("bonusSeikakuMasta", company);
    // Only a row with exactly one field counts: "2,4" gives 0, and so does the front row, which
    // has no fields.
    if (!r || r->fields.size() != 1) return 0;
    return readInt(r->fields[0]);
}

std::vector<int> Tables::getMustStatusTable(int company) const {
    const MasterRow* r = unguarded("mustStatusMasta", company);
    std::vector<int> out = r ? readInts(r->asFields()) : std::vector<int>{};
    // Callers can read two entries whatever the row held: "4" gives 4, 0. Longer rows keep all
    // their entries.
    if (out.size() < 2) out.resize(2, 0);
    return out;
}

// --- phone events ---

std::vector<std::string> Tables::getMentalEventMasta(int event) const {
    // Event 0 or below gives row 1 and a number past the end the last row; the other phone event
    // lookups clamp in the same way.
    return atLeast(clamped("mentalEventMasta", event).asFields(), 2);
}
std::vector<std::string> Tables::getVitalEventMasta(int event) const {
    return atLeast(clamped("vitalEventMasta", event).asFields(), 2);
}
std::vector<std::string> Tables::getBlackEventMasta(int event) const {
    return atLeast(clamped("blackEventMasta", event).asFields(), 2);
}
std::string Tables::getMentalEventImgMasta(int event) const {
    return clamped("mentalEventImgMasta", event).asText();
}
std::string Tables::getVitalEventImgMasta(int event) const {
    return clamped("vitalEventImgMasta", event).asText();
}
std::string Tables::getBlackEventImgMasta(int event) const {
    return clamped("blackEventImgMasta", event).asText();
}

// --- rooms ---

std::string Tables::getRoomName(int room) const {
    return clamped("RoomNameMasta", room).asText();
}
std::string Tables::getRoomRankFlavor(int room) const {
    return clamped("roomRankFlavorMasta", room).asText();
}
std::string Tables::getStageFlavor(int room) const {
    return clamped("stageFlavorMasta", room).asText();
}

int64_t Tables::getRoomCost(int room) const {
    if (room < 1) return 0;
    // A room past the last row costs 0 here, whereas getRoomName() would answer with the last
    // name.
    const MasterRow* r = rowAt("roomCostMasta", room);
    return r ? readInt64(r->asText()) : 0;
}

// --- advertising ---

std::vector<int> Tables::getSendenLowMasta(int level) const {
    return readInts(clamped("lowMasta", level).asFields());
}
std::vector<int> Tables::getSendenHighMasta(int level) const {
    return readInts(clamped("highMasta", level).asFields());
}

std::optional<std::string> Tables::rankRange(const std::string& key, int level) const {
    // No value means there is no such level, which the caller can tell from a row's text. Unlike
    // getSendenLowMasta(), this does not fall back to the nearest level.
    if (level < 1) return std::nullopt;
    const MasterRow* r = rowAt(key, level);
    if (!r) return std::nullopt;
    return r->asText();
}

std::optional<std::string> Tables::getSendenUnderRankLOW(int level) const {
    return rankRange("low_underMasta", level);
}
std::optional<std::string> Tables::getSendenOverRankLOW(int level) const {
    return rankRange("low_overMasta", level);
}
std::optional<std::string> Tables::getSendenUnderRankHIGH(int level) const {
    return rankRange("high_underMasta", level);
}
std::optional<std::string> Tables::getSendenOverRankHIGH(int level) const {
    return rankRange("high_overMasta", level);
}

namespace {
// Rows counted from 0: below 0 nothing, past the end the last row.
int64_t fromZero(const std::vector<MasterRow>& rows, int paidLv) {
    // The empty check has to come before the subtraction below, which would wrap around for a size
    // of 0. With three rows, level 0 reads the first and level 7 the third.
    if (paidLv < 0 || rows.empty()) return 0;
    size_t i = std::min(static_cast<size_t>(paidLv), rows.size() - 1);
    return readInt64(rows[i].asText());
}
}  // namespace

int64_t Tables::getSendenLowCost(int paidLv) const {
    return fromZero(table("sendenCostLowMasta"), paidLv);
}
int64_t Tables::getSendenHighCost(int paidLv) const {
    return fromZero(table("sendenCostHighMasta"), paidLv);
}

std::vector<int> Tables::getPaySendenLvMasta(int paidLv) const {
    const auto& rows = table("paySendenLvMasta");
    int last = static_cast<int>(rows.size()) - 1;
    // A negative level reads row 1 and a high one the last row. The second min covers a table
    // holding only its front row, where row 1 does not exist and row 0 is used.
    int i = paidLv < 0 ? 1 : std::min(paidLv, last);
    std::vector<int> out = readInts(rows[static_cast<size_t>(std::min(i, last))].asFields());
    // Missing entries are filled with 1 here, not with 0 as in getMustStatusTable().
    if (out.size() < 2) out.resize(2, 1);
    return out;
}

int64_t Tables::getKenkinVal(int paidLv) const {
    if (paidLv < 0) return 0;
    // Row 0 is a real answer in this table: level 0 gives the 10000 that table() put in front.
    // Past the last row the result is 0.
    const MasterRow* r = rowAt("uraganeMasta", paidLv);
    return r ? readInt64(r->asText()) : 0;
}

// --- repayment ---

int64_t Tables::getPayValue(int instalment) const {
    if (instalment < 1) return 0;
    const MasterRow* r = rowAt("payMasta", instalment);
    return r ? readInt64(r->asText()) : 0;
}

int Tables::getPaidLvMAX() const {
    // Leaves out the front row, so this is the number of the last instalment, or 0 when the table
    // is empty.
    return static_cast<int>(table("payMasta").size()) - 1;
}

// Running sums of the instalments: amounts of 100, 200 and 300 give 100, 300 and 600. Entry i is
// the total through instalment i + 1, an offset that getPaidLv() and getTotalVal() both allow for.
const std::vector<int64_t>& Tables::totals() const {
    if (!totalsBuilt_) {
        const auto& rows = table("payMasta");
        int64_t sum = 0;
        for (size_t i = 1; i < rows.size(); ++i) {
            sum += readInt64(rows[i].asText());
            totals_.push_back(sum);
        }
        // A separate flag, since an empty payMasta leaves totals_ empty even after it has been
        // built.
        totalsBuilt_ = true;
    }
    return totals_;
}

int Tables::getPaidLv(double paid) const {
    const auto& t = totals();
    int lv = 0;
    // Counts the instalments covered in full and stops at the first total above paid. With totals
    // of 100, 300 and 600, paying 299 gives level 1 and 300 gives level 2.
    for (size_t i = 0; i < t.size() && static_cast<double>(t[i]) <= paid; ++i)
        lv = static_cast<int>(i) + 1;
    return lv;
}

int64_t Tables::getTotalVal(int paidLv) const {
    const auto& t = totals();
    if (paidLv <= 0 || t.empty()) return 0;
    // Level 2 reads entry 1; levels past the last give the full sum. The check above keeps the
    // index from going below 0.
    return t[std::min(static_cast<size_t>(paidLv), t.size()) - 1];
}

// --- fixed tables ---

int64_t Tables::getStageCoinVal(int room) {
    // The default serves room 6 and up, but also 0 and negative numbers.
    switch (room) {
        case 1:
            return 500;
        case 2:
            return 1000;
        case 3:
            return 2000;
        case 4:
            return 3000;
        case 5:
            return 4000;
        default:
            return 5000;
    }
}

int Tables::getBoostBairitsu(int boostRank) {
    switch (boostRank) {
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 5;
        default:
            return 1;
    }
}

int Tables::getRoomJouken(int room) {
    // Room 1 and numbers outside 2 to 6 give 0, so a room added after 6 needs its own case.
    switch (room) {
        case 2:
            return 2;
        case 3:
            return 5;
        case 4:
            return 8;
        case 5:
            return 10;
        case 6:
            return 12;
        default:
            return 0;
    }
}

uint32_t Tables::getRankColor(const std::string& rank) {
    static const std::map<std::string, uint32_t> colors = {
        {"F", 0xFFFFFF}, {"E", 0x9933FF}, {"D", 0x3300FF}, {"C", 0x00CC33},
        {"B", 0x00CCFF}, {"A", 0xFF0000}, {"S", 0xFF9900}, {"SS", 0xFFFF00},
    };
    auto it = colors.find(rank);
    // Ranks must match exactly, capitals included. Others, such as the "?" from getRank(), get the
    // same white as "F".
    return it == colors.end() ? 0xFFFFFF : it->second;
}

int Tables::convertSeikakuToNo(const std::string& genre) {
    // Compares the whole text, so a genre with a stray blank gives 0.
    if (genre == "精神系") return 1;
    if (genre == "体力系") return 2;
    if (genre == "黑心系") return 3;
    return 0;
}
