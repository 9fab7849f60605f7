#include <gtest/gtest.h>

#include "src/frontdesk/FrontScene.h"
#include "src/game/OfficeScene.h"
#include "src/menu/SettingPanel.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "src/shell/MovieClass.h"
#include "src/shell/TitleScene.h"
#include "support/GameHarness.h"

namespace {

// The game started from the title, its office open.
GameScene& enterGame(GameHarness& h) {
    EXPECT_TRUE(h.waitLoaded());
    h.main().toGame();
    EXPECT_TRUE(h.waitLoaded());
    return *h.main().gameScene;
}

struct FadeStep {
    double alpha;
    bool visible, office, front;
};

std::vector<FadeStep> recordFade(GameHarness& h, GameScene& g, int frames) {
    std::vector<FadeStep> out;
    for (int i = 0; i < frames; ++i) {
        h.step();
        out.push_back({g.fadeoutMC->alpha, g.fadeoutMC->visible, g.officeScene != nullptr,
                       g.frontScene != nullptr});
    }
    return out;
}

}  // namespace

TEST(GameScenePlay, FromTheTitleIntoTheOfficeAndBackWithTheSavedState) {
    GameHarness h;
    GameScene& g = enterGame(h);
    ASSERT_TRUE(g.officeScene);
    EXPECT_FALSE(g.frontScene);
    // The office sits directly above the scene layer, under the menu panel and the overlay.
    EXPECT_EQ(g.getChildIndex(g.officeScene.get()), g.getChildIndex(g._base.get()) + 1);
    EXPECT_LT(g.getChildIndex(g.officeScene.get()), g.getChildIndex(g.setting_pop.get()));
    EXPECT_LT(g.getChildIndex(g.setting_pop.get()), g.getChildIndex(g.fadeoutMC.get()));
    EXPECT_FALSE(g.fadeoutMC->visible);
    EXPECT_EQ(g.setting_pop->state(), &g.state);
    EXPECT_EQ(g.officeScene->state, &g.state);

    g.state.setMoney(12345);
    g.state.setDays(6);
    g.state.orderList = {{3, 4}};
    g._save();
    g.state.setMoney(1);  // not saved

    h.main().toTitle();
    ASSERT_TRUE(h.waitLoaded());
    EXPECT_FALSE(h.main().gameScene);
    EXPECT_DOUBLE_EQ(h.memoryStore->stored["tobrel"]["money"].toNumber(), 12345);

    GameScene& again = enterGame(h);
    EXPECT_DOUBLE_EQ(again.state.money(), 12345);
    EXPECT_EQ(again.state.days(), 6);
    EXPECT_EQ(again.state.orderList, (std::vector<OrderEntry>{{3, 4}}));
    EXPECT_EQ(again.state.kigyou_kaihou.at(3), 1);
}

TEST(GameScenePlay, ToTheFrontDeskFadesInThenToSixtyPercentThenDropsTheOverlay) {
    GameHarness h;
    GameScene& g = enterGame(h);
    g.toFront(2);
    EXPECT_EQ(g.state.boostLv, 2);
    EXPECT_TRUE(g.fadeoutMC->visible);
    EXPECT_DOUBLE_EQ(g.fadeoutMC->x, 0);
    auto steps = recordFade(h, g, 40);

    // 15 frames of 1/30 s up to 1 with the office still there, then the office goes ...
    for (int i = 0; i < 14; ++i) {
        EXPECT_NEAR(steps[i].alpha, (i + 1) / 15.0, 1e-9) << i;
        EXPECT_TRUE(steps[i].office) << i;
    }
    EXPECT_NEAR(steps[14].alpha, 1, 1e-9);
    EXPECT_FALSE(steps[14].office);
    EXPECT_FALSE(steps[14].front);
    // ... 15 more down to 0.6 with no scene at all, then the front desk and no overlay.
    for (int i = 15; i < 29; ++i) {
        EXPECT_NEAR(steps[i].alpha, 1 - 0.4 * (i - 14) / 15.0, 1e-9) << i;
        EXPECT_TRUE(steps[i].visible);
        EXPECT_FALSE(steps[i].office || steps[i].front) << i;
    }
    EXPECT_NEAR(steps[29].alpha, 0.6, 1e-9);
    EXPECT_FALSE(steps[29].visible);
    EXPECT_TRUE(steps[29].front);
    EXPECT_TRUE(g.frontScene->isStart());
    EXPECT_EQ(g.getChildIndex(g.frontScene.get()), g.getChildIndex(g._base.get()) + 1);
    EXPECT_FALSE(steps[39].office);
}

