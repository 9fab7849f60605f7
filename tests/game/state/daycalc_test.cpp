/*
 * Runs the end-of-day calculation on a bare game state with the small tables. The tests preset the
 * record or the state, hand resultCalc a list of seeker and company pairs with the raid flag, and
 * check the returned rows, the state and the stored record. The pairs are picked so that the
 * outcome is certain, or the random source is seeded first so that the 5 percent case misses. That
 * seeding belongs right before resultCalc, because a draw in between would use up one of the
 * checked ones.
 */
#include <gtest/gtest.h>

#include <climits>

#include "StateFixture.h"

namespace {
// Keeps the rows' order, so a comparison also checks which introduction got which result.
std::vector<std::string> judges(const std::vector<DayResultRow>& rows) {
    std::vector<std::string> out;
    for (const DayResultRow& r : rows) out.push_back(r.judge);
    return out;
}
}  // namespace

class DayEnd : public BareStateTest {};

// Seeker 1 at company 2 is a certain critical; seeker 3 at company 3 succeeds 5 times in 100.
TEST_F(DayEnd, RiskChangesAreClampedAtOnceSoTheOrderMatters) {
    struct Case {
        std::vector<PlacementRecord> day;
        std::vector<std::string> judged;
        int risk;
    } cases[] = {
        {{{1, 2}, {3, 3}}, {"CRITICAL", "MISS"}, 5},  // 2 - 3 stops at 0, then + 5
        {{{3, 3}, {1, 2}}, {"MISS", "CRITICAL"}, 4},  // 2 + 5 - 3
    };
    for (const Case& c : cases) {
        GameState& g = makeState();
        g.setRiskPoint(2);
        // Two draws, because the 5 percent introduction may come first or second; with both above
        // 5 it misses in either place.
        seedDrawsAbove(2, 5);
        auto rows = g.resultCalc(c.day, false);
        EXPECT_EQ(judges(rows), c.judged);
        EXPECT_EQ(g.risk_point(), c.risk);
        EXPECT_EQ(stored("risk_point").toInt(), c.risk);
    }
}

// The second argument marks a raid. Seeker 1 at company 2 would otherwise be a sure critical, so
// its zero fee and the unchanged count of 4 come from the raid alone.
TEST_F(DayEnd, ARaidArrestsEveryIntroductionPaysNothingAndClearsTheRisk) {
    GameState& g = makeState();
    g.setRiskPoint(80);
    g.setMoney(1000);
    g.totalChukai = 4;
    auto rows = g.resultCalc({{1, 2}, {2, 1}, {3, 3}}, true);
    ASSERT_EQ(rows.size(), 3u);
    for (const DayResultRow& r : rows) {
        EXPECT_EQ(r.judge, "ARREST");
        EXPECT_DOUBLE_EQ(r.chukai, 0);
    }
    EXPECT_EQ(rows[1].tableNo, 2);
    EXPECT_EQ(rows[1].kigyou, 1);
    EXPECT_EQ(g.risk_point(), 0);
    EXPECT_EQ(g.totalChukai, 4);
    EXPECT_DOUBLE_EQ(g.chukai, 0);
    EXPECT_DOUBLE_EQ(g.money(), 1000);
    // Arrested or not, every introduction is one of yesterday's placements.
    ASSERT_EQ(g.lendArray->size(), 3u);
    EXPECT_EQ(g.lendArray->at(2), GameState::intPair(3, 3));
}

TEST_F(DayEnd, ADayWithoutIntroductionsStillCountsAndSaves) {
    engine::ValueRecord rec;
    rec["dayCnt"] = 4;
    rec["roulette_span"] = 2;
    rec["money"] = 77000.0;
    GameState& g = makeState(rec);
    engine::Value::ListPtr before = g.lendArray;
    int flushes = store->flushCount;
    auto rows = g.resultCalc({}, false);
    EXPECT_TRUE(rows.empty());
    // Day 4 becomes 5 and the roulette span drops from 2 to 1 even with nothing placed.
    EXPECT_EQ(g.days(), 5);
    EXPECT_EQ(g.rouletteSpan, 1);
    EXPECT_DOUBLE_EQ(g.BEFORE_HAVE_MONEY, 77000);
    EXPECT_DOUBLE_EQ(g.money(), 77000);
    EXPECT_TRUE(g.lendArray->empty());
    // Pointers are compared, not contents: the day starts a new list, and the record must then
    // hold that same one, or it would keep the old placements.
    EXPECT_NE(g.lendArray, before);
    EXPECT_EQ(stored("lendArray").asList(), g.lendArray);  // the record's own list
    EXPECT_EQ(stored("dayCnt").toInt(), 5);
    EXPECT_EQ(store->flushCount, flushes + 1);
}

