/*
 * Follows the game's state from the saved record into a scene and back. Money, days, stock and the
 * companies' seen marks are copies that reach the record at a save; the character and room lists
 * are the record's own, so a change shows there at once and any flush stores it. The tests build a
 * scene, often from a preset record, change its state and compare the scene, the open record and
 * what the memory store holds after a flush.
 */
#include <gtest/gtest.h>

#include "StateFixture.h"
#include "src/game/OfficeScene.h"

namespace {
// A list of zeros with a 1 at each given index. The indices must be below size, since the
// subscript does not grow the list.
engine::Value flags(std::initializer_list<int> on, size_t size) {
    engine::ValueList l(size, engine::Value(0));
    for (int i : on) l[static_cast<size_t>(i)] = engine::Value(1);
    return engine::Value(std::move(l));
}
engine::Value stockOf(std::initializer_list<std::pair<int, int>> entries) {
    engine::ValueList l;
    for (auto [k, n] : entries) l.push_back(GameState::intPair(k, n));
    return engine::Value(std::move(l));
}
}  // namespace

class LoadSave : public GameStateTest {};

TEST_F(LoadSave, StoredRiskAndPaidAreClampedOnLoad) {
    struct Case {
        engine::Value risk, paid;
        int wantRisk;
        double wantPaid;
    } cases[] = {{130, 2e9, 100, 1e9}, {-5, -1.0, 0, 0}, {40, 123.0, 40, 123}};
    // The limits are tried twice: at load, where 130 becomes 100, and in the setters, where 100 +
    // 1000 is cut back to 100 before the save.
    for (const Case& c : cases) {
        engine::ValueRecord rec;
        rec["risk_point"] = c.risk;
        rec["paid"] = c.paid;
        GameScene& g = makeGame(rec);
        EXPECT_EQ(g.state.risk_point(), c.wantRisk);
        EXPECT_DOUBLE_EQ(g.state.paid(), c.wantPaid);
        g.state.setRiskPoint(g.state.risk_point() + 1000);
        g.state.setPaid(5e9);
        g._save();
        EXPECT_EQ(stored("risk_point"), engine::Value(100));
        EXPECT_EQ(stored("paid"), engine::Value(1e9));
    }
}

TEST_F(LoadSave, CompaniesInStockAreMarkedSeenAtLoadAndAtSave) {
    engine::ValueRecord rec;
    rec["orderList"] = stockOf({{7, 3}});
    // Company 2 is marked but not in stock: its mark must survive the marking of company 7.
    rec["kigyou_kaihou"] = flags({2}, 51);
    GameScene& g = makeGame(rec);
    EXPECT_EQ(g.state.kigyou_kaihou[7], 1);
    EXPECT_EQ(g.state.kigyou_kaihou[2], 1);
    EXPECT_EQ(stored("kigyou_kaihou").at(7).toInt(), 0);  // a copy until the save
    g.state.orderList.push_back({9, 5});
    g._save();
    EXPECT_EQ(stored("kigyou_kaihou"), flags({2, 7, 9}, 51));
    EXPECT_EQ(g.state.kigyou_kaihou[9], 1);
}

TEST_F(LoadSave, TheFirstRoomIsAlwaysBought) {
    engine::ValueRecord rec;
    // Room 1 is left unbought here, so the load has to set it.
    rec["room_kaihou"] = flags({0, 3}, 8);
    GameScene& g = makeGame(rec);
    EXPECT_EQ(g.state.room_kaihou->at(1).toInt(), 1);
    EXPECT_EQ(stored("room_kaihou").asList(), g.state.room_kaihou);  // shared, so at once
    EXPECT_EQ(stored("room_kaihou"), flags({0, 1, 3}, 8));
}

TEST_F(LoadSave, SharedListsChangeTheRecordWhileMoneyAndStockWaitForASave) {
    engine::ValueRecord rec;
    rec["money"] = 500000.0;
    rec["dayCnt"] = 3;
    GameScene& g = makeGame(rec);
    g.state.setMoney(1);
    g.state.setDays(9);
    g.state.orderList.push_back({1, 5});
    (*g.state.char_kaihou)[4] = 1;
    (*g.state.room_kaihou)[2] = 1;
    EXPECT_EQ(stored("char_kaihou").at(4).toInt(), 1);

    // The scene's copies of money, day and stock go with it, while the two lists live on in the
    // record.
    h->main().toTitle();  // dropped without a save
    h->so().flush();      // any later flush stores what the shared lists hold
    auto& disk = h->memoryStore->stored["tobrel"];
    EXPECT_EQ(disk["char_kaihou"].at(4).toInt(), 1);
    EXPECT_EQ(disk["room_kaihou"].at(2).toInt(), 1);
    EXPECT_DOUBLE_EQ(disk["money"].toNumber(), 500000);

    h->main().toGame();
    GameScene& again = *h->main().gameScene;
    EXPECT_DOUBLE_EQ(again.state.money(), 500000);
    EXPECT_EQ(again.state.days(), 3);
    EXPECT_TRUE(again.state.orderList.empty());
    EXPECT_EQ(again.state.char_kaihou->at(4).toInt(), 1);
}

