#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/frontdesk/CharTalk.h"
#include "src/frontdesk/CounterDesk.h"
#include "src/frontdesk/Customer.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/KyujinInterFace.h"
#include "src/frontdesk/KyujinMC.h"
#include "src/frontdesk/Pitfall.h"
#include "src/frontdesk/ResultAnimation.h"
#include "src/frontdesk/ResultMC.h"
#include "src/frontdesk/Service_pop.h"
#include "src/frontdesk/ShousaiMC.h"
#include "src/frontdesk/Shousai_pop.h"
#include "src/game/Ichiran_pop.h"
#include "src/game/OfficeScene.h"
#include "src/game/Roulette.h"
#include "src/game/RouletteResult.h"
#include "src/game/Senden_pop.h"
#include "src/shell/GameScene.h"
#include "support/GameHarness.h"

namespace {

GameHarness::Setup seeded() {
    GameHarness::Setup s;
    s.seed = 3;
    s.record["tutorialEndFlg"] = engine::Value(1);
    return s;
}

// A first day as the player plays it, only through taps on what the screens show: an advert
// in the office, the day at the front desk, the result, and the office of the next day.
class PlayDay : public ::testing::Test {
  protected:
    PlayDay() : h(seeded()) {}

    // A tap on the centre of what the object shows on the stage.
    void tapOn(const engine::DisplayPtr& obj) {
        ASSERT_TRUE(obj);
        engine::Rect b = obj->getBounds(nullptr);
        h.tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    }

    // Waits (in fast mode, so at most about a day) for the next seeker at the counter.
    bool waitForService(FrontScene& f) {
        return h.waitFor([&] { return f.service_pop->isServicing() || !f.isStart(); }, 3000) &&
               f.service_pop->isServicing();
    }

    // The seeker's talk turns to their wish and the chooser opens.
    void toChooser(Service_pop& pop) {
        h.tap(engine::Point{320, 300});
        ASSERT_TRUE(h.waitFor([&] { return pop.kyujin_interface->visible; }, 30));
        h.step(2);
    }

