#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/common/MyUtil.h"
#include "src/frontdesk/Coin.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/HeaderMC.h"
#include "src/frontdesk/ResultMC.h"
#include "src/frontdesk/Vender.h"
#include "src/game/BoldTxt.h"
#include "src/shell/GameScene.h"
#include "support/FrontFigures.h"
#include "support/GameHarness.h"

namespace {

// A business day with the vending machine by the back wall.
class Coins : public ::testing::Test {
  protected:
    Coins() : h(finishedTutorial()) {}

    void SetUp() override {
        game = h.enterGame();
        ASSERT_NE(game, nullptr);
        game->state.setMoney(100000);
        front = openDay(h, *game, kTwoOrders);
        ASSERT_NE(front, nullptr);
        front->arrivals().encountTable.clear();  // nobody walks in: the floor stays clear
        ASSERT_TRUE(h.waitFor([&] { return !front->_efMC->visible; }, 120)) << "the banner";
        machine = front->part<Vender>();
        ASSERT_NE(machine, nullptr);
    }

    // A kick as the player gives it: a tap on the machine.
    void kick() {
        engine::Rect b = machine->_body()->getBounds(nullptr);
        h.tap(engine::Point{b.x + b.w / 2, b.y + 40});
    }
    // Kicks until a coin drops; the number of kicks it took (0 when none within 20).
    int kicksToDrop() {
        const size_t lying = machine->startedArray.size();
        const double coins = front->coin_val;
        for (int k = 1; k <= 20; ++k) {
            kick();
            if (machine->startedArray.size() != lying || front->coin_val != coins) return k;
        }
        return 0;
    }
    // A finger moving over the coin's picture where it shows now.
    void swipeOver(const Coin& coin) {
        engine::DisplayPtr img = coin.find("_img");
        engine::Rect b = img->getBounds(nullptr);
        h.press(engine::Point{b.x - 40, b.y + b.h / 2});
        b = img->getBounds(nullptr);  // it fell on meanwhile
        h.move(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
        h.release(engine::Point{b.x + b.w + 40, b.y + b.h / 2});
    }
    std::string headerMoney() const { return front->_header->money_txt->text; }

    GameHarness h;
    GameScene* game = nullptr;
    FrontScene* front = nullptr;
    Vender* machine = nullptr;
};

TEST(CoinValue, FollowsTheRoomAndTheBoostRoundedUpOnlyWhenBoosted) {
    struct Case {
        int room, boostRank;
        double regular, big;
    } cases[] = {
        {1, 0, 500, 2500},    {2, 0, 1000, 5000}, {6, 0, 5000, 25000}, {1, 1, 1000, 5000},  // x2
        {1, 2, 2000, 8000},   // x3: 1,500 and 7,500 rounded up
        {1, 3, 3000, 13000},  // x5: 2,500 and 12,500 rounded up
        {4, 3, 15000, 75000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrontScene::coinValue(c.room, c.boostRank, false), c.regular)
            << "room " << c.room << " rank " << c.boostRank;
        EXPECT_EQ(FrontScene::coinValue(c.room, c.boostRank, true), c.big)
            << "room " << c.room << " rank " << c.boostRank;
    }
}

TEST_F(Coins, EveryFifthToTenthKickDropsACoinAndEveryKickShakesTheMachine) {
    const int kicksBefore = h.soundsPlayed("KickSound");
    int kicks = 0;
    for (int drop = 0; drop < 12; ++drop) {
        const int k = kicksToDrop();
        EXPECT_GE(k, 5) << "drop " << drop;
        EXPECT_LE(k, 10) << "drop " << drop;
        kicks += k;
        for (const auto& c : machine->startedArray) c->_touch();  // keep the floor clear
        machine->startedArray.clear();
    }
    EXPECT_EQ(h.soundsPlayed("KickSound") - kicksBefore, kicks);
    EXPECT_EQ(h.soundsPlayed("SingleCoinSound") + h.soundsPlayed("ManyCoinSound"), 12);

    kick();
    EXPECT_TRUE(machine->isPlaying()) << "the shake plays from frame 1";
    h.step(Vender::SHAKE_FRAMES);
    EXPECT_FALSE(machine->isPlaying());
    EXPECT_EQ(machine->currentFrame(), Vender::SHAKE_FRAMES);
}

TEST_F(Coins, ARegularDropWithNineLyingCollectsTheOldestWithItsValueText) {
    for (int i = 0; i < 9; ++i) machine->regular_start();
    ASSERT_EQ(machine->startedArray.size(), 9u);
    EXPECT_EQ(front->coin_val, 0);
    std::shared_ptr<Coin> oldest = machine->startedArray.front();
    const engine::Point at = oldest->pictureTop();

    machine->regular_start();
    EXPECT_EQ(machine->startedArray.size(), 9u);
    EXPECT_FALSE(oldest->visible);
    EXPECT_EQ(front->coin_val, 500);
    ASSERT_TRUE(machine->txtMC);
    EXPECT_EQ(machine->txtMC->main_txt->text, "+500円");
    EXPECT_DOUBLE_EQ(machine->txtMC->x, at.x);
    EXPECT_DOUBLE_EQ(machine->txtMC->y, at.y - 30);

    machine->big_start();
    EXPECT_EQ(machine->startedArray.size(), 10u) << "a big drop never collects one";
    EXPECT_EQ(front->coin_val, 500);
}

TEST_F(Coins, ASwipeTakesACoinWhileItStillFalls) {
    machine->regular_start();
    std::shared_ptr<Coin> coin = machine->startedArray.front();
    h.step(3);
    ASSERT_TRUE(coin->isPlaying()) << "still falling";
    const double shown = game->state.money();
    swipeOver(*coin);
    EXPECT_FALSE(coin->visible);
    EXPECT_TRUE(machine->startedArray.empty());
    EXPECT_EQ(front->coin_val, 500);
    EXPECT_EQ(game->state.money(), shown) << "the coins are paid at the day's end";
    EXPECT_EQ(headerMoney(), MyUtil::converYenString(shown + 500) + "円") << "shown at once";
}

TEST_F(Coins, ASecondCoinRestartsTheRisingText) {
    machine->regular_start();
    machine->regular_start();
    std::shared_ptr<Coin> a = machine->startedArray[0], b = machine->startedArray[1];
    a->_touch();
    h.step(20);
    BoldTxt& txt = *machine->txtMC;
    EXPECT_LT(txt.alpha, 1);
    EXPECT_LT(txt.y, a->pictureTop().y - 30);
    const engine::Point at = b->pictureTop();
    b->_touch();
    EXPECT_DOUBLE_EQ(txt.y, at.y - 30);
    EXPECT_DOUBLE_EQ(txt.alpha, 1);
    EXPECT_EQ(txt.main_txt->text, "+500円");
    h.step(27);  // half way: 50 up
    EXPECT_NEAR(txt.y, at.y - 30 - 50, 4);
    EXPECT_TRUE(txt.visible);
    h.step(30);
    EXPECT_FALSE(txt.visible) << "gone once the 1.8 s rise is over";
}

TEST_F(Coins, LyingCoinsArePaidAtTheDayEnd) {
    machine->regular_start();
    machine->regular_start();
    machine->big_start();
    const double before = game->state.money();
    front->_end();
    EXPECT_EQ(front->_rsMC->COIN_VAL, 3500);
    EXPECT_EQ(game->state.money(), before + 3500);
    EXPECT_TRUE(machine->startedArray.empty());
}

// Ten objects a kind and big drops never collecting: the eleventh big drop reuses an object
// whose coin still lies. That coin is collected first, so the day pays eleven big coins.
TEST_F(Coins, ElevenUncollectedBigDropsPayElevenBigCoins) {
    for (int i = 0; i < 11; ++i) machine->big_start();
    EXPECT_EQ(machine->startedArray.size(), 10u);
    const double before = game->state.money();
    front->_end();
    EXPECT_EQ(front->_rsMC->COIN_VAL, 11 * 2500);
    EXPECT_EQ(game->state.money(), before + 11 * 2500);
}

// The day's end pays the coins once; a coin collected after that would show in the header
// and never be paid, so the machine drops none any more, though it still shakes. (The end
// banner lets the taps through to the machine; the result screen then covers it.)
TEST_F(Coins, KicksAfterThePayoutAddNothing) {
    front->_end();
    h.step(2);
    const double money = game->state.money();
    const std::string shown = headerMoney();
    const int kicks = h.soundsPlayed("KickSound");
    for (int i = 0; i < 10; ++i) kick();
    h.step(30);
    EXPECT_EQ(h.soundsPlayed("KickSound") - kicks, 10);
    EXPECT_TRUE(machine->startedArray.empty());
    EXPECT_EQ(h.soundsPlayed("SingleCoinSound") + h.soundsPlayed("ManyCoinSound"), 0);
    EXPECT_EQ(game->state.money(), money);
    EXPECT_EQ(headerMoney(), shown);
    EXPECT_EQ(front->coin_val, 0);
    ASSERT_TRUE(h.waitFor([&] { return front->_rsMC->visible; }, 300));
    EXPECT_EQ(front->_rsMC->COIN_VAL, 0);

    // The result covers the machine; kicks reaching it anyway add nothing either.
    for (int i = 0; i < 10; ++i) front->_tapMachine();
    h.step(30);
    EXPECT_EQ(h.soundsPlayed("KickSound") - kicks, 20);
    EXPECT_TRUE(machine->startedArray.empty());
    EXPECT_EQ(game->state.money(), money);
    EXPECT_EQ(headerMoney(), shown);
}

// The value rises from the coin the finger took: its text starts just above the coin's
// picture and centred on it, for either kind, lying or still falling.
TEST_F(Coins, TheValueTextStartsAtTheCoinsPicture) {
    struct Case {
        const char* what;
        bool big;
        int framesAfterDrop;
    };
    for (const Case& c :
         {Case{"a regular coin lying", false, 30}, Case{"a big coin lying", true, 30},
          Case{"a regular coin falling", false, 4}}) {
        SCOPED_TRACE(c.what);
        if (c.big)
            machine->big_start();
        else
            machine->regular_start();
        std::shared_ptr<Coin> coin = machine->startedArray.back();
        h.step(c.framesAfterDrop);
        const engine::Rect picture = coin->find("_img")->getBounds(nullptr);
        coin->_touch();  // as a finger over it does, in this very frame
        ASSERT_TRUE(machine->txtMC);
        const engine::Rect text = machine->txtMC->main_txt->getBounds(nullptr);
        EXPECT_LE(text.bottom(), picture.y + 1) << "above the coin, not over it";
        EXPECT_LT(picture.y - text.bottom(), 12) << "and not far above it";
        EXPECT_NEAR(text.x + text.w / 2, picture.x + picture.w / 2, 1);
        h.step(60);  // the rise is over
    }
}

TEST_F(Coins, TheMachineWithCoinsAndARisingValue) {
    for (int i = 0; i < 4; ++i) machine->regular_start();
    machine->big_start();
    h.step(30);
    machine->startedArray[1]->_touch();
    h.step(12);
    EXPECT_TRUE(h.shot("24-coins.png"));
}

}  // namespace
