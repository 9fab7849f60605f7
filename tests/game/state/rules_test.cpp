/*
 * Checks the rules behind a placement's outcome: penalty points from a seeker's stats and a
 * company's needs become a success rate, the rate and the personality match become a judgement,
 * and the fee is boosted and rounded. The first tests call the static functions and the clamped
 * number type with plain values; the fixture tests go through the small tables, where each 100 yen
 * repaid is one level.
 */
#include <gtest/gtest.h>

#include <set>

#include "StateFixture.h"
#include "src/game/ClampedValue.h"

TEST(SuccessRate, PenaltyPointsGiveTheRateTable) {
    struct Case {
        int p, rate;
    } cases[] = {{0, 100}, {1, 97},  {2, 95},  {3, 92},  {5, 86},    {10, 73},
                 {14, 64}, {15, 61}, {20, 51}, {25, 41}, {30, 32},   {40, 17},
                 {49, 6},  {50, 5},  {51, 5},  {80, 5},  {100000, 5}};
    for (const Case& c : cases) EXPECT_EQ(GameState::rateForPenalty(c.p), c.rate) << "p " << c.p;
}

TEST(SuccessRate, EveryRateIsTheClosedFormRoundedUpWithAFloorOfFive) {
    for (int p = 0; p <= 60; ++p) {
        double r = 150 * std::pow(0.98, p) - 50;
        // p = 1 gives 150 x 0.98 - 50 = 97; a floating-point error just above that would be lifted
        // to 98, so a tiny amount is taken off before rounding up. The floor takes over from p =
        // 51, where the formula alone gives 4.
        int want = std::max(5, static_cast<int>(std::ceil(r - 1e-9)));
        EXPECT_EQ(GameState::rateForPenalty(p), want) << "p " << p;
    }
}

// Ranks 0 to 3 multiply by 1, 2, 3 and 5, and rank 4 again by 1. Boosting comes first: 999 x 5 =
// 4995 pays 4000, while rounding first would leave nothing.
TEST(PlacementFee, BoostThenDownToWholeThousands) {
    struct Case {
        double fee;
        int rank;
        double paid;
    } cases[] = {{123456, 0, 123000}, {123456, 1, 246000}, {123456, 2, 370000}, {123456, 3, 617000},
                 {123456, 4, 123000}, {999, 0, 0},         {1000, 0, 1000},     {999, 3, 4000}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GameState::boostedFee(c.fee, c.rank), c.paid)
            << c.fee << " at rank " << c.rank;
}

TEST(ClampedValueTest, EveryKindOfStoreIsClamped) {
    ClampedValue<int> risk{0, 100};
    risk = -5;
    EXPECT_EQ(risk, 0);
    risk = 130;
    EXPECT_EQ(risk, 100);
    risk -= 3;
    EXPECT_EQ(risk, 97);
    risk += 10;
    EXPECT_EQ(risk, 100);
    risk = 2;
    risk -= 3;
    EXPECT_EQ(risk, 0);
    ClampedValue<double> paid{0.0, 1e9};
    paid = 1e9 + 1;
    EXPECT_DOUBLE_EQ(paid, 1e9);
    // The plain sum is -1e9, so += with a negative amount needs the lower bound too.
    paid += -2e9;
    EXPECT_DOUBLE_EQ(paid, 0);
}

class SuccessRateOnTables : public BareStateTest {};

TEST_F(SuccessRateOnTables, WorkedExamples) {
    GameState& g = makeState();
    // Vitality 2 and mental 5 against 4 and 5, no match, nothing repaid: 6 + 0 + 8 = 14.
    EXPECT_FALSE(g.getPersonalMatch(1, 1));
    EXPECT_EQ(g.getSeikouritsu(1, 1), 64);
    // The same needs with a match at repaid level 6: 6 - 6 - 2 = -2, so 0.
    g.setPaid(600);
    EXPECT_TRUE(g.getPersonalMatch(1, 2));
    EXPECT_EQ(g.getSeikouritsu(1, 2), 100);
    // Level 6 without a match: 6 + 8 - 2 = 12.
    EXPECT_EQ(g.getSeikouritsu(1, 1), GameState::rateForPenalty(12));
}

TEST_F(SuccessRateOnTables, ExactlyMeetingTheNeedsWithAMatchIsCertain) {
    GameState& g = makeState();
    EXPECT_TRUE(g.getPersonalMatch(2, 1));
    EXPECT_EQ(g.getSeikouritsu(2, 1), 100);
    // Overshooting costs one point each: vitality 4 against 2 is 2 points, plus 8 for no match.
    EXPECT_EQ(g.getSeikouritsu(2, 4), 73);
    // Far below every need: 60 + 60 + 8 points.
    EXPECT_EQ(g.getSeikouritsu(3, 3), 5);
    // Repaid level 5 takes off 2 points (5 / 4 rounded up): seeker 3 at company 1 is 12 + 15 + 8.
    g.setPaid(500);
    EXPECT_EQ(g.getSeikouritsu(3, 1), GameState::rateForPenalty(33));
}

TEST_F(SuccessRateOnTables, AMatchOnlyEverGivesCriticalAndNoMatchOnlyHit) {
    GameState& g = makeState();
    // Seeker 3 at company 2 (a match) and at company 1 (none): rates near 50 and 25.
    std::set<std::string> withMatch, without;
    // The rates are 49 (12 + 15 - 6 = 21 points) and 24 (12 + 15 + 8 = 35 points), so 400 draws
    // all but surely bring both outcomes of each.
    for (int i = 0; i < 400; ++i) {
        withMatch.insert(g.getJudge(3, 2));
        without.insert(g.getJudge(3, 1));
    }
    EXPECT_EQ(withMatch, (std::set<std::string>{"CRITICAL", "MISS"}));
    EXPECT_EQ(without, (std::set<std::string>{"HIT", "MISS"}));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(g.getJudge(2, 1), "CRITICAL");
}

TEST_F(SuccessRateOnTables, RiskLevelsAndFeesFromTheTable) {
    GameState& g = makeState();
    struct Case {
        int risk, lv;
    } cases[] = {{0, 1}, {24, 1}, {25, 2}, {49, 2}, {50, 3}, {74, 3}, {75, 4}, {100, 4}};
    // Levels are 25 points wide and the values sit on both sides of each step; 100 stays in level
    // 4.
    for (const Case& c : cases) {
        g.setRiskPoint(c.risk);
        EXPECT_EQ(g.getRiskLv(), c.lv) << c.risk;
    }
    EXPECT_DOUBLE_EQ(g.getChukai(1), 123456);  // neither boosted nor rounded
}
