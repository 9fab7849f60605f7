// Loading and saving the game state (the save record's game keys).

#include "engine/platform/Log.h"
#include "src/game/GameScene.h"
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
    // A key whose default is no list either gets an empty one, so callers can use the returned
    // pointer without a null test.
    if (!fresh.isList()) fresh = engine::Value::list();
    so.set(key, fresh);
    return fresh.asList();
}

}  // namespace

engine::Value GameScene::intPair(int a, int b) {
    engine::ValueList l;
    l.reserve(2);
    l.emplace_back(a);
    l.emplace_back(b);
    return engine::Value(std::move(l));
}

// Fills the live fields from the record and can be run again later. orderList and kigyou_kaihou
// are copied, so they are cleared first; otherwise a second load would append the same entries
// again.
void GameScene::_loadSaveData() {
    money = SaveData::readNumber(so, "money");
    paid = SaveData::readNumber(so, "paid");
    totalReward = SaveData::readNumber(so, "totalReward");
    days = SaveData::readInt(so, "dayCnt");
    stageLv = SaveData::readInt(so, "roomLv");
    totalChukai = SaveData::readInt(so, "totalChukai");
    sendenLowLv = SaveData::readInt(so, "sendenLowLv");
    sendenHighLv = SaveData::readInt(so, "sendenHighLv");
    sendenLowCnt = SaveData::readInt(so, "sendenLowCnt");
    sendenHighCnt = SaveData::readInt(so, "sendenHighCnt");
    rouletteSpan = SaveData::readInt(so, "roulette_span");
    // The clamped fields correct a value out of range as it comes in: a stored 130 becomes 100.
    risk_point = SaveData::readInt(so, "risk_point");

    orderList.clear();
    if (auto stored = SaveData::readList(so, "orderList")) {
        for (const engine::Value& e : *stored) {
            auto pair = e.asList();
            // Elements 0 and 1 are read below, so a shorter list is skipped with a warning and the
            // remaining entries still load.
            if (!pair || pair->size() < 2) {
                engine::log::warning() << "save record: skipping a malformed orderList entry";
                continue;
            }
            orderList.push_back({(*pair)[0].toInt(), (*pair)[1].toInt()});
        }
    }
    kigyou_kaihou.clear();
    if (auto stored = SaveData::readList(so, "kigyou_kaihou")) {
        for (const engine::Value& v : *stored) kigyou_kaihou.push_back(v.toInt());
    }

    lendArray = sharedList(so, "lendArray");
    char_kaihou = sharedList(so, "char_kaihou");
    room_kaihou = sharedList(so, "room_kaihou");

    // This needs both orderList and kigyou_kaihou loaded: a company with an order in stock counts
    // as seen even where the record has no mark for it.
    markStockSeen();
    while (room_kaihou->size() < 2) room_kaihou->push_back(engine::Value(0));
    // Room 1 is always owned. The padding above guarantees that index 1 exists, so an empty list
    // ends as [0, 1]. The list is the record's own, so the mark is there without a _save().
    if ((*room_kaihou)[1].toInt() == 0) (*room_kaihou)[1] = engine::Value(1);
}

void GameScene::markStockSeen() {
    for (const OrderEntry& e : orderList) {
        if (e.kigyouNo < 0) continue;
        size_t k = static_cast<size_t>(e.kigyouNo);
        // The list grows to reach the company number, with zeros between: company 12 against five
        // slots gives 13 slots, and only slot 12 is then marked.
        if (k >= kigyou_kaihou.size()) kigyou_kaihou.resize(k + 1, 0);
        if (kigyou_kaihou[k] == 0) kigyou_kaihou[k] = 1;
    }
}

// Writes the live fields into the record and flushes once after the last of them. lendArray is not
// set here, since it is the record's own list.
void GameScene::_save() {
    so.set("totalChukai", totalChukai);
    so.set("totalReward", totalReward);
    so.set("money", money);
    so.set("dayCnt", days);
    so.set("roulette_span", rouletteSpan);
    so.set("roomLv", stageLv);
    so.set("sendenLowLv", sendenLowLv);
    so.set("sendenHighLv", sendenHighLv);
    so.set("sendenLowCnt", sendenLowCnt);
    so.set("sendenHighCnt", sendenHighCnt);
    so.set("char_kaihou", engine::Value(char_kaihou));

    // Used-up orders leave the live list as well as the record, so later entries move up: with
    // openings 0 and 3, the second order goes from position 1 to 0. A position held across a save
    // may therefore point to another order.
    std::erase_if(orderList, [](const OrderEntry& e) { return e.openings == 0; });
    engine::ValueList stock;
    for (const OrderEntry& e : orderList)
        stock.push_back(GameScene::intPair(e.kigyouNo, e.openings));
    so.set("orderList", engine::Value::list(std::move(stock)));

    so.set("risk_point", risk_point.get());
    so.set("paid", paid.get());
    so.set("room_kaihou", engine::Value(room_kaihou));

    // Orders that arrived since the last load are marked before the list is copied out, so their
    // companies are saved as seen.
    markStockSeen();
    engine::ValueList seen;
    for (int f : kigyou_kaihou) seen.push_back(f);
    so.set("kigyou_kaihou", engine::Value::list(std::move(seen)));

    so.flush();
}
