// The idle interstitial against the local AppServer: its two slots' turns, its opening over
// the overlays and the banners, its close by any release, and the day and the title around it.
#include <gtest/gtest.h>

#include "src/ads/Appjisha.h"
#include "src/ads/InterAdMC.h"
#include "src/ads/Zengamen.h"
#include "src/common/Ad.h"
#include "src/frontdesk/FrontScene.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "src/shell/TitleScene.h"
#include "support/FrontFigures.h"
#include "support/desktop/NetworkHarness.h"
#include "tools/appserver/LocalAppServer.h"

using appserver::LocalAppServer;

namespace {

// Times are counted in frames at 30 per second, so a step of kMinute runs 1800 frames.
constexpr int kSecond = 30;  // frames
constexpr int kMinute = 60 * kSecond;

// A game wired to its own local server. The server is declared before the harness and so is
// destroyed after it, which keeps it answering until the game is gone. The replies are set before
// the harness is made, so that the game's first requests already meet them.
struct Served {
    LocalAppServer server;
    std::unique_ptr<GameHarness> h;
    explicit Served(const std::function<void(LocalAppServer&)>& before = {},
                    GameHarness::Setup setup = finishedTutorial()) {
        // By default the full-screen page fails, which keeps that overlay out of the way; a test
        // that wants it clears the status again.
        server.setStatus(LocalAppServer::kFullScreen, 404);
        if (before) before(server);
        h = networkHarness(server.hostPort(), setup);
    }
    Main& main() { return h->main(); }
    // The reference stays valid after the temporary pointer is gone because the game's main object
    // holds the clip.
    InterAdMC& inter() { return *std::dynamic_pointer_cast<InterAdMC>(main().interAdMC); }
    bool settle(const std::function<bool()>& cond) { return h->settle(cond); }
    // Counts the loads of the interstitial's own slots. They ask for the rectangle at full size,
    // without a width, whereas the reduced form of the same page carries width=450 and is left
    // out.
    size_t rectangleLoads() {
        size_t n = 0;
        for (const std::string& r : server.requestsTo(LocalAppServer::kRectangle))
            if (r.find("width=") == std::string::npos) ++n;
        return n;
    }
    // Loaded without an error. A slot that was never asked to load has ngFlg 99, and one whose
    // page failed has 1, so neither passes.
    bool good(const Ad& a) const { return a.compFlg == 1 && a.ngFlg == 0; }
    // The idle count runs out with the latch open.
    void idleOut() {
        main().checkOKFlg = 1;
        // Puts the count right at its limit, so a single frame sets off the opening without
        // stepping through the whole idle time.
        main().houchiCnter = main().AD_START_TIME;
        h->step(1);
    }
};

}  // namespace

TEST(Interstitial, TheSlotsTakeTurnsAndAnOpeningShowsTheNewerGoodPage) {
    Served s;
    ASSERT_TRUE(s.h->waitLoaded());
    InterAdMC& in = s.inter();
    ASSERT_TRUE(s.settle([&] { return s.good(*in.ad1); }));
    EXPECT_EQ(in.ad2->ngFlg, 99) << "the second slot waits for the refresh";
    const engine::Rect& v = in.ad1->webView->viewport();
    EXPECT_EQ(v.w, 600);
    EXPECT_EQ(v.h, 500);

    // Inside the first minute only ad1 can show.
    ASSERT_TRUE(in._start());
    EXPECT_EQ(in.ad, in.ad1.get());
    EXPECT_TRUE(in.ad1->webView->shown());
    in._stop();
    EXPECT_FALSE(in.ad1->webView->shown());

    // The first refresh loads ad2, which is then the newer.
    s.h->step(kMinute);
    // The frames make the refresh due, but the page comes over a real connection, so its arrival
    // is waited for separately.
    ASSERT_TRUE(s.settle([&] { return s.good(*in.ad2); }));
    EXPECT_GT(in.ad2->timeStamp, in.ad1->timeStamp);
    ASSERT_TRUE(in._start());
    EXPECT_EQ(in.ad, in.ad2.get());

    // The next refresh reloads ad1 (the older), then ad2 again in place while it shows.
    size_t before = s.rectangleLoads();
    s.h->step(kMinute);
    // Exactly one more load than before: a refresh reloads one slot, not both.
    ASSERT_TRUE(s.settle([&] { return s.rectangleLoads() == before + 1 && s.good(*in.ad1); }));
    EXPECT_GT(in.ad1->timeStamp, in.ad2->timeStamp);
    s.h->step(kMinute);
    ASSERT_TRUE(s.settle([&] { return s.rectangleLoads() == before + 2 && s.good(*in.ad2); }));
    EXPECT_EQ(in.dispFlg, 1) << "the clip stays up";
    EXPECT_TRUE(in.ad2->webView->shown());
}

