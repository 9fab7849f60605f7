// Loading and saving the game state (the save record's game keys), both driven by one table.
#include <type_traits>

#include "engine/platform/Log.h"
#include "src/game/GameState.h"
#include "src/shell/SaveData.h"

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

// How a plain field (a number or an int) and a shared list are read and written. Pointers to
// members, so one template serves every field of its kind.
template <auto Field, class T>
void loadPlain(GameState& g, const char* key) {
    if constexpr (std::is_same_v<T, double>)
        g.*Field = SaveData::readNumber(g.so, key);
    else
        g.*Field = SaveData::readInt(g.so, key);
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

void loadStock(GameState& g, const char* key) {
    g.orderList.clear();
    auto stored = SaveData::readList(g.so, key);
    if (!stored) return;
    for (const engine::Value& e : *stored) {
        auto pair = e.asList();
        if (!pair || pair->size() < 2) {
            engine::log::warning() << "save record: skipping a malformed orderList entry";
            continue;
        }
        g.orderList.push_back({(*pair)[0].toInt(), (*pair)[1].toInt()});
    }
}
void saveStock(GameState& g, const char* key) {
    engine::ValueList stock;
    for (const OrderEntry& e : g.orderList)
        stock.push_back(GameState::intPair(e.kigyouNo, e.openings));
    g.so.set(key, engine::Value::list(std::move(stock)));
}
void loadSeen(GameState& g, const char* key) {
    g.kigyou_kaihou.clear();
    if (auto stored = SaveData::readList(g.so, key))
        for (const engine::Value& v : *stored) g.kigyou_kaihou.push_back(v.toInt());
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
        {"roomLv", loadPlain<&G::stageLv, int>, savePlain<&G::stageLv, int>},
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
    for (const OrderEntry& e : orderList) {
        if (e.kigyouNo < 0) continue;
        size_t k = static_cast<size_t>(e.kigyouNo);
        if (k >= kigyou_kaihou.size()) kigyou_kaihou.resize(k + 1, 0);
        if (kigyou_kaihou[k] == 0) kigyou_kaihou[k] = 1;
    }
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
