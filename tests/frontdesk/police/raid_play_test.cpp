#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "src/common/MyUtil.h"
#include "src/frontdesk/Bossyu_pop.h"
#include "src/frontdesk/CounterDesk.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/PoliceRaid.h"
#include "src/frontdesk/Police_pop.h"
#include "src/frontdesk/ResultAnimation.h"
#include "src/frontdesk/ResultMC.h"
#include "src/frontdesk/Service_pop.h"
#include "src/frontdesk/Shousai_pop.h"
#include "src/game/Kenkin_pop.h"
#include "src/game/OfficeScene.h"
#include "src/shell/GameScene.h"
#include "support/FrontFigures.h"
#include "support/GameHarness.h"

namespace {

class RaidPlay : public ::testing::Test {
  protected:
    // A seed whose day-end draw brings the police (90 % at 100 points).
    RaidPlay() : h(finishedTutorial(5)) {}

    void tapOn(const engine::DisplayPtr& obj) {
        ASSERT_TRUE(obj);
        engine::Rect b = obj->getBounds(nullptr);
        h.tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    }
    static bool onLastFrame(const engine::Clip& c) { return c.currentFrame() == c.totalFrames(); }

    GameHarness h;
};

// A day with one placement at 100 risk points ends in a raid: the officer walks in, speaks,
// the money is confiscated, the day's result shows the arrest; the office shows what the raid
// left, and slush money brings the risk down again.
TEST_F(RaidPlay, ARaidFromTheCounterToTheOfficeAndTheSlushMoneyAfter) {
    GameScene* game = h.enterGame();
    ASSERT_NE(game, nullptr);
    game->state.setMoney(1000000);
    game->state.setRiskPoint(100);
    FrontScene* f = openDay(h, *game, {{3, 1}});
    ASSERT_NE(f, nullptr);
    f->arrivals().encountTable.clear();  // the one seeker below, and nobody else
    ASSERT_TRUE(h.waitFor([&] { return !f->_efMC->visible; }, 120));

    // --- one placement at the counter ---
    auto seeker = placeFigure(h, *f, 5, "front_pt");
    f->counter().FRONT_STATUS = FrontScene::BUSY;
    f->arriveFront(*seeker);
    Service_pop& service = *f->service_pop;
    ASSERT_TRUE(service.isServicing());
    game->state.useStock(0);  // the chooser's first order, as its introduce button takes it
    service.selectNo = 1;
    service._end(0);
    ASSERT_EQ(f->tobrelKigyouArray.size(), 1u);

    // --- no openings left: the notice, then the skip button ends the day ---
    ASSERT_TRUE(h.waitFor([&] { return onLastFrame(*f->zero_pop); }, 30));
    tapOn(f->zero_pop);
    ASSERT_FALSE(f->zero_pop->visible);
    ASSERT_TRUE(f->skip_btn->visible);
    tapOn(f->skip_btn);
    ASSERT_TRUE(h.waitFor([&] { return !f->isStart(); }, 200));
    PoliceRaid& police = *f->part<PoliceRaid>();
    ASSERT_TRUE(police.policeStandbyFlg) << "the seed's draw";
    EXPECT_TRUE(f->arrestFlg);
    EXPECT_EQ(game->state.money(), 750000);

    // --- the officer at the counter, the talk, the confiscation ---
    ASSERT_TRUE(h.waitFor([&] { return police.police_pop && police.police_pop->visible; }, 600));
    Police_pop& pop = *police.police_pop;
    ASSERT_TRUE(h.waitFor([&] { return onLastFrame(*pop.police_talk); }, 30));
    tapOn(pop.police_talk);
    Bossyu_pop& window = *pop.bosshu_pop;
    ASSERT_TRUE(h.waitFor([&] { return onLastFrame(window) && window._window->visible; }, 90));
    EXPECT_EQ(window.after_txt->text, "75万円");
    tapOn(window._window);
    ASSERT_FALSE(pop.visible);

    // --- the result: the arrest, no fee ---
    ResultMC& rs = *f->_rsMC;
    ASSERT_TRUE(h.waitFor([&] { return rs.visible; }, 300));
    ASSERT_TRUE(h.waitFor([&] { return rs._animation->day_btn->visible; }, 300));
    h.step(10);
    EXPECT_TRUE(h.shot("24-raid-result.png"));
    EXPECT_EQ(rs.CHUKAI, 0);
    ASSERT_EQ(rs.shousai_pop->shousaiData.size(), 1u);
    EXPECT_EQ(rs.shousai_pop->shousaiData[0].judge, "ARREST");
    EXPECT_EQ(game->state.risk_point(), 0);

    // --- the office of the next day shows what the raid left ---
    tapOn(rs._animation->day_btn);
    ASSERT_TRUE(h.waitFor([&] { return game->officeScene != nullptr; }, 120));
    OfficeScene& office = *game->officeScene;
    auto money = office._header->findAs<engine::TextField>("money_txt");
    ASSERT_TRUE(h.waitFor([&] { return office.pcMenu->currentFrame() == 12; }, 150));
    h.step(30);  // the count-up has nothing to count
    EXPECT_EQ(money->text, "75万円");
    EXPECT_TRUE(h.shot("24-office-after-raid.png"));
    EXPECT_TRUE(game->state.orderList.empty()) << "the raid took the stock";

    // --- slush money: the risk back to 0 ---
    game->state.setRiskPoint(45);  // as later days would raise it again
    tapOn(office.kenkin_btn->find("_in"));
    auto kp = office.findAs<Kenkin_pop>("_kp");
    ASSERT_TRUE(h.waitFor([&] { return kp->_window->scaleX == 1; }, 15));
    tapOn(kp->ok_btn);
    EXPECT_EQ(game->state.risk_point(), 0);
    EXPECT_EQ(game->state.money(), 740000);
    EXPECT_EQ(money->text, "74万円");
    EXPECT_EQ(h.so().get("risk_point").toInt(), 0);
}

}  // namespace
