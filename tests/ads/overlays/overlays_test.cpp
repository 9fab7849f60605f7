/*
 * Drives the full-screen ad over the title and the game's own-app list through loading, showing,
 * failing and closing, against a LocalAppServer whose replies the tests set, hold or release.
 * Served starts the server, lets the test prepare it and only then builds the game on its address.
 * The tests read an overlay's stat (2 once its page is good, 9 after a failed one), its position
 * and its web view. Replies are awaited with settle, while the ad's three-second limit is reached
 * by stepping frames, 30 to a second.
 */
#include <gtest/gtest.h>

#include "src/ads/Appjisha.h"
#include "src/ads/Zengamen.h"
#include "src/common/Ad.h"
#include "src/shell/Main.h"
#include "support/FrontFigures.h"
#include "support/GameHarness.h"
#include "support/desktop/NetworkHarness.h"
#include "tools/appserver/LocalAppServer.h"

using appserver::LocalAppServer;

namespace {

constexpr int kSecond = 30;  // frames

struct Served {
    LocalAppServer server;
    std::unique_ptr<GameHarness> h;
    explicit Served(const std::function<void(LocalAppServer&)>& before = {},
                    GameHarness::Setup setup = {}) {
        // Runs before the game exists, so a status or a hold set here meets even its first
        // request; set after construction it could come too late.
        if (before) before(server);
        h = networkHarness(server.hostPort(), setup);
    }
    Zengamen& zen() { return *h->main().ad_zengamen; }
    Appjisha& apps() { return *h->main().ad_appJisha; }
    // Shown and closed are told by position: an open overlay stands at 0, 0 and a closed one is
    // parked at -3000, -3000. Anywhere else fails both checks.
    bool onScreen(const engine::DisplayObject& o) const { return o.x == 0 && o.y == 0; }
    bool offScreen(const engine::DisplayObject& o) const { return o.x == -3000 && o.y == -3000; }
    bool settle(const std::function<bool()>& cond, int ms = 5000) { return h->settle(cond, ms); }
    bool frameShown() { return zen().getChildByName("haikei")->visible; }
    bool loadingShown() { return zen().getChildByName("loading")->visible; }
};

}  // namespace

TEST(FullScreenAd, AFailureBeforeTheTitleLeavesTheTitleBareAndTheBannersRunning) {
    Served s([](LocalAppServer& srv) { srv.setStatus(LocalAppServer::kFullScreen, 500); });
    ASSERT_TRUE(s.settle([&] { return s.zen().stat == 9; }));
    ASSERT_TRUE(s.h->waitLoaded());
    EXPECT_TRUE(s.offScreen(s.zen()));
    EXPECT_FALSE(s.zen().adZengamen->webView->shown());
    // The footer is not held back: started, it shows its page.
    Ad& footer = *s.h->main().ad_fotter;
    ASSERT_TRUE(s.settle([&] { return footer.compFlg == 1; }));
    footer._start();
    EXPECT_TRUE(footer.webView->shown());
    // 120 frames, past the ad's three-second limit, so a retry tied to that time-out would show up
    // in the count.
    s.h->step(4 * kSecond);
    EXPECT_EQ(s.server.requestsTo(LocalAppServer::kFullScreen).size(), 1u) << "no retry";
}

TEST(FullScreenAd, APageGoodBeforeTheTitleShowsAtOnceWithItsFrameAndClose) {
    Served s;
    ASSERT_TRUE(s.settle([&] { return s.zen().adZengamen->compFlg == 1; }));
    ASSERT_TRUE(s.h->waitLoaded());
    EXPECT_EQ(s.zen().stat, 2);
    EXPECT_TRUE(s.onScreen(s.zen()));
    EXPECT_TRUE(s.frameShown());
    EXPECT_FALSE(s.loadingShown());
    const engine::Rect& v = s.zen().adZengamen->webView->viewport();
    // The page is centred across the 640-wide stage: 80 + 480 + 80 = 640.
    EXPECT_EQ(v.x, 80);
    EXPECT_EQ(v.y, 235);
    EXPECT_EQ(v.w, 480);
    EXPECT_EQ(v.h, 400);
    s.h->step(4 * kSecond);  // the time-out that follows does nothing
    EXPECT_TRUE(s.onScreen(s.zen()));
    EXPECT_EQ(s.zen().stat, 2);

    // The close button (outside the page) closes it for this title.
    ASSERT_TRUE(s.h->tap("main.ad_zengamen.haikei.close_btn"));
    EXPECT_TRUE(s.offScreen(s.zen()));
    EXPECT_EQ(s.zen().adZengamen->StartFlg, 0);
    EXPECT_FALSE(s.zen().adZengamen->webView->shown());
}