TEST_F(LoadSave, SaveWritesEveryGameKeyWithItsKind) {
    GameScene& g = makeGame();
    g.state.setMoney(1234.5);
    g.state.setDays(8);
    g.state.setPaid(300);
    // Stored under the key roomLv, which differs from the field's name.
    g.state.stageLv = 3;
    g.state.totalChukai = 11;
    g.state.totalReward = 99.0;
    g.state.sendenLowLv = 2;
    g.state.sendenHighLv = 3;
    g.state.sendenLowCnt = 4;
    g.state.sendenHighCnt = 5;
    g.state.rouletteSpan = -1;
    g.state.setRiskPoint(33);
    g._save();
    // Amounts are expected as doubles and counts as ints; setPaid(300) comes back as 300.0.
    EXPECT_EQ(stored("money"), engine::Value(1234.5));
    EXPECT_EQ(stored("dayCnt"), engine::Value(8));
    EXPECT_EQ(stored("paid"), engine::Value(300.0));
    EXPECT_EQ(stored("roomLv"), engine::Value(3));
    EXPECT_EQ(stored("totalChukai"), engine::Value(11));
    EXPECT_EQ(stored("totalReward"), engine::Value(99.0));
    EXPECT_EQ(stored("sendenLowLv"), engine::Value(2));
    EXPECT_EQ(stored("sendenHighLv"), engine::Value(3));
    EXPECT_EQ(stored("sendenLowCnt"), engine::Value(4));
    EXPECT_EQ(stored("sendenHighCnt"), engine::Value(5));
    EXPECT_EQ(stored("roulette_span"), engine::Value(-1));
    EXPECT_EQ(stored("risk_point"), engine::Value(33));
    // What was flushed reads back the same in a new scene.
    h->main().toGame();
    GameScene& again = *h->main().gameScene;
    EXPECT_DOUBLE_EQ(again.state.money(), 1234.5);
    EXPECT_EQ(again.state.stageLv, 3);
    EXPECT_EQ(again.state.sendenHighCnt, 5);
    EXPECT_EQ(again.state.risk_point(), 33);
}

TEST_F(LoadSave, ADamagedSharedListStartsFromItsDefaultAndStaysShared) {
    engine::ValueRecord rec;
    // A string where the list should be. The replacement must also go into the record, or later
    // changes to the list would be missing from it.
    rec["char_kaihou"] = "broken";
    GameScene& g = makeGame(rec);
    ASSERT_TRUE(g.state.char_kaihou);
    EXPECT_EQ(g.state.char_kaihou->size(), 51u);
    EXPECT_EQ(stored("char_kaihou").asList(), g.state.char_kaihou);
}

TEST_F(LoadSave, ABestDayMustBeBeatenNotEqualled) {
    engine::ValueRecord rec;
    rec["maxResult"] = 5000.0;
    GameScene& g = makeGame(rec);
    // isMaxResult both answers and stores: a better day is written and flushed without a save,
    // while a tie or a lower one leaves the record alone.
    int flushes = h->memoryStore->flushCount;
    EXPECT_FALSE(g.state.isMaxResult(5000));
    EXPECT_FALSE(g.state.isMaxResult(10));
    EXPECT_EQ(h->memoryStore->flushCount, flushes);
    EXPECT_DOUBLE_EQ(stored("maxResult").toNumber(), 5000);
    EXPECT_TRUE(g.state.isMaxResult(5001));
    EXPECT_EQ(h->memoryStore->flushCount, flushes + 1);
    EXPECT_DOUBLE_EQ(h->memoryStore->stored["tobrel"]["maxResult"].toNumber(), 5001);
}

TEST_F(LoadSave, AfterReviewSavesAndLoadsFreshCopies) {
    GameScene& g = makeGame();
    // Company 4 has no openings left, so its entry does not come through the save and reload.
    g.state.orderList = {{4, 0}, {2, 2}};
    g.state.setMoney(42);
    // The save has to come before the load; the other way round, the stored amount would replace
    // the 42.
    g.after_Review();
    EXPECT_EQ(g.state.orderList, (std::vector<OrderEntry>{{2, 2}}));
    EXPECT_DOUBLE_EQ(g.state.money(), 42);
    EXPECT_EQ(stored("money"), engine::Value(42.0));
}