TEST(GameScenePlay, ToTheOfficeFadesInAndOutThenBuildsTheOffice) {
    GameHarness h;
    GameScene& g = enterGame(h);
    g.toFront(0);
    h.step(40);
    ASSERT_TRUE(g.frontScene);
    g.toOffice(true);
    EXPECT_TRUE(g.fromFrontFlg);
    auto steps = recordFade(h, g, 40);
    for (int i = 0; i < 14; ++i) {
        EXPECT_NEAR(steps[i].alpha, (i + 1) / 15.0, 1e-9) << i;
        EXPECT_TRUE(steps[i].front) << i;
    }
    EXPECT_FALSE(steps[14].front);
    for (int i = 15; i < 29; ++i) {
        EXPECT_NEAR(steps[i].alpha, 1 - (i - 14) / 15.0, 1e-9) << i;
        EXPECT_FALSE(steps[i].office || steps[i].front) << i;
    }
    EXPECT_NEAR(steps[29].alpha, 0, 1e-9);
    EXPECT_FALSE(steps[29].visible);
    EXPECT_TRUE(steps[29].office);
    EXPECT_FALSE(steps[39].front);
}

TEST(GameScenePlay, TheMenuButtonTogglesThePanelAndClosingResumesAPausedDay) {
    GameHarness h;
    GameScene& g = enterGame(h);
    g.pushSettingBtn();
    EXPECT_TRUE(g.setting_pop->isStart());
    EXPECT_TRUE(g.setting_pop->visible);
    EXPECT_DOUBLE_EQ(g.setting_pop->x, -100);
    EXPECT_DOUBLE_EQ(g.setting_pop->y, -100);
    g.pushSettingBtn();
    EXPECT_FALSE(g.setting_pop->isStart());

    g.toFront(0);
    h.step(40);
    ASSERT_TRUE(g.frontScene);
    g.frontScene->_pause();
    g.close_setting();
    EXPECT_FALSE(g.frontScene->isPause());
}

// The player's way out of the menu: the headers' menu button stays in reach above the
// panel and closes it again, and so does the panel's own close button once it has dropped in.
TEST(GameScenePlay, TheMenuButtonOnTheStageOpensAndClosesThePanelInTheOfficeAndAtTheDesk) {
    GameHarness::Setup setup;
    setup.record["tutorialEndFlg"] = engine::Value(1);
    setup.record["roulette_span"] = engine::Value(2);  // the start button goes straight in
    GameHarness h(setup);
    GameScene& g = *h.enterGame();
    g.state.orderList = {{3, 4}};
    const std::string office = "main.GameScene.officeScene.";
    const std::string panel = "main.GameScene._setting.close_btn";
    // Whether a press on the object's centre reaches it, not something drawn over it.
    auto reachable = [&](const std::string& path) {
        engine::Point at;
        if (!h.centreOf(path, at)) return false;
        const engine::DisplayObject* want = h.stage->find(path).get();
        for (const engine::DisplayObject* o = h.app->input().hitTarget(at); o; o = o->parent())
            if (o == want) return true;
        return false;
    };

    ASSERT_TRUE(h.tap(office + "_header.setting_btn"));
    EXPECT_TRUE(g.setting_pop->isStart());
    EXPECT_TRUE(reachable(office + "_header.setting_btn")) << "the button stays in reach";
    ASSERT_TRUE(h.tap(office + "_header.setting_btn"));
    EXPECT_FALSE(g.setting_pop->isStart()) << "the button closes what it opened";
    h.step(25);  // the board lifts away, then the panel is put aside
    EXPECT_FALSE(g.setting_pop->visible);
    ASSERT_TRUE(h.tap(office + "_header.setting_btn"));
    h.step(25);  // the board has dropped in and shows its close button
    ASSERT_TRUE(h.tap(panel));
    EXPECT_FALSE(g.setting_pop->isStart()) << "the close button closes it";
    h.step(25);  // lifted away

    ASSERT_TRUE(h.tap(office + "eigyou_btn")) << "the office answers its start button";
    ASSERT_TRUE(h.waitFor([&] { return g.frontScene && g.frontScene->isStart(); }, 200));
    FrontScene& f = *g.frontScene;
    const std::string button = "main.GameScene.frontScene._header.setting_btn";
    auto clock = [&] { return f.MINUTE * 100 + f.secCnt; };
    for (const std::string& closer : {button, panel}) {
        SCOPED_TRACE(closer);
        ASSERT_TRUE(h.tap(button));
        EXPECT_TRUE(g.setting_pop->isStart());
        EXPECT_TRUE(f.isPause());
        EXPECT_TRUE(reachable(button));
        const int held = clock();
        h.step(30);
        EXPECT_TRUE(reachable(panel));
        EXPECT_EQ(clock(), held) << "the day waits while the menu is open";
        ASSERT_TRUE(h.tap(closer));
        EXPECT_FALSE(g.setting_pop->isStart());
        EXPECT_FALSE(f.isPause());
        h.step(30);
        EXPECT_NE(clock(), held) << "the clock moves again";
    }
}