TEST(FullScreenAd, APageAnsweringInsideThreeSecondsShowsAndALaterOneDoesNot) {
    for (int seconds : {2, 4}) {
        SCOPED_TRACE(seconds);
        Served s([](LocalAppServer& srv) { srv.hold(LocalAppServer::kFullScreen); });
        // The request must be held before the title opens the ad, so that the title meets a page
        // still loading.
        ASSERT_TRUE(s.server.waitForWaiting(LocalAppServer::kFullScreen, 1));
        ASSERT_TRUE(s.h->waitLoaded());
        EXPECT_TRUE(s.onScreen(s.zen()));
        EXPECT_TRUE(s.loadingShown());
        EXPECT_FALSE(s.frameShown());
        // 60 or 120 frames against a limit of 90. The reply is released only afterwards, so the
        // frames stepped here decide which side of the limit it falls on.
        s.h->step(seconds * kSecond);
        s.server.release(LocalAppServer::kFullScreen);
        if (seconds == 2) {
            ASSERT_TRUE(s.settle([&] { return s.zen().stat == 2; }));
            EXPECT_TRUE(s.frameShown());
            EXPECT_TRUE(s.zen().adZengamen->webView->shown());
            // 60 more frames make 120 in all: the time-out passes over an ad whose page has
            // already come.
            s.h->step(2 * kSecond);
            EXPECT_TRUE(s.onScreen(s.zen()));
        } else {
            EXPECT_TRUE(s.offScreen(s.zen())) << "closed at 3 s";
            // The reply comes but was given up: nothing shows, the state stays 0.
            s.settle([] { return false; }, 300);
            EXPECT_EQ(s.zen().stat, 0);
            EXPECT_TRUE(s.offScreen(s.zen()));
            EXPECT_FALSE(s.zen().adZengamen->webView->shown());
        }
    }
}

// A page without a title counts as a failed load, even after a good one. The state goes from 2 to
// 9, and from then on _start() no longer brings the ad in.
TEST(FullScreenAd, ALoadInsideTheGoodPageWithNoTitleClosesItForTheRun) {
    Served s;
    ASSERT_TRUE(s.settle([&] { return s.zen().adZengamen->compFlg == 1; }));
    ASSERT_TRUE(s.h->waitLoaded());
    ASSERT_EQ(s.zen().stat, 2);
    s.server.setTitle("/landing/fullscreen", "");
    s.zen().adZengamen->webView->load(s.server.url("/landing/fullscreen"));
    ASSERT_TRUE(s.settle([&] { return s.zen().stat == 9; }));
    EXPECT_TRUE(s.offScreen(s.zen()));
    s.zen()._start();
    EXPECT_TRUE(s.offScreen(s.zen())) << "not shown again in this run";
}

