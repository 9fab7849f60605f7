/*
 * Checks the police raid that can follow a business day, from its arithmetic up to the result
 * screen. The plain functions for chance, draw and confiscation are tested with tables; the
 * fixture then runs a whole game with 1,000,000 in money and 100 risk points. A recorded placement
 * and the day's end lead to the raid, which takes the money first and lets the officer walk in
 * afterwards. His dialog ends by running the day end again, and that fills the result. Money not
 * yet settled (coins, battle bonus) is held on the front desk, apart from the saved state, so
 * several tests turn on when it is cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/frontdesk/Bossyu_pop.h"
#include "src/frontdesk/Coin.h"
#include "src/frontdesk/CounterDesk.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/HeaderMC.h"
#include "src/frontdesk/PoliceRaid.h"
#include "src/frontdesk/Police_pop.h"
#include "src/frontdesk/ResultMC.h"
#include "src/frontdesk/Shousai_pop.h"
#include "src/frontdesk/Vender.h"
#include "src/shell/GameScene.h"
#include "support/FrontFigures.h"
#include "support/GameHarness.h"

namespace {

// The cases sit on both sides of each step: 40 points still give 0, 41 give 4, and 100 stays at
// the 90 reached at 96, so even full risk is no certainty.
TEST(RaidChance, FollowsTheRiskPoints) {
    struct Case {
        int points, chance;
    } cases[] = {{0, 0},   {40, 0},  {41, 4},  {60, 4},  {61, 8},  {80, 8},
                 {81, 30}, {90, 30}, {91, 60}, {95, 60}, {96, 90}, {100, 90}};
    for (const Case& c : cases) EXPECT_EQ(PoliceRaid::raidChance(c.points), c.chance) << c.points;

    // A raid comes when the draw is no higher than the chance: at 41 points the chance is 4, so a
    // draw of 4 brings it and 5 does not. With a chance of 0 even a draw of 1 fails.
    struct Draw {
        int points, draw;
        bool raid;
    } draws[] = {{40, 1, false}, {41, 4, true}, {41, 5, false}, {96, 90, true}, {96, 91, false}};
    for (const Draw& d : draws)
        EXPECT_EQ(PoliceRaid::raidComes(PoliceRaid::raidChance(d.points), d.draw), d.raid)
            << d.points << " points, draw " << d.draw;
}

// 4001 / 4 is 1000.25 and becomes 2000. The result may exceed what there is: 999 gives 1000, so
// the caller has to stop at zero.
TEST(Confiscation, AQuarterRoundedUpToThousands) {
    struct Case {
        double money, taken;
    } cases[] = {{1000000, 250000}, {1500, 1000}, {999, 1000}, {0, 0}, {4001, 2000}};
    for (const Case& c : cases) EXPECT_EQ(PoliceRaid::confiscation(c.money), c.taken) << c.money;
}

// A business day at the front desk, with the raid at hand.
class Raid : public ::testing::Test {
  protected:
    Raid() : h(finishedTutorial()) {}

    // Money and risk are set before the day opens. The start banner has to be gone before a test
    // goes on.
    void SetUp() override {
        game = h.enterGame();
        ASSERT_NE(game, nullptr);
        game->state.setMoney(1000000);
        game->state.setRiskPoint(100);
        f = openDay(h, *game, kTwoOrders);
        ASSERT_NE(f, nullptr);
        f->arrivals().encountTable.clear();  // nobody else walks in
        ASSERT_TRUE(h.waitFor([&] { return !f->_efMC->visible; }, 120)) << "the start banner";
        police = f->part<PoliceRaid>();
        ASSERT_NE(police, nullptr);
    }

    // A placement of the day, as the counter records one.
    void placeOne() { f->tobrelKigyouArray.push_back({5, 3}); }
    // The raid chosen, then the day's end: the officer walks in.
    void raidAtTheEnd() {
        // Without a placement no raid comes, however high the risk.
        placeOne();
        f->_end();  // the check draws; make sure of the raid for what follows
        if (!police->policeStandbyFlg) {
            police->policeStandbyFlg = true;
            f->arrestFlg = false;
        }
    }
    // The dialog may not exist yet when the wait begins, hence the null check before its
    // visibility is read.
    bool waitForTheOfficer() {
        return h.waitFor([&] { return police->police_pop && police->police_pop->visible; }, 600);
    }
    void tapOn(const engine::DisplayPtr& obj) {
        engine::Rect b = obj->getBounds(nullptr);
        h.tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    }
    static bool onLastFrame(const engine::Clip& c) { return c.currentFrame() == c.totalFrames(); }

    GameHarness h;
    GameScene* game = nullptr;
    FrontScene* f = nullptr;
    PoliceRaid* police = nullptr;
};

TEST_F(Raid, ADayWithoutPlacementsNeverEndsInARaid) {
    // One draw at 100 points would bring a raid 90 times in 100, so fifty searches without one
    // show that the missing placement decides, not luck.
    for (int i = 0; i < 50; ++i) {
        police->police_search();
        EXPECT_FALSE(police->policeStandbyFlg);
    }
    f->_end();
    EXPECT_FALSE(f->arrestFlg);
    EXPECT_EQ(f->arrivals().policeMC, nullptr);
    EXPECT_EQ(game->state.money(), 1000000);
    EXPECT_TRUE(h.waitFor([&] { return f->_rsMC->visible; }, 300)) << "the usual end";
}

// The amount taken is kept as calculated while the remainder stops at zero: 999 loses 1000 on
// paper and leaves 0.
TEST_F(Raid, TheMoneyTakenAndLeft) {
    struct Case {
        double money, taken, left;
        const char* afterText;
    } cases[] = {{1000000, 250000, 750000, "75万円"},
                 {1500, 1000, 500, "500円"},
                 {999, 1000, 0, "0円"},
                 {0, 0, 0, "0円"}};
    for (const Case& c : cases) {
        game->state.setMoney(c.money);
        police->police_start();
        EXPECT_EQ(police->bossyu_gaku, c.taken) << c.money;
        EXPECT_EQ(police->after, c.left) << c.money;
        EXPECT_EQ(game->state.money(), c.left) << c.money;
        EXPECT_EQ(police->before, c.money) << c.money;
        // A window of its own for each case, apart from the dialog's, so the text depends on
        // nothing but the two amounts passed in.
        auto window = h.main().library().createAs<Bossyu_pop>("Bossyu_pop");
        window->_start(police->before, police->after);
        EXPECT_EQ(window->after_txt->text, c.afterText) << c.money;
    }
}

TEST_F(Raid, TheWindowsBeforeHoldsTodaysCoinsItsAfterDoesNot) {
    Vender& machine = *f->part<Vender>();
    machine.regular_start();
    // The touched coin adds 500 to the day's coins, not to the saved money.
    machine.startedArray.front()->_touch();
    ASSERT_EQ(f->coin_val, 500);
    f->battleBonus = 30000;
    raidAtTheEnd();
    ASSERT_TRUE(f->arrestFlg);
    // The quarter is taken from the saved 1,000,000 alone. Counting the coin would make it
    // 250,125, rounded up to 251,000, and the remainder would differ.
    EXPECT_EQ(police->before, 1000500) << "what the header showed";
    EXPECT_EQ(police->after, 750000);
    EXPECT_EQ(f->coin_val, 0) << "forfeited";
    EXPECT_EQ(f->battleBonus, 0) << "forfeited";
    ASSERT_TRUE(waitForTheOfficer());
    police->police_pop->_end();
    EXPECT_EQ(f->_rsMC->COIN_VAL, 0);
    EXPECT_EQ(f->_rsMC->BATTLEBONUS, 0);
    EXPECT_EQ(game->state.money(), 750000) << "the coin collected before the raid is lost";
}

TEST_F(Raid, EmptiesTheStockAndSavesAtOnce) {
    raidAtTheEnd();
    EXPECT_TRUE(game->state.orderList.empty());
    // Read from the record rather than the state, before the officer has arrived: leaving the game
    // during his walk does not undo the raid.
    engine::KeyValueRecord& so = h.so();
    ASSERT_TRUE(so.get("orderList").isList());
    EXPECT_EQ(so.get("orderList").asList()->size(), 0u);
    EXPECT_EQ(so.get("money").toNumber(), 750000);
    EXPECT_EQ(h.main().services().sound.mainSoundFlg, PoliceRaid::POLICE_MUSIC);
    EXPECT_FALSE(f->_efMC->visible && f->_efMC->isPlaying()) << "no end banner yet";
}

TEST_F(Raid, TheOfficerWalksInTheDialogCountsTapsOnlyOnLastFramesAndTheDayEndsInArrests) {
    // Together with the one recorded by raidAtTheEnd this makes two placements, the 2 expected in
    // the result.
    placeOne();
    raidAtTheEnd();
    std::shared_ptr<Customer> officer = f->arrivals().policeMC;
    ASSERT_TRUE(officer);
    EXPECT_EQ(officer->getTableNo(), 0);
    ASSERT_TRUE(waitForTheOfficer());
    EXPECT_TRUE(Routes::isFront(officer->mokutekichiMC.get()));
    Police_pop& pop = *police->police_pop;
    Bossyu_pop& window = *pop.bosshu_pop;

    ASSERT_FALSE(onLastFrame(*pop.police_talk));
    tapOn(pop.police_talk);
    EXPECT_FALSE(window.visible) << "the officer has not finished speaking";
    ASSERT_TRUE(h.waitFor([&] { return onLastFrame(*pop.police_talk); }, 30));
    h.step(2);
    EXPECT_TRUE(h.shot("24-police-talk.png"));
    const int bossyu = h.soundsPlayed("BossyuSound");
    tapOn(pop.police_talk);
    ASSERT_TRUE(window.visible);
    EXPECT_EQ(h.soundsPlayed("BossyuSound"), bossyu + 1);
    EXPECT_FALSE(window._window->visible) << "the effect first";
    h.step(14);
    EXPECT_TRUE(h.shot("24-confiscation-effect.png"));
    ASSERT_TRUE(h.waitFor([&] { return window._window->visible; }, 60));
    // The inner window is already visible here, but its clip is still running; a tap counts from
    // the clip's last frame on.
    tapOn(window._window);
    EXPECT_TRUE(window.visible) << "the window has not come up yet";
    ASSERT_TRUE(h.waitFor([&] { return onLastFrame(window); }, 30));
    h.step(2);
    EXPECT_TRUE(h.shot("24-confiscation.png"));
    EXPECT_EQ(window.before_txt->text, "100万円");
    EXPECT_EQ(window.after_txt->text, "75万円");
    tapOn(window._window);
    EXPECT_FALSE(pop.visible);

    ASSERT_TRUE(h.waitFor([&] { return f->_rsMC->visible; }, 300));
    EXPECT_EQ(f->_rsMC->CHUKAI, 0);
    EXPECT_EQ(f->_rsMC->TOBREL_NUM, 2);
    // The arrests cancel the fees as well, so the money stays at the 750,000 the raid left.
    for (const DayResultRow& row : f->_rsMC->shousai_pop->shousaiData) {
        EXPECT_EQ(row.judge, "ARREST");
        EXPECT_EQ(row.chukai, 0);
    }
    EXPECT_EQ(game->state.risk_point(), 0);
    EXPECT_EQ(game->state.money(), 750000);
    EXPECT_TRUE(officer->visible) << "the officer stays at the counter";
}

// The officer took the counter on his way in; the second day end frees it again.
TEST_F(Raid, TheSecondDayEndFreesTheCounterTheOfficerTook) {
    raidAtTheEnd();
    ASSERT_TRUE(waitForTheOfficer());
    ASSERT_EQ(f->counter().FRONT_STATUS, FrontScene::BUSY);
    police->police_pop->_end();  // the dialog's end, as its last tap gives it
    ASSERT_TRUE(f->_efMC->visible) << "the end banner: the day end ran again";
    EXPECT_EQ(f->counter().FRONT_STATUS, FrontScene::notBUSY);
}

// Coins kicked out while the officer walks in still count for the day.
TEST_F(Raid, CoinsCollectedWhileTheOfficerWalksInArePaid) {
    raidAtTheEnd();
    // Started after the first day end has cleared the day's coins, so these survive until the
    // second one. No coin is tapped here, yet 2500 is counted.
    f->part<Vender>()->big_start();
    ASSERT_TRUE(waitForTheOfficer());
    police->police_pop->_end();  // the dialog's end, as its last tap gives it
    EXPECT_EQ(f->_rsMC->COIN_VAL, 2500);
    EXPECT_EQ(game->state.money(), 750000 + 2500);
}

}  // namespace
