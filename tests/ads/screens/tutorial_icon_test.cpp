// The front desk's icon ad while a tutorial topic shows, against the local AppServer.
#include <gtest/gtest.h>

#include "src/common/Ad.h"
#include "src/shell/Main.h"
#include "support/FinishedTutorial.h"
#include "support/FrontFigures.h"
#include "support/TutorialReader.h"
#include "support/desktop/NetworkHarness.h"
#include "tools/appserver/LocalAppServer.h"

using appserver::LocalAppServer;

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
    f->call_tutorial("battle2");  // a second topic over the first
    ASSERT_TRUE(readTopic(*h, *f->tutorial_pop));
    EXPECT_EQ(icon.StartFlg, 1) << "started again once the topic closed";

    // Not started when the topic came: not started after it.
    f->icon_stop();
    EXPECT_FALSE(f->check_tutorial("kenkin"));
    ASSERT_TRUE(readTopic(*h, *f->tutorial_pop));
    EXPECT_EQ(icon.StartFlg, 0);
}