TEST(Interstitial, BothGoodInTheSameSecondShowsAd2AndTheRefreshReloadsAd1) {
    Served s;
    ASSERT_TRUE(s.h->waitLoaded());
    InterAdMC& in = s.inter();
    ASSERT_TRUE(s.settle([&] { return s.good(*in.ad1); }));
    // Loads the second slot by hand at once, instead of waiting a minute for the refresh, to give
    // both slots the same time stamp.
    in.ad2->_reload();
    ASSERT_TRUE(s.settle([&] { return s.good(*in.ad2); }));
    // The tie is what this test is about, so it is checked before the choice between the slots.
    ASSERT_EQ(in.ad1->timeStamp, in.ad2->timeStamp);
    ASSERT_TRUE(in._start());
    EXPECT_EQ(in.ad, in.ad2.get());
    int64_t second = in.ad2->timeStamp;
    s.h->step(kMinute);
    // With equal stamps the opening takes ad2 and the refresh takes ad1, so the slot on show is
    // not the one reloaded. The unchanged stamp of ad2 confirms it.
    ASSERT_TRUE(s.settle([&] { return in.ad1->timeStamp > second; }));
    EXPECT_EQ(in.ad2->timeStamp, second);
}

TEST(Interstitial, AFailingFirstSlotIsReloadedEachMinuteAndNothingOpens) {
    Served s([](LocalAppServer& srv) { srv.setStatus(LocalAppServer::kRectangle, 500); });
    ASSERT_TRUE(s.h->waitLoaded());
    InterAdMC& in = s.inter();
    ASSERT_TRUE(s.settle([&] { return in.ad1->ngFlg == 1; }));
    // The load at startup counts too, so minute 1 expects 2 loads and minute 3 expects 4. The
    // failed slot is tried again each time, before the unloaded one gets a turn.
    for (size_t minute = 1; minute <= 3; ++minute) {
        s.h->step(kMinute);
        ASSERT_TRUE(s.settle([&] { return s.rectangleLoads() == minute + 1; }));
        EXPECT_EQ(in.ad2->ngFlg, 99) << "ad2 stays unloaded";
    }
    EXPECT_FALSE(in._start());
    EXPECT_EQ(in.dispFlg, 0);
    EXPECT_FALSE(in.visible);
}

TEST(Interstitial, TheRefreshRestsWhileTheAppIsAway) {
    Served s;
    ASSERT_TRUE(s.h->waitLoaded());
    ASSERT_TRUE(s.settle([&] { return s.good(*s.inter().ad1); }));
    size_t before = s.rectangleLoads();
    s.main().chudanFlg = 1;
    // One second more than a minute, so a refresh that did not rest would have come due.
    s.h->step(kMinute + kSecond);
    // The condition is never met, so this runs to its limit and gives a stray request time to
    // reach the server before the count is compared.
    s.h->settle([] { return false; }, 200);
    EXPECT_EQ(s.rectangleLoads(), before);
    s.main().chudanFlg = 0;
}