TEST(OwnAppList, AsksForThePageAreaOfTheScreenAtTheFirstOpening) {
    struct Case {
        int w, h;
        const char* query;
        // The area the page takes on the stage. A 1136-high screen adds a band of 88 above and
        // below: 110 - 88 = 22 and 840 + 176 = 1016. A 1280-wide one adds 320 at each side: 10 -
        // 320 = -310 and 620 + 640 = 1260, while the width asked for in the query stays 620.
        engine::Rect in;
    } cases[] = {
        {640, 960, "&width=620&height=840", {10, 110, 620, 840}},
        {640, 1136, "&width=620&height=1016", {10, 22, 620, 1016}},
        {1280, 960, "&width=620&height=840", {-310, 110, 1260, 840}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        GameHarness::Setup setup;
        setup.screenWidth = c.w;
        setup.screenHeight = c.h;
        Served s({}, setup);
        EXPECT_NE(s.apps().adUrl.find(c.query), std::string::npos) << s.apps().adUrl;
        EXPECT_TRUE(s.server.requestsTo(LocalAppServer::kOwnApps).empty()) << "not before opening";
        s.h->main().call_appJisha_start();
        ASSERT_TRUE(s.settle([&] { return s.apps().stat == 2; }));
        const engine::Rect& v = s.apps().adZengamen->webView->viewport();
        EXPECT_EQ(v.x, c.in.x);
        EXPECT_EQ(v.y, c.in.y);
        EXPECT_EQ(v.w, c.in.w);
        EXPECT_EQ(v.h, c.in.h);
        EXPECT_TRUE(s.onScreen(s.apps()));
    }
}

TEST(OwnAppList, ClosingWhileItLoadsAndOpeningAgainStartsASecondLoad) {
    Served s([](LocalAppServer& srv) { srv.hold(LocalAppServer::kOwnApps); });
    s.h->main().call_appJisha_start();
    // Makes sure the first load is under way, so that the close below interrupts it and does not
    // come ahead of it.
    ASSERT_TRUE(s.server.waitForWaiting(LocalAppServer::kOwnApps, 1));
    std::string first = s.apps().adZengamen->adUrl_ram;
    s.apps().call_stop();
    EXPECT_TRUE(s.offScreen(s.apps()));
    s.h->main().call_appJisha_start();
    ASSERT_TRUE(s.server.waitForWaiting(LocalAppServer::kOwnApps, 2)) << "the first one runs on";
    auto asked = s.server.requestsTo(LocalAppServer::kOwnApps);
    ASSERT_EQ(asked.size(), 2u);
    for (const auto& a : asked) EXPECT_NE(a.find("xram="), std::string::npos) << a;
    EXPECT_NE(s.apps().adZengamen->adUrl_ram.find("&xram="), std::string::npos);
    s.server.release(LocalAppServer::kOwnApps);
    ASSERT_TRUE(s.settle([&] { return s.apps().stat == 2; }));
    EXPECT_TRUE(s.apps().adZengamen->webView->shown());
    (void)first;
}

TEST(Overlays, ASceneSwitchClosesThemWithoutTheirCallbacks) {
    Served s;
    ASSERT_TRUE(s.settle([&] { return s.zen().adZengamen->compFlg == 1; }));
    ASSERT_TRUE(s.h->waitLoaded());
    ASSERT_TRUE(s.onScreen(s.zen()));
    s.h->main().toGame();
    EXPECT_TRUE(s.offScreen(s.zen()));
    EXPECT_EQ(s.zen().adZengamen->StartFlg, 0);
    // Still 2: the switch stops the page and parks the overlay without marking it failed, as a bad
    // load would with 9.
    EXPECT_EQ(s.zen().stat, 2);
}

TEST(OwnAppList, TheFrontDesksButtonOpensItOverTheDayAndItsCloseResumesTheBanners) {
    Served s([](LocalAppServer& srv) { srv.setStatus(LocalAppServer::kFullScreen, 404); },
             finishedTutorial());
    GameScene* game = s.h->enterGame();
    ASSERT_NE(game, nullptr);
    FrontScene* front = openDay(*s.h, *game, kTwoOrders);
    ASSERT_NE(front, nullptr);
    Ad& footer = *s.h->main().ad_fotter;
    Ad& icon = *s.h->main().ad_icon80_1;
    // Both pages must be good before the list opens, or a hidden banner below would prove nothing
    // about the list.
    ASSERT_TRUE(s.settle([&] { return footer.compFlg == 1 && icon.compFlg == 1; }));
    s.h->step();
    EXPECT_TRUE(footer.webView->shown());
    EXPECT_TRUE(icon.webView->shown());
    EXPECT_EQ(icon.adX, 552);
    EXPECT_EQ(icon.adY, 128);
    EXPECT_EQ(icon.reload_sec, 80);

    ASSERT_TRUE(s.h->tap("main.GameScene.frontScene.jisha_btn"));
    EXPECT_TRUE(s.onScreen(s.apps()));
    // Checked before the list's page is waited for: opening the list is what hides the banners,
    // not the end of its load.
    EXPECT_FALSE(footer.webView->shown()) << "the banners wait under the list";
    EXPECT_FALSE(icon.webView->shown());
    ASSERT_TRUE(s.settle([&] { return s.apps().stat == 2; }));
    EXPECT_TRUE(s.apps().adZengamen->webView->shown());
    s.h->shot("29-ownapps.png");

    ASSERT_TRUE(s.h->tap("main.ad_appJisha.close_btn"));
    EXPECT_TRUE(s.offScreen(s.apps()));
    EXPECT_FALSE(s.apps().adZengamen->webView->shown());
    // No step or wait lies between the tap and this check: the close itself must bring the banners
    // back.
    EXPECT_TRUE(footer.webView->shown());
    EXPECT_TRUE(icon.webView->shown());
}

// The list's header says what the list is, and its words go where the header goes: into the
// band of a tall screen.
class OwnAppsHeader : public ::testing::TestWithParam<int> {};

TEST_P(OwnAppsHeader, TheHeaderCarriesItsTitleOnANormalAndATallScreen) {
    Served s([](LocalAppServer& srv) { srv.setStatus(LocalAppServer::kFullScreen, 404); },
             onScreen(finishedTutorial(), GetParam()));
    GameScene* game = s.h->enterGame();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(openDay(*s.h, *game, kTwoOrders), nullptr);
    ASSERT_TRUE(s.h->tap("main.GameScene.frontScene.jisha_btn"));
    ASSERT_TRUE(s.settle([&] { return s.apps().stat == 2; }));
    s.h->shot("ownapps_640x" + std::to_string(GetParam()) + ".png");
    auto header = s.apps().getChildByName("moji");
    auto title = s.apps().findAs<engine::TextField>("moji._title");
    ASSERT_TRUE(header && title) << "a title on the header";
    EXPECT_TRUE(title->visible);
    EXPECT_FALSE(title->text.empty());
    engine::Rect h = header->getBounds(nullptr), t = title->getBounds(nullptr);
    // Both rectangles are taken in the same space, so their y values compare directly; only the
    // vertical extent is checked.
    EXPECT_TRUE(t.y >= h.y && t.bottom() <= h.bottom())
        << "title y " << t.y << ".." << t.bottom() << ", header y " << h.y << ".." << h.bottom();
}

// 960 leaves no band; 1136 leaves (1136 - 960) / 2 = 88 above the stage for the header to move
// into.
INSTANTIATE_TEST_SUITE_P(Screens, OwnAppsHeader, ::testing::Values(960, 1136));