    GameHarness h;
};

TEST_F(PlayDay, AdvertThenADayAtTheCounterThenTheResultAndTheNextDay) {
    GameScene* gp = h.enterGame();
    ASSERT_NE(gp, nullptr);
    GameScene& game = *gp;
    const int day = game.state.days();
    const double rewardBefore = game.state.totalReward;
    ASSERT_TRUE(game.state.orderList.empty()) << "a new game starts without job orders";

    // --- the office: one low advert, its card, start business ---
    OfficeScene& office = *game.officeScene;
    auto senden = office.findAs<Senden_pop>("senden_pop");
    ASSERT_TRUE(senden);
    ASSERT_TRUE(h.waitFor([&] { return office.pcMenu->currentFrame() == 12; }, 150));
    ASSERT_TRUE(h.tap("main.GameScene.officeScene._window._in.senden_btn._in"));
    ASSERT_TRUE(h.waitFor([&] { return senden->visible; }, 10));
    h.step(20);
    ASSERT_TRUE(h.tap("main.GameScene.officeScene.senden_pop._window.low_btn"));
    ASSERT_TRUE(h.waitFor(
        [&] { return senden->shosai_pop->isStart() && senden->shosai_pop->close_btn->visible; },
        200));
    ASSERT_EQ(game.state.orderList.size(), 1u) << "the advert brought one job order";
    const OrderEntry order = game.state.orderList[0];
    ASSERT_GT(order.openings, 0);
    tapOn(senden->shosai_pop->close_btn);
    ASSERT_TRUE(h.waitFor([&] { return !senden->visible; }, 60));
    ASSERT_TRUE(h.tap("main.GameScene.officeScene.eigyou_btn"));

    // --- the first day's roulette: one swipe across the wheel, the result, its close ---
    auto roulette = office.findAs<Roulette>("roulette_pop");
    ASSERT_TRUE(roulette && roulette->visible);
    h.step(50);
    h.press({150, 700});
    h.move({300, 705});
    h.release({450, 710});
    ASSERT_TRUE(h.waitFor([&] { return roulette->_result->tapOkFlg; }, 30 * 25));
    const int rank = roulette->_result->rank;
    tapOn(roulette->_result->close_btn);
    ASSERT_TRUE(h.waitFor([&] { return game.frontScene && game.frontScene->isStart(); }, 200));
    EXPECT_EQ(game.state.boostLv, rank);
    FrontScene& f = *game.frontScene;
    const double moneyAtStart = game.state.money();
    ASSERT_TRUE(h.waitFor([&] { return !f._efMC->visible; }, 120));
    tapOn(f.ksk_btn);
    h.step();
    ASSERT_EQ(f.KSK_MODE, FrontScene::HIGH_SPEED);

    Service_pop& pop = *f.service_pop;
    KyujinInterFace& chooser = *pop.kyujin_interface;
    CharTalk& talk = *pop.charTalk;

    // --- the first seeker: refused, through the trap door ---
    ASSERT_TRUE(waitForService(f));
    std::shared_ptr<Customer> refused = pop.targetMC;
    const int refusedSeeker = refused->getTableNo();
    EXPECT_TRUE(f.isPause());
    toChooser(pop);
    tapOn(chooser.deny_btn);
    h.step();
    EXPECT_FALSE(pop.isServicing());
    EXPECT_FALSE(pop.visible);
    ASSERT_TRUE(h.waitFor([&] { return refused->fallTw && refused->fallTw->isPlaying(); }, 80));
    h.step(2);
    EXPECT_TRUE(h.shot("playday_fall.png"));
    EXPECT_EQ(f.counter().FRONT_STATUS, FrontScene::BUSY) << "busy until the door has closed";
    // Once closed the counter is free (and a waiting applicant may take it in that frame).
    ASSERT_TRUE(h.waitFor([&] { return !f._hole->processing; }, 30));
    EXPECT_EQ(f._hole->currentFrame(), f._hole->totalFrames());
    EXPECT_TRUE(refused->isDead());
    EXPECT_TRUE(f.tobrelKigyouArray.empty());

    // --- the next seeker: talk, a zoomed card, introduce, the reply ---
    ASSERT_TRUE(waitForService(f));
    std::shared_ptr<Customer> placed = pop.targetMC;
    const int seeker = placed->getTableNo();
    EXPECT_TRUE(h.shot("playday_talk.png"));
    toChooser(pop);
    tapOn(chooser.kyujin[0]);
    h.step(8);
    EXPECT_EQ(chooser.selectNo(), 1);
    EXPECT_TRUE(chooser.tobrel_btn->visible);
    EXPECT_TRUE(h.shot("playday_chooser.png"));
    tapOn(chooser.tobrel_btn);
    ASSERT_TRUE(h.waitFor([&] { return talk.endFlg; }, 30));
    EXPECT_EQ(game.state.orderList[0].openings, order.openings - 1) << "one opening used at once";
    EXPECT_TRUE(h.shot("playday_reply.png"));
    h.tap(engine::Point{320, 300});
    h.step();
    EXPECT_FALSE(pop.isServicing());
    ASSERT_EQ(f.tobrelKigyouArray.size(), 1u);
    EXPECT_EQ(f.tobrelKigyouArray[0].tableNo, seeker);
    EXPECT_EQ(f.tobrelKigyouArray[0].kigyouNo, order.kigyouNo);
    EXPECT_EQ(placed->emotion(), talk.response + 1);

    // --- to the end of the day: the skip button once no opening is left, else every further
    // seeker refused in fast mode ---
    if (f.skip_btn->visible) {
        ASSERT_TRUE(h.waitFor([&] { return f.zero_pop->visible; }, 30));
        ASSERT_TRUE(
            h.waitFor([&] { return f.zero_pop->currentFrame() == f.zero_pop->totalFrames(); }, 30));
        tapOn(f.zero_pop->find("_panel"));
        h.step();
        EXPECT_FALSE(f.zero_pop->visible);
        tapOn(f.skip_btn);
        h.step();
        EXPECT_EQ(f.HOUR, FrontScene::END_HOUR);
    }
    int refusedLater = 0;
    while (f.isStart() && refusedLater < 40) {
        if (!waitForService(f)) break;
        toChooser(pop);
        tapOn(chooser.deny_btn);
        h.step();
        ++refusedLater;
    }
    ASSERT_TRUE(h.waitFor([&] { return !f.isStart(); }, 3000));
    EXPECT_EQ(f.tobrelKigyouArray.size(), 1u);

    // --- the result: the reveal, the details, the next day ---
    ResultMC& rs = *f._rsMC;
    ResultAnimation& panel = *rs._animation;
    ASSERT_TRUE(h.waitFor([&] { return rs.visible; }, 200));
    ASSERT_TRUE(h.waitFor([&] { return panel.day_btn->visible; }, 300));
    h.step(10);
    EXPECT_TRUE(h.shot("playday_result.png"));
    EXPECT_EQ(rs.TOBREL_NUM, 1);
    EXPECT_EQ(rs.CHUKAI, static_cast<int32_t>(game.state.chukai));
    EXPECT_TRUE(panel.tobrelIcons->find("_h1")->visible);
    EXPECT_FALSE(panel.tobrelIcons->find("_h2")->visible);

    tapOn(panel.shousai_btn);
    Shousai_pop& details = *rs.shousai_pop;
    ASSERT_TRUE(h.waitFor([&] { return details.visible; }, 5));
    h.step(30);  // the last row lands 0.8 s after the start
    EXPECT_TRUE(h.shot("playday_details.png"));
    EXPECT_TRUE(details._list[0]->visible);
    EXPECT_FALSE(details._list[1]->visible);
    tapOn(details.close_btn);
    ASSERT_TRUE(h.waitFor([&] { return !details.visible; }, 60));

    tapOn(panel.day_btn);
    ASSERT_TRUE(h.waitFor([&] { return game.officeScene != nullptr; }, 120));
    EXPECT_EQ(game.frontScene, nullptr);

    // --- what the record keeps ---
    engine::KeyValueRecord& so = h.so();
    EXPECT_EQ(so.get("dayCnt").toInt(), day + 1);
    EXPECT_DOUBLE_EQ(so.get("money").toNumber(), moneyAtStart + game.state.chukai);
    EXPECT_DOUBLE_EQ(so.get("totalReward").toNumber(), rewardBefore + game.state.chukai);
    engine::Value lend = so.get("lendArray");
    ASSERT_TRUE(lend.isList());
    ASSERT_EQ(lend.asList()->size(), 1u) << "yesterday's placements";
    EXPECT_EQ(lend.at(0).at(0).toInt(), seeker);
    EXPECT_EQ(lend.at(0).at(1).toInt(), order.kigyouNo);
    EXPECT_EQ(so.get("char_kaihou").at(seeker).toInt(), 1);
    EXPECT_EQ(so.get("char_kaihou").at(refusedSeeker).toInt(), 1);
}

}  // namespace
