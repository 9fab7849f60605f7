// The front desk's icon ad while a tutorial topic shows, against the local AppServer.
#include <gtest/gtest.h>

#include "src/common/Ad.h"
#include "src/menu/SettingPanel.h"
#include "src/shell/Main.h"
#include "support/FinishedTutorial.h"
#include "support/FrontFigures.h"
#include "support/TutorialReader.h"
#include "support/desktop/NetworkHarness.h"
#include "tools/appserver/LocalAppServer.h"

using appserver::LocalAppServer;

// Covers both states a topic can find the icon in. Opening a topic clears StartFlg, and closing
// the last one sets it again only if the icon was running before, which is why the second half
// stops the icon by hand first.
TEST(TutorialIcon, ATopicHidesTheStartedIconUntilTheLastTopicCloses) {
    LocalAppServer server;
    server.setStatus(LocalAppServer::kFullScreen, 404);  // no full-screen ad over the title
    auto h = networkHarness(server.hostPort(), newGameAfterOpenings());
    GameScene* game = h->enterGame();
    ASSERT_NE(game, nullptr);
    FrontScene* f = openDay(*h, *game, kTwoOrders);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->tutorial_pop);
    Ad& icon = *h->main().ad_icon80_1;
    ASSERT_TRUE(h->waitFor([&] { return icon.StartFlg == 1; }, 200));

    EXPECT_FALSE(f->check_tutorial("battle"));
    EXPECT_EQ(icon.StartFlg, 0);
    // StartFlg is already 0 when this topic comes. If the icon's state were remembered afresh
    // here, the fact that it had been running would be lost and it would stay stopped after
    // reading.
    f->call_tutorial("battle2");  // a second topic over the first
    ASSERT_TRUE(readTopic(*h, *f->tutorial_pop));
    EXPECT_EQ(icon.StartFlg, 1) << "started again once the topic closed";

    // Not started when the topic came: not started after it.
    f->icon_stop();
    EXPECT_FALSE(f->check_tutorial("kenkin"));
    ASSERT_TRUE(readTopic(*h, *f->tutorial_pop));
    EXPECT_EQ(icon.StartFlg, 0);
}

namespace {

// The numbering restarts at 1 on each call, so the fifth placement below is again made with n = 1.
// A failed ASSERT leaves only this helper; the calling test carries on with its next check.
void introduce(GameHarness& h, GameScene& game, FrontScene& f, int seekers) {
    for (int n = 1; n <= seekers; ++n) {
        ASSERT_TRUE(introduceAtCounter(h, game, f, n));
        h.step();
    }
}

}  // namespace

TEST(TutorialIcon, TheStartAfterTheFifthPlacementWaitsUntilTheDayEndTopicsClose) {
    LocalAppServer server;
    server.setStatus(LocalAppServer::kFullScreen, 404);
    auto h = networkHarness(server.hostPort(), onScreen(newGameAfterOpenings(), 1136));
    GameScene* game = h->enterGame();
    ASSERT_NE(game, nullptr);
    FrontScene* f = openDay(*h, *game, {{3, 9}});
    ASSERT_NE(f, nullptr);
    Ad& icon = *h->main().ad_icon80_1;
    ASSERT_TRUE(h->waitFor([&] { return icon.StartFlg == 1; }, 200));
    // Without a loaded page the view would be hidden anyway, and the later check that it is not
    // shown would prove nothing.
    ASSERT_TRUE(h->settle([&] { return icon.compFlg == 1; })) << "its page, to be seen";

    introduce(*h, *game, *f, 4);
    EXPECT_EQ(icon.StartFlg, 1) << "started again after each talk";
    // The fifth leaves openings, so no notice: the quota's topic shows, and the talk's end
    // would start the ad over its page.
    introduce(*h, *game, *f, 1);
    ASSERT_EQ(shownTopic(*f->tutorial_pop), "dayEnd");
    // The frames give a start that comes some time after the talk's end the chance to happen
    // before the checks.
    h->step(35);
    h->shot("front_dayEnd_icon_640x1136.png");
    EXPECT_EQ(icon.StartFlg, 0) << "the ad covers the page";
    EXPECT_FALSE(icon.webView->shown());
    ASSERT_TRUE(readTopic(*h, *f->tutorial_pop));
    EXPECT_EQ(shownTopic(*f->tutorial_pop), "vender") << "the next topic follows at once";
    // The change from one topic to the next must not count as the last close, or the icon would
    // start over the second page.
    EXPECT_EQ(icon.StartFlg, 0);
    ASSERT_TRUE(readTopic(*h, *f->tutorial_pop));
    EXPECT_EQ(icon.StartFlg, 1) << "started once the last topic closed";
    EXPECT_TRUE(icon.webView->shown());
}

// The first pass closes the menu with the same header button that opened it, the second with the
// panel's own button.
TEST(TutorialIcon, ClosingTheMenuByTheHeadersButtonOrItsOwnStartsTheIconAgain) {
    LocalAppServer server;
    server.setStatus(LocalAppServer::kFullScreen, 404);
    auto h = networkHarness(server.hostPort(), finishedTutorial());
    GameScene* game = h->enterGame();
    ASSERT_NE(game, nullptr);
    FrontScene* f = openDay(*h, *game, kTwoOrders);
    ASSERT_NE(f, nullptr);
    Ad& icon = *h->main().ad_icon80_1;
    ASSERT_TRUE(h->waitFor([&] { return icon.StartFlg == 1; }, 200));
    const std::string menu = "main.GameScene.frontScene._header.setting_btn";

    for (const std::string& closer : {menu, std::string("main.GameScene._setting.close_btn")}) {
        SCOPED_TRACE(closer);
        ASSERT_TRUE(h->tap(menu));
        EXPECT_EQ(icon.StartFlg, 0) << "stopped while the menu is open";
        EXPECT_TRUE(f->isPause());
        ASSERT_TRUE(h->waitFor([&] { return game->setting_pop->close_btn->visible; }, 40));
        ASSERT_TRUE(h->tap(closer));
        EXPECT_FALSE(f->isPause());
        EXPECT_EQ(icon.StartFlg, 1) << "started again when the menu closed";
        // The pause and the icon change with the tap itself, but the panel may take up to 40
        // frames to go. It has to be gone before the next pass opens it again.
        ASSERT_TRUE(h->waitFor([&] { return !game->setting_pop->visible; }, 40));
    }
}
