/*
 * Pays money in a live office and follows the header's bill clip frame by frame, from the payment
 * until the clip hides itself. The fixture loads the game, goes from the title to the office and
 * looks the clip up once. Each payment sends the clip back to frame 1, shows it and plays it.
 * Frame 27 stops and hides it.
 */
#include <gtest/gtest.h>

#include "src/effects/SpentBillsMC.h"
#include "src/game/OfficeScene.h"
#include "src/shell/GameScene.h"
#include "support/GameHarness.h"

namespace {

class SpentBillsTest : public ::testing::Test {
  protected:
    GameHarness h;
    std::shared_ptr<SpentBillsMC> bills;

    void SetUp() override {
        ASSERT_TRUE(h.waitLoaded());
        h.main().toGame();
        ASSERT_TRUE(h.waitLoaded());
        ASSERT_TRUE(h.main().gameScene && office());
        office()->state->setMoney(1000000);
        bills = office()->_header->findAs<SpentBillsMC>("billEffect");
        ASSERT_TRUE(bills) << "the header's billEffect is the spent bills";
    }

    // Looks the scene up on each call, since toOffice() replaces it. It returns null between the
    // old office and the new one.
    OfficeScene* office() { return h.main().gameScene->officeScene.get(); }
};

}  // namespace

TEST_F(SpentBillsTest, APaymentWithinTheFlightStartsItAgainAndItEndsAFullFlightLater) {
    EXPECT_FALSE(bills->visible) << "stopped and hidden while nothing is spent";
    EXPECT_FALSE(bills->isPlaying());
    office()->payMoney(1000);
    EXPECT_TRUE(bills->visible);
    EXPECT_EQ(bills->currentFrame(), 1);
    h.step(10);
    EXPECT_EQ(bills->currentFrame(), 11);

    office()->payMoney(1000);  // the second payment, before the first flight is over
    EXPECT_EQ(bills->currentFrame(), 1);
    h.step(25);
    EXPECT_EQ(bills->currentFrame(), 26);
    EXPECT_TRUE(bills->visible);
    EXPECT_TRUE(bills->isPlaying());
    h.step();  // the 26th tick after the jump: frame 27 hides and stops it
    EXPECT_EQ(bills->currentFrame(), 27);
    EXPECT_FALSE(bills->visible);
    EXPECT_FALSE(bills->isPlaying());
    // Forty frames are more than a whole flight of 26, so a clip that started again by itself
    // would be caught.
    h.step(40);
    EXPECT_EQ(bills->currentFrame(), 27) << "it stays so until the next payment";
    EXPECT_FALSE(bills->visible);

    office()->payMoney(1000);
    EXPECT_TRUE(bills->visible);
    EXPECT_TRUE(bills->isPlaying());
    EXPECT_EQ(bills->currentFrame(), 1);
}

TEST_F(SpentBillsTest, ANewOfficeHasItsOwnBillsStoppedAndHidden) {
    office()->payMoney(1000);
    h.step(5);
    std::shared_ptr<SpentBillsMC> old = bills;
    h.main().gameScene->toOffice(false);
    // Wait for the old office to go first; waiting only for a non-null office could succeed on the
    // old one.
    ASSERT_TRUE(h.waitFor([&] { return !h.main().gameScene->officeScene; }, 30));
    ASSERT_TRUE(h.waitFor([&] { return office() != nullptr; }, 40));
    auto fresh = office()->_header->findAs<SpentBillsMC>("billEffect");
    ASSERT_TRUE(fresh);
    // The old clip is still held by a shared pointer, so the new one cannot have been given its
    // address.
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(fresh->visible);
    EXPECT_FALSE(fresh->isPlaying());
    office()->payMoney(1000);
    EXPECT_TRUE(fresh->visible);
    EXPECT_EQ(fresh->currentFrame(), 1);
}
