/*
 * Checks how GameState's stock of orders grows, shrinks and reaches the saved record. The list in
 * memory and the stored list are separate copies: using an opening changes the first alone, while
 * _save and _deleteStock write it to the second. Tests therefore compare both sides, reading the
 * stored one back through a helper.
 */
#include <gtest/gtest.h>

#include "StateFixture.h"

namespace {
// Expects a list of pairs, with the company number first and its openings second.
std::vector<OrderEntry> storedStock(const engine::Value& list) {
    std::vector<OrderEntry> out;
    for (const engine::Value& e : *list.asList()) out.push_back({e.at(0).toInt(), e.at(1).toInt()});
    return out;
}
}  // namespace

class Stock : public BareStateTest {};

TEST_F(Stock, AnOrderForACompanyInStockMergesAndAnswersOnlyTheDrawnOpenings) {
    GameState& g = makeState();
    g.orderList = {{1, 7}};
    OrderEntry drawn = g.getOrder(1);
    EXPECT_EQ(drawn.kigyouNo, 1);
    EXPECT_GE(drawn.openings, 5);
    EXPECT_LE(drawn.openings, 10);
    // The answer holds the new draw alone, while the stock holds the sum: a draw of 6 on top of 7
    // gives 13 in a single entry.
    ASSERT_EQ(g.orderList.size(), 1u);
    EXPECT_EQ(g.orderList[0].openings, 7 + drawn.openings);

    // A company not in stock goes on the end; the high advert has its own table.
    OrderEntry high = g.getOrder(2);
    EXPECT_EQ(high.kigyouNo, 3);
    ASSERT_EQ(g.orderList.size(), 2u);
    EXPECT_EQ(g.orderList[1], high);
}

TEST_F(Stock, OpeningsAreDrawnFromFiveToTenAtTheAdvertsLevel) {
    GameState& g = makeState();
    // At level 2 the low advert answers company 2, where the default level gave company 1 above.
    g.sendenLowLv = 2;
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        g.orderList.clear();
        OrderEntry e = g.getOrder(1);
        EXPECT_EQ(e.kigyouNo, 2);
        seen.insert(e.openings);
    }
    // If the six values are equally likely, the chance that 300 draws miss one is far below one in
    // a billion, so the exact set can be compared.
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9, 10}));
}

TEST_F(Stock, TheLastOpeningLeavesAnEntryAtZeroUntilTheNextSave) {
    engine::ValueRecord rec;
    rec["orderList"] = engine::Value::list({GameState::intPair(1, 1), GameState::intPair(2, 3)});
    GameState& g = makeState(rec);
    g.useStock(0);
    g.useStock(0);  // nothing left to use
    g.useStock(2);  // past the end
    g.useStock(-1);
    // The first use takes 1 to 0 and the second must not reach -1. Positions 2 and -1 lie outside
    // the two entries and change nothing.
    EXPECT_EQ(g.orderList, (std::vector<OrderEntry>{{1, 0}, {2, 3}}));
    // The record holds a copy: still the old stock.
    EXPECT_EQ(storedStock(stored("orderList")), (std::vector<OrderEntry>{{1, 1}, {2, 3}}));
    g._save();
    // Saving drops the empty entry from memory too, so positions shift: company 2 moves from 1 to
    // 0.
    EXPECT_EQ(g.orderList, (std::vector<OrderEntry>{{2, 3}}));
    EXPECT_EQ(storedStock(stored("orderList")), (std::vector<OrderEntry>{{2, 3}}));
    EXPECT_TRUE(stored("orderList").at(0).at(1).isInt());  // ints stay ints
}

TEST_F(Stock, DeletingAtPositionZeroKeepsTheOthersInOrderAndSaves) {
    GameState& g = makeState();
    g.orderList = {{1, 5}, {2, 6}, {3, 7}};
    int flushes = store->flushCount;
    g._deleteStock(0);
    EXPECT_EQ(g.orderList, (std::vector<OrderEntry>{{2, 6}, {3, 7}}));
    EXPECT_EQ(storedStock(stored("orderList")), g.orderList);
    EXPECT_EQ(store->flushCount, flushes + 1);
    // Two entries remain, so 2 is one past the end. A position outside the list neither removes
    // anything nor flushes the store.
    g._deleteStock(2);
    g._deleteStock(-1);
    EXPECT_EQ(g.orderList.size(), 2u);
    EXPECT_EQ(store->flushCount, flushes + 1);
}
