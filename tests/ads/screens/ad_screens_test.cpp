// The ad slots on the game's screens, against the local AppServer.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/web/ShareDialog.h"
#include "src/ads/Appjisha.h"
#include "src/common/Ad.h"
#include "src/frontdesk/ResultAnimation.h"
#include "src/frontdesk/ResultMC.h"
#include "src/game/OfficeScene.h"
#include "src/game/Review_pop.h"
#include "src/shell/Main.h"
#include "support/FrontFigures.h"
#include "support/desktop/NetworkHarness.h"
#include "tools/appserver/LocalAppServer.h"

using appserver::LocalAppServer;

namespace {

struct Served {
    LocalAppServer server;
    std::unique_ptr<GameHarness> h;
    GameScene* game = nullptr;
    // The 404 has to be set before the harness starts the game. With enter false the game stays on
    // the title and the game pointer stays null.
    explicit Served(GameHarness::Setup setup = finishedTutorial(), bool enter = true) {
        server.setStatus(LocalAppServer::kFullScreen, 404);  // no full-screen ad over the title
        h = networkHarness(server.hostPort(), setup);
        if (enter) game = h->enterGame();
    }
    Main& main() { return h->main(); }
    bool settle(const std::function<bool()>& cond) { return h->settle(cond); }
};

}  // namespace

TEST(AdScreens, TheOfficeShowsTheFooterInTheBottomBandAndTheWayToTheDayStopsIt) {
    GameHarness::Setup setup = finishedTutorial();
    setup.screenHeight = 1136;
    Served s(setup);
    ASSERT_NE(s.game, nullptr);
    Ad& footer = *s.main().ad_fotter;
    ASSERT_TRUE(s.settle([&] { return footer.compFlg == 1; }));
    EXPECT_EQ(footer.StartFlg, 1);
    EXPECT_TRUE(footer.webView->shown());
    // The stage ends at 960 and a band of (1136 - 960) / 2 = 88 lies below it, so the strip starts
    // 12 above the stage's edge and runs on into the band.
    EXPECT_EQ(footer.webView->viewport().y, 948);
    ASSERT_NE(s.main().ad_header, nullptr);
    EXPECT_FALSE(s.main().ad_header->webView->shown()) << "the header is never started";
    s.h->shot("29-office-footer.png");

    FrontScene* front = openDay(*s.h, *s.game, kTwoOrders);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(footer.StartFlg, 1) << "the front desk starts it again";
    front->toOffice();
    EXPECT_EQ(footer.StartFlg, 0);
}

TEST(AdScreens, TheResultShowsTheRectangleInItsFrameAndHoldsTheIdleCount) {
    Served s;
    ASSERT_NE(s.game, nullptr);
    // The rectangle's frame, checked further down, depends on the footer having shown a good page
    // in this run, so that has to come first.
    ASSERT_TRUE(s.settle([&] { return s.main().ad_fotter->compFlg == 1; }));
    FrontScene* front = openDay(*s.h, *s.game, kTwoOrders);
    ASSERT_NE(front, nullptr);
    front->_pause();
    auto rs = s.main().library().createAs<ResultMC>("ResultMC");
    ASSERT_NE(rs, nullptr);
    front->addChild(rs);
    rs->_init(*front);
    rs->setResult(45000, 0, 0, {});
    rs->x = 0;
    rs->y = 0;
    rs->visible = true;
    rs->animation_start();
    Ad& rect = *s.main().ad_450_375;
    // The slot gets its size and reload time as the animation starts, ahead of its own start:
    // StartFlg is waited for below, over up to 400 frames.
    EXPECT_EQ(rect.reload_sec, 120);
    EXPECT_EQ(rect.adW, static_cast<int>(rs->_animation->_rect->width()));
    ASSERT_TRUE(s.h->waitFor([&] { return rect.StartFlg == 1; }, 400));
    ASSERT_TRUE(s.settle([&] { return rect.compFlg == 1; }));
    EXPECT_TRUE(rect.webView->shown());
    EXPECT_TRUE(rs->_animation->waku->visible) << "the footer has shown a good page";
    // The icon does not start over the started rectangle.
    s.main().ad_icon80_1->_stop();
    // The icon has just been stopped, so if it showed now this call would have started it; the
    // running rectangle must prevent that.
    front->icon_start(false);
    EXPECT_FALSE(s.main().ad_icon80_1->webView->shown());
    // The interstitial asks for the same page without a width.
    std::vector<std::string> asked = s.server.requestsTo(LocalAppServer::kRectangle);
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const std::string& a) {
        return a.find("width=450") != std::string::npos;
    }));
    s.h->shot("29-result-rectangle.png");

    ASSERT_TRUE(s.h->waitFor([&] { return rs->_animation->day_btn->visible; }, 400));
    engine::Rect b = rs->_animation->day_btn->getBounds(nullptr);
    s.h->tap(engine::Point{b.x + b.w / 2, b.y + b.h / 4});
    EXPECT_EQ(rect.StartFlg, 0);
    EXPECT_FALSE(rect.webView->shown());
}

