// Loading and saving the game state (the save record's game keys), both driven by one table.
#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "engine/platform/Log.h"
#include "src/game/GameState.h"
#include "src/services/SaveData.h"
#include "src/services/Tables.h"

namespace {

// The record's own list under key. A key holding no list (a damaged record) gets its default
// list put in, so that the sharing holds from here on.
engine::Value::ListPtr sharedList(engine::KeyValueRecord& so, const std::string& key) {
    if (auto list = SaveData::readList(so, key)) return list;
    if (so.has(key))
        engine::log::warning() << "save record: '" << key
                               << "' holds no list; starting it from its default";
    engine::Value fresh = SaveData::defaultOf(key);
    if (!fresh.isList()) fresh = engine::Value::list();
    so.set(key, fresh);
    return fresh.asList();
}

// A stored number that is not finite (NaN, an infinity, a text such as "1e400") would spread
// through every sum it joins: it reads as the key's default.
double finiteNumber(const engine::KeyValueRecord& so, const char* key) {
    double v = SaveData::readNumber(so, key);
    if (std::isfinite(v)) return v;
    double fallback = SaveData::defaultOf(key).toNumber();
    engine::log::warning() << "save record: '" << key << "' holds no finite number; reading it as "
                           << fallback;
    return fallback;
}

int finiteInt(const engine::KeyValueRecord& so, const char* key) {
    return std::isfinite(SaveData::readNumber(so, key)) ? SaveData::readInt(so, key)
                                                        : static_cast<int>(finiteNumber(so, key));
}

// A whole number inside the int range; nothing for texts, fractions and the rest.
std::optional<int> wholeNumber(const engine::Value& v) {
    if (!v.isNumber()) return std::nullopt;
    double d = v.toNumber();
    if (!std::isfinite(d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(d);
}

// How a plain field (a number or an int) and a shared list are read and written. Pointers to
// members, so one template serves every field of its kind.
template <auto Field, class T>
void loadPlain(GameState& g, const char* key) {
    if constexpr (std::is_same_v<T, double>)
        g.*Field = finiteNumber(g.so, key);
    else
        g.*Field = finiteInt(g.so, key);
}
template <auto Field, class T>
void savePlain(GameState& g, const char* key) {
    g.so.set(key, static_cast<T>(g.*Field));
}
template <auto Field>
void loadShared(GameState& g, const char* key) {
    g.*Field = sharedList(g.so, key);
}
template <auto Field>
void saveShared(GameState& g, const char* key) {
    g.so.set(key, engine::Value(g.*Field));
}

// The record keeps the room it read (a stored 7 included); the game plays only rooms that
// exist, so anything else is played as room 1 until the next save stores that.
void loadRoom(GameState& g, const char* key) {
    g.stageLv = finiteInt(g.so, key);
    if (g.stageLv >= 1 && g.stageLv <= GameState::ROOM_MAX) return;
    engine::log::warning() << "save record: '" << key << "' " << g.stageLv
                           << " is not a room; playing room 1";
    g.stageLv = 1;
}

// Only entries naming a company of the table with a positive whole number of openings: the
// company number indexes the company list.
void loadStock(GameState& g, const char* key) {
    g.orderList.clear();
    auto stored = SaveData::readList(g.so, key);
    if (!stored) return;
    for (const engine::Value& e : *stored) {
        auto pair = e.asList();
        std::optional<int> company, openings;
        if (pair && pair->size() >= 2) {
            company = wholeNumber((*pair)[0]);
            openings = wholeNumber((*pair)[1]);
        }
        if (!company || !openings) {
            engine::log::warning() << "save record: skipping a malformed orderList entry";
        } else if (!g.isCompany(*company)) {
            engine::log::warning() << "save record: skipping an orderList entry of company "
                                   << *company << ", which is not in the company table";
        } else if (*openings <= 0) {
            engine::log::warning() << "save record: skipping an orderList entry of company "
                                   << *company << " with " << *openings << " openings";
        } else {
            g.orderList.push_back({*company, *openings});
        }
    }
}
void saveStock(GameState& g, const char* key) {
    engine::ValueList stock;
    for (const OrderEntry& e : g.orderList)
        stock.push_back(GameState::intPair(e.kigyouNo, e.openings));
    g.so.set(key, engine::Value::list(std::move(stock)));
}
// Always one slot per company number, whatever length the record held.
void loadSeen(GameState& g, const char* key) {
    g.kigyou_kaihou.assign(g.companySlots(), 0);
    auto stored = SaveData::readList(g.so, key);
    if (!stored) return;
    if (stored->size() > g.kigyou_kaihou.size())
        engine::log::warning() << "save record: '" << key << "' holds " << stored->size()
                               << " slots; reading the first " << g.kigyou_kaihou.size();
    for (size_t i = 0; i < stored->size() && i < g.kigyou_kaihou.size(); ++i)
        g.kigyou_kaihou[i] = (*stored)[i].toInt();
}
void saveSeen(GameState& g, const char* key) {
    engine::ValueList seen;
    for (int f : g.kigyou_kaihou) seen.push_back(f);
    g.so.set(key, engine::Value::list(std::move(seen)));
}

}  // namespace

engine::Value GameState::intPair(int a, int b) {
    engine::ValueList l;
    l.reserve(2);
    l.emplace_back(a);
    l.emplace_back(b);
    return engine::Value(std::move(l));
}

// Rows in loading order: the stock before the company list (the stock marks companies seen)
// and the shared lists last. A row without a save is written elsewhere.
const std::vector<GameState::SavedKey>& GameState::savedKeys() {
    using G = GameState;
    static const std::vector<SavedKey> rows = {
        {"money", loadPlain<&G::money_, double>, savePlain<&G::money_, double>},
        {"paid", loadPlain<&G::paid_, double>, savePlain<&G::paid_, double>},
        {"totalReward", loadPlain<&G::totalReward, double>, savePlain<&G::totalReward, double>},
        {"dayCnt", loadPlain<&G::days_, int>, savePlain<&G::days_, int>},
        {"roomLv", loadRoom, savePlain<&G::stageLv, int>},
        {"totalChukai", loadPlain<&G::totalChukai, int>, savePlain<&G::totalChukai, int>},
        {"sendenLowLv", loadPlain<&G::sendenLowLv, int>, savePlain<&G::sendenLowLv, int>},
        {"sendenHighLv", loadPlain<&G::sendenHighLv, int>, savePlain<&G::sendenHighLv, int>},
        {"sendenLowCnt", loadPlain<&G::sendenLowCnt, int>, savePlain<&G::sendenLowCnt, int>},
        {"sendenHighCnt", loadPlain<&G::sendenHighCnt, int>, savePlain<&G::sendenHighCnt, int>},
        {"roulette_span", loadPlain<&G::rouletteSpan, int>, savePlain<&G::rouletteSpan, int>},
        {"risk_point", loadPlain<&G::risk_point_, int>, savePlain<&G::risk_point_, int>},
        {"orderList", loadStock, saveStock},
        {"kigyou_kaihou", loadSeen, saveSeen},
        {"lendArray", loadShared<&G::lendArray>, nullptr},  // written by saveTobrel only
        {"char_kaihou", loadShared<&G::char_kaihou>, saveShared<&G::char_kaihou>},
        {"room_kaihou", loadShared<&G::room_kaihou>, saveShared<&G::room_kaihou>},
    };
    return rows;
}

void GameState::_loadSaveData() {
    for (const SavedKey& k : savedKeys()) k.load(*this, k.key);
    markStockSeen();
    while (room_kaihou->size() < 2) room_kaihou->push_back(engine::Value(0));
    if ((*room_kaihou)[1].toInt() == 0) (*room_kaihou)[1] = engine::Value(1);
    changed_.emit();
}

void GameState::markStockSeen() {
    for (const OrderEntry& e : orderList) markSeen(e.kigyouNo);
}

bool GameState::markSeen(int company) {
    if (company < 0 || static_cast<size_t>(company) >= kigyou_kaihou.size()) return false;
    int& flag = kigyou_kaihou[static_cast<size_t>(company)];
    bool fresh = flag == 0;
    if (fresh) flag = 1;
    return fresh;
}

size_t GameState::companySlots() const {
    return std::max(SaveData::kCompanySlots, static_cast<size_t>(tables_.companyCount()) + 1);
}

void GameState::_save() {
    std::erase_if(orderList, [](const OrderEntry& e) { return e.openings == 0; });
    markStockSeen();
    for (const SavedKey& k : savedKeys())
        if (k.save) k.save(*this, k.key);
    so.flush();
}

bool GameState::check_tutorialEnd() const {
    return SaveData::readInt(so, "tutorialEndFlg") != 0;
}

bool GameState::isMaxResult(double total) {
    if (!(SaveData::readNumber(so, "maxResult") < total)) return false;
    so.set("maxResult", total);
    so.flush();
    return true;
}