TEST(Interstitial, OpeningOverTheOverlaysClosesThemAndKeepsTheBannersHiddenTillItCloses) {
    for (bool ownApps : {false, true}) {
        SCOPED_TRACE(ownApps);
        // Lifts the 404 set by Served, since this test needs the full-screen overlay to load.
        Served s([](LocalAppServer& srv) { srv.clear(LocalAppServer::kFullScreen); });
        ASSERT_TRUE(s.h->waitLoaded());
        Main& m = s.main();
        InterAdMC& in = s.inter();
        ASSERT_TRUE(s.settle([&] { return s.good(*in.ad1) && m.ad_fotter->compFlg == 1; }));
        if (ownApps) {
            m.call_appJisha_start();
            ASSERT_TRUE(s.settle([&] { return m.ad_appJisha->stat == 2; }));
        } else {
            ASSERT_TRUE(s.settle([&] { return m.ad_zengamen->stat == 2; }));
            m.ad_zengamen->_start();
        }
        m.ad_fotter->_start();
        s.idleOut();
        ASSERT_EQ(in.dispFlg, 1);
        // Both overlays are checked in both rounds: the one that was opened must have closed, and
        // the other must not have started.
        EXPECT_EQ(m.ad_zengamen->adZengamen->StartFlg, 0);
        EXPECT_EQ(m.ad_appJisha->adZengamen->StartFlg, 0);
        EXPECT_FALSE(m.ad_fotter->webView->shown()) << "held back by the interstitial";

        // A release outside the page, with no press on the clip before it, closes it.
        s.h->release(engine::Point{320, 90});
        EXPECT_EQ(in.dispFlg, 0);
        EXPECT_FALSE(in.visible);
        // The ad pointer still names the slot that was shown after the clip has closed.
        EXPECT_FALSE(in.ad->webView->shown());
        EXPECT_TRUE(m.ad_fotter->webView->shown()) << "the banners go on";
    }
}

TEST(Interstitial, ItsCloseResumesOnlyADayItPaused) {
    for (bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore);
        Served s;
        GameScene* game = s.h->enterGame();
        ASSERT_NE(game, nullptr);
        FrontScene* front = openDay(*s.h, *game, kTwoOrders);
        ASSERT_NE(front, nullptr);
        InterAdMC& in = s.inter();
        // Without a good page the opening is refused and dispFlg stays 0, so the load has to
        // finish before the idle count runs out.
        ASSERT_TRUE(s.settle([&] { return s.good(*in.ad1); }));
        if (pausedBefore) front->_pause();  // as the counter, a phone topic or the menu do
        s.idleOut();
        ASSERT_EQ(in.dispFlg, 1);
        EXPECT_TRUE(front->isPause());
        s.h->shot("30a-interstitial-over-the-day.png");
        s.h->release(engine::Point{320, 90});
        ASSERT_EQ(in.dispFlg, 0);
        // With no earlier pause the day runs again after the close; with one it is still paused,
        // because the interstitial did not cause that pause.
        EXPECT_EQ(front->isPause(), pausedBefore) << "the day stands until its own resume";
        if (pausedBefore) {
            // Ends the pause the test made itself, showing that the day can still be resumed after
            // the interstitial.
            front->_moveStart();
            EXPECT_FALSE(front->isPause());
        }
    }
}

TEST(Interstitial, ALongAbsenceWhileItShowsClosesItAndReachesTheTitleAtFullSpeed) {
    Served s;
    ASSERT_NE(s.h->enterGame(), nullptr);
    InterAdMC& in = s.inter();
    ASSERT_TRUE(s.settle([&] { return s.good(*in.ad1); }));
    s.idleOut();
    ASSERT_EQ(in.dispFlg, 1);
    // The app goes away with the interstitial still up, so the return has to close it as well as
    // lead to the title.
    s.h->deactivate();
    s.h->away(900);
    s.h->activate();
    EXPECT_EQ(in.dispFlg, 0);
    EXPECT_FALSE(in.visible);
    EXPECT_EQ(s.h->stage->frameRate, s.main().DEFAULT_FPS);
    // The title scene existing is not enough: the wait also needs no scene left in loading, which
    // shows that the change has finished.
    EXPECT_TRUE(s.h->waitFor(
        [&] { return s.main().titleScene && s.main().sceneInLoading() == nullptr; }, 60));
}