TEST(GameScenePlay, TheInterstitialPausesAndResumesAStartedDay) {
    GameHarness h;
    GameScene& g = enterGame(h);
    g.isInterAdStarting(true);  // no front desk: nothing to pause
    g.isInterAdStarting(false);
    g.toFront(0);
    h.step(40);
    ASSERT_TRUE(g.frontScene);
    g.isInterAdStarting(true);
    EXPECT_TRUE(g.frontScene->isPause());
    g.isInterAdStarting(false);
    EXPECT_FALSE(g.frontScene->isPause());
}

TEST(GameScenePlay, RemovingTheSceneMidSwitchLeavesNoSceneAndNoFade) {
    GameHarness h;
    GameScene& g = enterGame(h);
    g.toFront(1);
    h.step(5);
    std::shared_ptr<GameScene> keep = h.main().gameScene;
    h.main().toTitle();
    EXPECT_FALSE(keep->officeScene);
    EXPECT_FALSE(keep->frontScene);
    h.step(60);
    EXPECT_FALSE(keep->frontScene);  // the stopped fade never builds the front desk
}

TEST(GameScenePlay, TheTutorialFlagAndTheEndingFlag) {
    GameHarness::Setup s;
    s.record["tutorialEndFlg"] = 1;
    GameHarness h(s);
    GameScene& g = enterGame(h);
    EXPECT_TRUE(g.state.check_tutorialEnd());
    h.so().set("tutorialEndFlg", 0);
    EXPECT_FALSE(g.state.check_tutorialEnd());

    int flushes = h.memoryStore->flushCount;
    g.state.setMoney(1);  // the ending saves nothing of the game
    g.play_ending(false);
    EXPECT_EQ(h.so().get("played_ending").toInt(), 1);
    EXPECT_EQ(h.memoryStore->flushCount, flushes + 1);
    EXPECT_DOUBLE_EQ(h.memoryStore->stored["tobrel"]["money"].toNumber(), 500000);

    // The player is on top of everything, plays the ending without a skip button ...
    ASSERT_TRUE(g.movie);
    EXPECT_EQ(g.getChildIndex(g.movie.get()), g.numChildren() - 1);
    EXPECT_TRUE(g.movie->visible);
    EXPECT_EQ(g.movie->playingClass, "Ending");
    EXPECT_FALSE(g.movie->canSkipFlg);
    // ... and its end leads back to the title.
    ASSERT_TRUE(g.movie->mc);
    g.movie->mc->gotoAndStop(g.movie->mc->totalFrames());
    h.step();
    EXPECT_FALSE(h.main().gameScene);
    EXPECT_TRUE(h.main().titleScene);
}

TEST(GameScenePlay, TheEndingFlagIsFlushedOnlyTheFirstTime) {
    GameHarness::Setup s;
    s.record["played_ending"] = 1;
    GameHarness h(s);
    GameScene& g = enterGame(h);
    int flushes = h.memoryStore->flushCount;
    g.play_ending(false);
    EXPECT_EQ(h.memoryStore->flushCount, flushes);
    EXPECT_EQ(h.so().get("played_ending").toInt(), 1);
}

namespace {
int plays(GameHarness& h, const std::string& name) {
    int n = 0;
    for (const auto& e : h.audio->events())
        if (e.kind == engine::HeadlessAudio::Event::Kind::Play && e.name == name) ++n;
    return n;
}
}  // namespace

TEST(GameScenePlay, PayingLowersTheMoneyAndSoundsOnlyInTheOffice) {
    GameHarness h;
    GameScene& g = enterGame(h);
    g.state.setMoney(10000);
    ASSERT_TRUE(g.officeScene);
    g.officeScene->payMoney(2500);
    EXPECT_DOUBLE_EQ(g.state.money(), 7500);
    EXPECT_EQ(plays(h, "Hensai2Sound"), 1);
    g.officeScene->payMoney(20000);  // the callers check the amount, not payMoney
    EXPECT_DOUBLE_EQ(g.state.money(), -12500);

    g.toFront(0);
    h.step(40);
    g.state.addMoney(-1);  // money spent away from the office rings nothing
    EXPECT_DOUBLE_EQ(g.state.money(), -12501);
    EXPECT_EQ(plays(h, "Hensai2Sound"), 2);
}
