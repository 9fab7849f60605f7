#include <gtest/gtest.h>

#include <string>

#include "src/frontdesk/FrontScene.h"
#include "src/game/Ichiran_pop.h"
#include "src/game/OfficeScene.h"
#include "src/game/Senden_pop.h"
#include "src/menu/SettingPanel.h"
#include "src/services/TutorialFlags.h"
#include "src/shell/GameScene.h"
#include "src/shell/Tutorial_pop.h"
#include "support/FinishedTutorial.h"
#include "support/GameHarness.h"
#include "support/TutorialReader.h"

using engine::Point;

namespace {

GameHarness::Setup newGame(int height = 960, int flagsSet = 0) {
    GameHarness::Setup s = newGameAfterOpenings();
    s.screenHeight = height;
    if (flagsSet > 0) {
        engine::ValueList flags(TutorialFlags::kLength, engine::Value(0));
        for (int n = 1; n <= flagsSet; ++n) flags[n] = engine::Value(1);
        s.record["tutorial"] = engine::Value::list(flags);
    }
    return s;
}

bool tapOn(GameHarness& h, const engine::DisplayPtr& obj) {
    if (!obj) return false;
    engine::Rect b = obj->getBounds(nullptr);
    h.tap(Point{b.x + b.w / 2, b.y + b.h / 2});
    return true;
}

std::string shown(OfficeScene& o) {
    return shownTopic(*o.tutorial_pop);
}

bool menuOpen(GameHarness& h, OfficeScene& o) {
    return h.waitFor([&] { return o.pcMenu->currentFrame() == o.pcMenu->totalFrames(); }, 150);
}

// A new game as a player meets it: the office's topics, the first day's, the second office.
TEST(TutorialPlay, ANewGameMeetsEachTopicWhereItsScreenComesUp) {
    GameHarness h(newGame());
    GameScene* game = h.enterGame();
    ASSERT_NE(game, nullptr);
    OfficeScene* o = game->officeScene.get();
    ASSERT_TRUE(menuOpen(h, *o));
    h.step();
    EXPECT_EQ(shown(*o), "hello");
    h.shot("26-hello.png");

    // From the first opening of the menu the start button is dimmed and silent.
    auto startPressed = [&] {
        int before = h.soundsPlayed("DoubleClickSound") + h.soundsPlayed("CancelSound");
        tapOn(h, o->eigyou_btn);
        return h.soundsPlayed("DoubleClickSound") + h.soundsPlayed("CancelSound") != before;
    };
    ASSERT_TRUE(readTopic(h, *o->tutorial_pop));
    EXPECT_FALSE(o->tuto_eigyoOkFlg);
    EXPECT_FALSE(startPressed());

    auto senden = o->findAs<Senden_pop>("senden_pop");
    ASSERT_TRUE(senden);
    ASSERT_TRUE(tapOn(h, o->senden_btn->find("_in")));
    ASSERT_TRUE(h.waitFor([&] { return shown(*o) == "senden"; }, 60));
    ASSERT_TRUE(readTopic(h, *o->tutorial_pop));

    // An advert bought, its card closed with the orders in stock: "trush", then "end".
    ASSERT_TRUE(tapOn(h, senden->low_btn));
    ASSERT_TRUE(h.waitFor(
        [&] { return senden->shosai_pop->isStart() && senden->shosai_pop->close_btn->visible; },
        300));
    ASSERT_TRUE(tapOn(h, senden->shosai_pop->close_btn));
    ASSERT_TRUE(h.waitFor([&] { return shown(*o) == "trush"; }, 90));
    h.step(31);
    h.shot("26-trush.png");
    ASSERT_TRUE(readTopic(h, *o->tutorial_pop));
    EXPECT_EQ(shown(*o), "end");
    EXPECT_FALSE(startPressed()) << "still silent while the end topic shows";
    ASSERT_TRUE(readTopic(h, *o->tutorial_pop));
    EXPECT_TRUE(o->tuto_eigyoOkFlg);

    // The first day's roulette shows its topic after its intro; the spin is the roulette's own
    // tests' business, so the day starts straight after the topic.
    ASSERT_TRUE(tapOn(h, o->eigyou_btn));
    ASSERT_TRUE(h.waitFor([&] { return shown(*o) == "roulette"; }, 200));
    ASSERT_TRUE(readTopic(h, *o->tutorial_pop));
    EXPECT_EQ(TutorialFlags::get(h.so(), 7), 1);

    // The day: while a page shows the clock stands still.
    game->toFront(0);
    ASSERT_TRUE(h.waitFor([&] { return game->frontScene && game->frontScene->isStart(); }, 200));
    FrontScene& f = *game->frontScene;
    ASSERT_TRUE(f.tutorial_pop);
    EXPECT_EQ(f.getChildAt(f.numChildren() - 1), f.tutorial_pop->view());
    h.step(200);
    // The fifth placement fills the quota.
    f.tobrelKigyouArray.resize(FrontScene::MAX_LEND_NUM);
    EXPECT_FALSE(f.canTobrel());
    EXPECT_EQ(shownTopic(*f.tutorial_pop), "dayEnd");
    const int hour = f.HOUR, minute = f.MINUTE;
    h.step(40);
    h.shot("26-dayEnd.png");
    EXPECT_EQ(f.HOUR * 60 + f.MINUTE, hour * 60 + minute);
    ASSERT_TRUE(readTopic(h, *f.tutorial_pop));
    EXPECT_EQ(shownTopic(*f.tutorial_pop), "vender");
    ASSERT_TRUE(readTopic(h, *f.tutorial_pop));
    EXPECT_FALSE(f.isTutorialShowing());
    h.step(30);
    EXPECT_GT(f.HOUR * 60 + f.MINUTE, hour * 60 + minute) << "the clock runs again";

    // The next office visit.
    game->state.setDays(2);
    game->toOffice(true);
    ASSERT_TRUE(h.waitFor([&] { return game->officeScene && !game->frontScene; }, 120));
    o = game->officeScene.get();
    ASSERT_TRUE(o->tutorial_pop);
    EXPECT_EQ(shown(*o), "secondDay");
}

// Flags 1 to 14 read: closing "dayEnd" finishes the tutorial, and the next office has none.
TEST(TutorialPlay, TheLastCountedTopicFinishesTheTutorial) {
    GameHarness h(newGame(960, 14));
    GameScene* game = h.enterGame();
    ASSERT_NE(game, nullptr);
    OfficeScene& o = *game->officeScene;
    ASSERT_TRUE(o.tutorial_pop);
    EXPECT_FALSE(o.check_tutorial("dayEnd"));
    ASSERT_TRUE(readTopic(h, *o.tutorial_pop));
    EXPECT_EQ(h.so().get("tutorialEndFlg").toInt(), 1);
    EXPECT_EQ(h.memoryStore->stored["tobrel"]["tutorialEndFlg"].toInt(), 1);

    game->toOffice(false);
    ASSERT_TRUE(h.waitFor([&] { return !game->officeScene; }, 30));
    ASSERT_TRUE(h.waitFor([&] { return bool(game->officeScene); }, 40));
    OfficeScene& next = *game->officeScene;
    ASSERT_TRUE(menuOpen(h, next));
    EXPECT_FALSE(next.tutorial_pop);
    for (const char* topic : {"hello", "kenkin", "lostMoney", "battle2"})
        EXPECT_TRUE(next.check_tutorial(topic)) << topic;
    EXPECT_EQ(next.tutorialStatus, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(next.tuto_eigyoOkFlg);
}

// On a 640 x 1136 screen the header and its menu button sit in the top band; a page covers
// them, and a tap there reaches the page only.
TEST(TutorialPlay, APageCoversBothBandsOfATallScreen) {
    GameHarness h(newGame(1136));
    GameScene* game = h.enterGame();
    ASSERT_NE(game, nullptr);
    OfficeScene& o = *game->officeScene;
    ASSERT_TRUE(menuOpen(h, o));
    h.step();
    ASSERT_EQ(shown(o), "hello");
    auto pop = std::dynamic_pointer_cast<Tutorial_pop>(o.tutorial_pop);
    engine::Rect bg = pop->_bg->getBounds(nullptr);
    EXPECT_LE(bg.y, -88);
    EXPECT_GE(bg.y + bg.h, 960 + 88);
    EXPECT_LE(bg.x, 0);
    EXPECT_GE(bg.x + bg.w, 640);
    h.step(10);
    h.shot("26-bands.png");

    engine::Rect menu = o._header->find("setting_btn")->getBounds(nullptr);
    ASSERT_LT(menu.y + menu.h / 2, 0) << "the menu button is in the band";
    h.step(40);
    tapOn(h, o._header->find("setting_btn"));
    h.step(10);
    EXPECT_FALSE(game->setting_pop->isOpen());
}

// From the second day the slush-money window and the renovation show their topics when they
// open.
TEST(TutorialPlay, TheSecondDaysWindowsShowTheirTopicsWhenTheyOpen) {
    struct Case {
        const char* topic;
        int flag;
        std::shared_ptr<engine::Clip> OfficeScene::*button;
    };
    for (const Case& c : {Case{"kenkin", 6, &OfficeScene::kenkin_btn},
                          Case{"kaisou", 5, &OfficeScene::kaisou_btn}}) {
        SCOPED_TRACE(c.topic);
        GameHarness::Setup s = newGame();
        engine::ValueList flags(TutorialFlags::kLength, engine::Value(0));
        for (int n : {1, 2, 11, 12, 14, 16}) flags[n] = engine::Value(1);
        s.record["tutorial"] = engine::Value::list(flags);
        s.record["dayCnt"] = engine::Value(2);
        GameHarness h(s);
        GameScene* game = h.enterGame();
        ASSERT_NE(game, nullptr);
        OfficeScene& o = *game->officeScene;
        ASSERT_TRUE(menuOpen(h, o));
        h.step(2);
        EXPECT_EQ(shown(o), "");
        ASSERT_TRUE(tapOn(h, (o.*c.button)->find("_in")));
        ASSERT_TRUE(h.waitFor([&] { return shown(o) == c.topic; }, 90));
        ASSERT_TRUE(readTopic(h, *o.tutorial_pop));
        EXPECT_EQ(TutorialFlags::get(h.so(), c.flag), 1);
    }
}

}  // namespace