TEST(AdScreens, TheDayFourReviewPromptWaitsForTheFootersGoodPage) {
    for (bool footerGood : {false, true}) {
        SCOPED_TRACE(footerGood);
        LocalAppServer server;
        server.setStatus(LocalAppServer::kFullScreen, 404);
        if (!footerGood) server.setStatus(LocalAppServer::kFooter, 404);
        GameHarness::Setup setup = finishedTutorial();
        setup.record["dayCnt"] = engine::Value(4);
        auto h = networkHarness(server.hostPort(), setup);
        Ad& footer = *h->main().ad_fotter;
        // ngFlg stands at 99 until the footer's page has been judged. Both runs must reach a
        // verdict before the game is entered, since the prompt is made or left out on the way in.
        ASSERT_TRUE(h->settle([&] { return footer.ngFlg != 99 && !footer.webView->loading(); }));
        GameScene* game = h->enterGame();
        ASSERT_NE(game, nullptr);
        // Day 4 alone is not enough: with the footer's 404 checkOKFlg stays 0 and there is no
        // review_pop; with a good page it is 1 and the prompt exists.
        EXPECT_EQ(bool(game->officeScene->review_pop), footerGood);
        EXPECT_EQ(h->main().checkOKFlg, footerGood ? 1 : 0);
    }
}

TEST(AdScreens, TheResultsRectangleHoldsTheIdleCountAtZero) {
    GameHarness h;
    ASSERT_TRUE(h.waitLoaded());
    h.step(100);
    EXPECT_GT(h.main().houchiCnter, 0);
    Ad& rect = *h.main().ad_450_375;
    rect._set(95, 500, 450, 375, 120);
    // No local server is running in this test; the started slot alone holds the count. It climbs
    // over the first 100 frames, stands at 0 after 100 more with the slot running, and is above 0
    // again within 10 frames of _stop().
    rect._start();
    h.step(100);
    EXPECT_EQ(h.main().houchiCnter, 0);
    rect._stop();
    h.step(10);
    EXPECT_GT(h.main().houchiCnter, 0);
}

TEST(AdScreens, AResumeLeavesTheBannersUnderAnOpenOverlayAndALongAbsenceClosesIt) {
    Served s(GameHarness::Setup{}, false);
    ASSERT_TRUE(s.settle([&] { return s.main().ad_fotter->compFlg == 1; }));
    Ad& footer = *s.main().ad_fotter;
    footer._start();
    s.main().call_appJisha_start();
    ASSERT_TRUE(s.settle([&] { return s.main().ad_appJisha->stat == 2; }));
    EXPECT_FALSE(footer.webView->shown());
    engine::AppLifecycle& life = s.h->platform.lifecycle;
    // The clock is not moved between leaving and returning, so this is a short absence and the
    // list stays open over the hidden banners.
    life.fireDeactivate();
    life.fireActivate();
    EXPECT_FALSE(footer.webView->shown()) << "the list is still open";
    EXPECT_TRUE(s.main().ad_appJisha->adZengamen->webView->shown());

    life.fireDeactivate();
    // The time has to pass between the two events, since the absence is what counts. 900 seconds
    // is 15 minutes, long enough to close the list.
    s.h->clock->advanceUnixSeconds(900);
    life.fireActivate();
    EXPECT_EQ(s.main().ad_appJisha->x, -3000);
    EXPECT_FALSE(s.main().ad_appJisha->adZengamen->webView->shown());
    EXPECT_EQ(s.main().ad_appJisha->adZengamen->StartFlg, 0);
}

TEST(AdScreens, WhileTheShareDialogShowsNoBannerTakesATouchInTheBands) {
    GameHarness::Setup setup = finishedTutorial();
    setup.screenHeight = 1136;
    setup.shareDialog = true;
    Served s(setup);
    ASSERT_NE(s.game, nullptr);
    Ad& footer = *s.main().ad_fotter;
    ASSERT_TRUE(s.settle([&] { return footer.compFlg == 1; }));
    ASSERT_TRUE(footer.webView->shown());
    ASSERT_EQ(footer.webView->viewport().y, 948) << "the strip reaches into the lower band";

    auto sheet =
        std::dynamic_pointer_cast<engine::ShareDialog>(s.h->platform.shareSheets->make("twitter"));
    sheet->setMessage("本日的利益6万円成功了！ - Velmora\n");
    ASSERT_TRUE(sheet->launch());
    s.h->step();
    s.h->shot("29-share-dialog-1136.png");
    // The lower band, the strip's part on the stage, the upper band.
    for (engine::Point p : {engine::Point{320, 1030}, engine::Point{320, 955},
                            engine::Point{320, -80}, engine::Point{20, 1040}})
        s.h->tap(p);
    // With bands of 88 the screen runs from -88 to 1048 in stage terms: 1030 and 1040 lie in the
    // lower band, 955 on the strip's part inside the stage (948 to 960) and -80 in the upper band.
    // None of these taps may open the browser.
    EXPECT_TRUE(s.h->browser->opened.empty());
    EXPECT_TRUE(sheet->shown()) << "a tap beside the buttons does not close it";

    engine::Rect cancel = sheet->cancelButton()->getBounds(nullptr);
    s.h->tap(engine::Point{cancel.x + cancel.w / 2, cancel.y + cancel.h / 2});
    EXPECT_FALSE(sheet->shown());
    // The same point as the first tap above, which shows that the open dialog was what kept that
    // tap from the banner.
    s.h->tap(engine::Point{320, 1030});
    EXPECT_EQ(s.h->browser->opened.size(), 1u) << "closed, the banner takes the tap again";
}
