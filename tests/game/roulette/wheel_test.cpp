#include "tests/game/roulette/RouletteFixture.h"

#include <cmath>

namespace {

TEST_F(RouletteTest, OpeningShowsTheIntroAndSetsEachPieceToItsRank) {
    enter();
    open();
    EXPECT_TRUE(roulette->visible);
    EXPECT_EQ(roulette->x, 0);
    EXPECT_TRUE(roulette->letsMC->visible);
    EXPECT_EQ(h->main().services().sound.mainSoundFlg, Roulette::stageSoundNo);
    for (int i = 0; i < Roulette::PIECES; ++i) {
        auto bg = roulette->pieces[i]->findAs<engine::Clip>("_bg");
        EXPECT_EQ(bg->currentFrame(), Roulette::rouletteRank[i + 1]) << "piece " << i + 1;
    }
    ASSERT_TRUE(h->waitFor([&] { return !roulette->letsMC->visible; }, 50));
    EXPECT_EQ(roulette->letsMC->currentFrame(), 46);
}

// A release shorter than 50 units does not spin; the swipe is read along its straight line.
TEST_F(RouletteTest, ASwipeMustReachFiftyUnits) {
    struct Case {
        double dx, dy;
        bool spins;
    } cases[] = {{49.9, 0, false}, {50, 0, true}, {30, 39.99, false}, {30, 40, true}};
    for (const Case& c : cases) {
        enter();
        open();
        double before = wheel();
        swipe({300, 600}, {300 + c.dx, 600 + c.dy});
        EXPECT_EQ(spinning(), c.spins) << c.dx << ", " << c.dy;
        EXPECT_EQ(roulette->rollFlg, c.spins);
        EXPECT_FALSE(roulette->downFlg) << "the release ends the hold";
        if (!c.spins) {
            EXPECT_EQ(wheel(), before) << "a refused swipe leaves the wheel as dragged";
        }
    }
}

TEST_F(RouletteTest, AReleaseAtThePressPointEndsTheHoldWithoutASpin) {
    enter();
    open();
    h->press({300, 600});
    EXPECT_TRUE(roulette->downFlg);
    h->release({300, 600});
    EXPECT_FALSE(roulette->downFlg);
    EXPECT_FALSE(roulette->rollFlg);
    EXPECT_EQ(sounds("RouletteSound"), 0);
}

TEST_F(RouletteTest, TheSwipesDirectionGivesTheSenseOfTheSpin) {
    // -1 counter-clockwise, +1 clockwise.
    struct Case {
        engine::Point to;
        int sign;
    } cases[] = {
        {{100, 10}, -1},   // mostly to the right
        {{-100, 10}, 1},   // mostly to the left
        {{0, 100}, -1},    // straight down
        {{0, -100}, -1},   // straight up
        {{-20, 100}, -1},  // down, drifting left
        {{0.5, 100}, 1},   // down, the least drift to the right
        {{20, -100}, 1},   // up, drifting right
        {{80, 80}, 1},     // as far across as down counts as vertical
        {{80.9, 80}, 1},   // whole units only: still equal
    };
    for (const Case& c : cases)
        EXPECT_EQ(Roulette::swipeSign({0, 0}, c.to), c.sign) << c.to.x << ", " << c.to.y;
}

TEST_F(RouletteTest, ASwipeToTheRightTurnsTheWheelBack) {
    enter();
    open();
    double before = wheel();
    swipe({150, 700}, {450, 710});
    ASSERT_TRUE(spinning());
    ASSERT_TRUE(spinOut());
    double turn = wheel() - before;
    double power = std::hypot(300, 10);
    EXPECT_NEAR(turn, -power * roulette->lastFactor / 10.0, 1e-9);
    EXPECT_GE(roulette->lastFactor, 80);
    EXPECT_LE(roulette->lastFactor, 120);
}

TEST_F(RouletteTest, ASpinEasesOutOverItsWholeDegreesDividedBy360) {
    for (double angle : {1000.0, -1000.0}) {
        enter();
        open();
        double start = wheel();
        roulette->spin(angle);
        const double T = 1000.0 / 360.0;
        EXPECT_NEAR(roulette->rollTw->duration(), T, 1e-12) << angle;
        h->step(30);  // one second
        EXPECT_NEAR(wheel(), start + angle * (1 - std::pow(2, -10 * 1.0 / T)), 1e-6) << angle;
        ASSERT_TRUE(spinOut());
        EXPECT_DOUBLE_EQ(wheel(), start + angle) << "exactly there at the end";
    }
}

TEST_F(RouletteTest, OneSpinPerOpening) {
    enter();
    open();
    swipe({150, 700}, {450, 700});
    ASSERT_TRUE(spinning());
    auto first = roulette->rollTw;
    swipe({150, 700}, {450, 700});  // during the spin
    EXPECT_EQ(roulette->rollTw, first);
    ASSERT_TRUE(spinOut());
    double after = wheel();
    roulette->roll_start(500);  // after it
    EXPECT_EQ(roulette->rollTw, first);
    EXPECT_FALSE(spinning());
    EXPECT_EQ(wheel(), after);
    EXPECT_EQ(sounds("RouletteSound"), 1);
}

TEST_F(RouletteTest, DraggingTurnsTheWheelWithTheFingerInWholeDegreeSteps) {
    enter();
    open();
    double before = wheel();
    // Round the wheel's centre: from straight below it to straight to its left.
    engine::Point centre = roulette->_roulette->localToGlobal({0, 0});
    h->press({centre.x, centre.y + 200});
    h->move({centre.x + 0.5, centre.y + 200});  // under a degree: nothing
    EXPECT_EQ(wheel(), before);
    h->move({centre.x - 200, centre.y});
    EXPECT_NEAR(wheel() - before, 90, 1e-9);
    h->release({centre.x - 200, centre.y});
}

TEST_F(RouletteTest, TheNearestPieceWinsAndATieGoesToTheLowerNumber) {
    std::array<double, 8> fixture{100, 22.9, 140, -22.1, 180, -100, 60, -60};
    EXPECT_EQ(Roulette::winnerPiece(fixture, 0), 2) << "22 and 22 whole degrees: piece 2";
    std::swap(fixture[1], fixture[3]);
    EXPECT_EQ(Roulette::winnerPiece(fixture, 0), 2);
    // Piece 2 now stands at -22.1 and piece 4 at 22.9; whole turns do not count.
    EXPECT_EQ(Roulette::winnerPiece(fixture, 720 + 23), 2) << "-22.1 + 23";
    EXPECT_EQ(Roulette::winnerPiece(fixture, -360 - 22.95), 4) << "22.9 - 22.95";

    // The wheel's own pieces: the one turned to the pointer wins, whatever the whole turns.
    enter();
    std::array<double, 8> own{};
    for (int i = 0; i < 8; ++i) own[i] = roulette->pieces[i]->rotation;
    for (int k = 1; k <= 8; ++k)
        for (double turns : {0.0, 3.0, -2.0})
            EXPECT_EQ(Roulette::winnerPiece(own, -own[k - 1] + 360 * turns + 10), k) << k;
}

}  // namespace
