/*
 * Counts how often GameState raises its change signal while single operations run on it. The
 * fixture builds a state, then connects a handler that adds one to a shared counter, and each test
 * compares that counter after its calls. The connection handle lives in the fixture, because
 * resetting it ends the counting.
 */
#include <gtest/gtest.h>

#include "StateFixture.h"

// Every change of what the headers show raises the change signal exactly once, whatever
// number of values it touches; so a header redraws once per change.
class ChangeSignal : public BareStateTest {
  protected:
    int raised = 0;
    engine::Signal::Connection counting;

    // The state is built before the handler is connected, so nothing raised during building is
    // counted.
    GameState& watched(engine::ValueRecord record = {}) {
        GameState& g = makeState(std::move(record));
        counting = g.onChange([this] { ++raised; });
        return g;
    }
};

TEST_F(ChangeSignal, EachChangeRaisesItOnce) {
    GameState& g = watched();
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"setMoney", [&] { g.setMoney(5); }},
        {"addMoney", [&] { g.addMoney(-3); }},
        {"addEarnings", [&] { g.addEarnings(100); }},
        {"setPaid", [&] { g.setPaid(400); }},
        {"setDays", [&] { g.setDays(4); }},
        {"setRiskPoint", [&] { g.setRiskPoint(20); }},
        {"a load", [&] { g._loadSaveData(); }},
        {"a day's end with two introductions",
         [&] {
             g.resultCalc({{1, 2}, {3, 3}}, false);
         }},
        {"a raided day's end",
         [&] {
             g.resultCalc({{1, 2}}, true);
         }},
    };
    for (const Case& c : cases) {
        // The cases run in order on one state, so the count must start from zero each time.
        raised = 0;
        c.change();
        EXPECT_EQ(raised, 1) << c.what;
    }
}

TEST_F(ChangeSignal, LoadingARecordRaisesItOnceWithTheLoadedValues) {
    engine::ValueRecord rec;
    rec["money"] = engine::Value(777.0);
    rec["dayCnt"] = engine::Value(9);
    GameState& g = watched(rec);
    // The stored money changes from 777 to 1234 behind the state, so a handler that sees 1234
    // proves the load read the store again before raising.
    so->set("money", engine::Value(1234.0));
    double seen = 0;
    auto reading = g.onChange([&] { seen = g.money(); });
    g._loadSaveData();
    EXPECT_EQ(raised, 1);
    EXPECT_DOUBLE_EQ(seen, 1234) << "the handler runs after every key is read";
}

TEST_F(ChangeSignal, TheRulesThatChangeNoShownValueRaiseNothing) {
    GameState& g = watched();
    // The order comes first to give the later calls an entry at position 0. It brings at least 5
    // openings, so one use leaves 4 or more and the save keeps the entry for _deleteStock.
    g.getOrder(1);
    g.useStock(0);
    g._save();
    g._deleteStock(0);
    EXPECT_EQ(raised, 0);
}

TEST_F(ChangeSignal, ADroppedConnectionHearsNothingMore) {
    GameState& g = watched();
    counting.reset();
    g.setMoney(1);
    EXPECT_EQ(raised, 0);
}