TEST_F(DayEnd, FeesAreBoostedRoundedAndAddedAfterTheMoneyIsNoted) {
    GameState& g = makeState();
    g.setMoney(1000);
    g.totalReward = 50;
    g.setRiskPoint(10);
    g.boostLv = 3;
    // Seeker 2 at company 1 and seeker 1 at company 4 are certain criticals.
    auto rows = g.resultCalc({{2, 1}, {1, 4}, {2, 1}}, false);
    EXPECT_EQ(judges(rows), (std::vector<std::string>{"CRITICAL", "CRITICAL", "CRITICAL"}));
    // Rank 3 pays five times the fee: 123456 x 5 = 617280, cut to 617000.
    EXPECT_DOUBLE_EQ(rows[0].chukai, 617000);
    EXPECT_DOUBLE_EQ(rows[1].chukai, 4000);  // 999 x 5 down to thousands
    EXPECT_DOUBLE_EQ(g.chukai, 617000 * 2 + 4000);
    EXPECT_DOUBLE_EQ(g.BEFORE_HAVE_MONEY, 1000);
    EXPECT_DOUBLE_EQ(g.money(), 1000 + g.chukai);
    EXPECT_DOUBLE_EQ(g.totalReward, 50 + g.chukai);
    EXPECT_EQ(g.totalChukai, 3);
    // Three criticals take 3 points each: 10 - 9 = 1.
    EXPECT_EQ(g.risk_point(), 1);
    EXPECT_DOUBLE_EQ(stored("money").toNumber(), g.money());
    EXPECT_TRUE(stored("money").isDouble());
}

TEST_F(DayEnd, AFeeBelowAThousandPaysNothingUnboosted) {
    GameState& g = makeState();
    g.boostLv = 0;
    auto rows = g.resultCalc({{1, 4}}, false);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].judge, "CRITICAL");
    EXPECT_DOUBLE_EQ(rows[0].chukai, 0);
    EXPECT_EQ(g.totalChukai, 1);  // still a placement
}

TEST_F(DayEnd, YesterdaysPlacementsHoldEveryIntroductionInOrder) {
    GameState& g = makeState();
    seedDrawsAbove(3, 5);
    auto rows = g.resultCalc({{3, 3}, {2, 1}, {1, 4}}, false);
    EXPECT_EQ(judges(rows), (std::vector<std::string>{"MISS", "CRITICAL", "CRITICAL"}));
    ASSERT_EQ(g.lendArray->size(), 3u);
    EXPECT_EQ(g.lendArray->at(0), GameState::intPair(3, 3));
    EXPECT_EQ(g.lendArray->at(1), GameState::intPair(2, 1));
    EXPECT_EQ(g.lendArray->at(2), GameState::intPair(1, 4));
    so->flush();
    EXPECT_EQ(store->stored["tobrel"]["lendArray"], engine::Value(g.lendArray));
}

// Counters at the top of an int stay there instead of wrapping into a negative day.
TEST_F(DayEnd, CountersAtTheirTopStayThereAndAreStoredSo) {
    engine::ValueRecord rec;
    rec["dayCnt"] = INT_MAX;
    // One below the top, so the two placements would pass it by one.
    rec["totalChukai"] = INT_MAX - 1;
    // The span counts down, so its edge is the bottom of an int.
    rec["roulette_span"] = INT_MIN;
    rec["orderList"] = engine::Value::list({GameState::intPair(1, INT_MAX)});
    GameState& g = makeState(rec);
    g.resultCalc({{2, 1}, {2, 1}}, false);  // two certain criticals
    EXPECT_EQ(g.days(), INT_MAX);
    EXPECT_EQ(g.totalChukai, INT_MAX);
    EXPECT_EQ(g.rouletteSpan, INT_MIN);
    EXPECT_EQ(stored("dayCnt").toInt(), INT_MAX);
    EXPECT_EQ(stored("totalChukai").toInt(), INT_MAX);

    // The entry already holds INT_MAX openings, so adding even one more would overflow.
    g.getOrder(1);  // merges into company 1's entry
    EXPECT_EQ(g.orderList[0].openings, INT_MAX);
}
