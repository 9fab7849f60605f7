// The ways the banners are held back (the own-app list, the full-screen ad, the interstitial,
// the app away) and what ends them: whichever way one ends, the footer and the icon show
// again, at the latest after one reload period.
#include <gtest/gtest.h>

#include "src/ads/Appjisha.h"
#include "src/ads/InterAdMC.h"
#include "src/ads/Zengamen.h"
#include "src/common/Ad.h"
#include "src/shell/Main.h"
#include "support/FrontFigures.h"
#include "support/desktop/NetworkHarness.h"
#include "tools/appserver/LocalAppServer.h"

using appserver::LocalAppServer;

namespace {

constexpr int kSecond = 30;  // frames

struct Served {
    LocalAppServer server;
    std::unique_ptr<GameHarness> h;
    // Without the full-screen ad its page has failed at start-up, so no title resumes the
    // banners.
    explicit Served(bool fullScreenAd = false) {
        if (!fullScreenAd) server.setStatus(LocalAppServer::kFullScreen, 404);
        h = networkHarness(server.hostPort(), finishedTutorial());
        if (!fullScreenAd) settle([&] { return main().ad_zengamen->stat == 9; });
    }
    Main& main() { return h->main(); }
    Ad& footer() { return *main().ad_fotter; }
    Ad& icon() { return *main().ad_icon80_1; }
    bool settle(const std::function<bool()>& cond) { return h->settle(cond); }

    // From the office into a day with both banners showing.
    FrontScene* dayWithBanners(GameScene& game) {
        FrontScene* front = openDay(*h, game, kTwoOrders);
        if (!front || !settle([&] { return footer().compFlg == 1 && icon().compFlg == 1; }))
            return nullptr;
        h->step();
        return footer().webView->shown() && icon().webView->shown() ? front : nullptr;
    }
    // Away long enough to go back to the title, and on it.
    bool longAbsence() {
        h->deactivate();
        h->away(901);
        h->activate();
        return h->waitFor([&] { return main().titleScene && !main().sceneInLoading(); }, 120);
    }
    // Whether the slot shows within the frames, the network answering each load as it comes
    // (as a headless run waits for it).
    bool showsWithin(Ad& ad, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (ad.webView->loading()) settle([&] { return !ad.webView->loading(); });
            if (ad.webView->shown()) return true;
            h->step();
        }
        return ad.webView->shown();
    }
    static std::string state(const Ad& a) {
        return "StartFlg " + std::to_string(a.StartFlg) + ", ngFlg " + std::to_string(a.ngFlg) +
               ", compFlg " + std::to_string(a.compFlg) + ", timerFlg " +
               std::to_string(a.timerFlg);
    }
    // Back into the game: the footer in the office, then the icon at the front desk, each
    // within its reload period.
    void bannersShowAgain() {
        GameScene* game = h->enterGame();
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(showsWithin(footer(), 40 * kSecond)) << state(footer());
        FrontScene* front = openDay(*h, *game, kTwoOrders);
        ASSERT_NE(front, nullptr);
        EXPECT_TRUE(showsWithin(icon(), 80 * kSecond)) << state(icon());
        EXPECT_TRUE(footer().webView->shown());
    }
};

}  // namespace

TEST(Suspension, TheOwnAppListLeftOpenOverALongAbsenceLetsTheBannersGo) {
    Served s;
    GameScene* game = s.h->enterGame();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(s.dayWithBanners(*game), nullptr);
    ASSERT_TRUE(s.h->tap("main.GameScene.frontScene.jisha_btn"));
    ASSERT_TRUE(s.settle([&] { return s.main().ad_appJisha->stat == 2; }));
    ASSERT_FALSE(s.footer().webView->shown());
    ASSERT_TRUE(s.longAbsence());
    s.bannersShowAgain();
}

TEST(Suspension, TheInterstitialShowingOverALongAbsenceLetsTheBannersGo) {
    Served s;
    GameScene* game = s.h->enterGame();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(s.dayWithBanners(*game), nullptr);
    auto inter = std::dynamic_pointer_cast<InterAdMC>(s.main().interAdMC);
    ASSERT_TRUE(s.settle([&] { return inter->ad1->compFlg == 1; }));
    s.main().checkOKFlg = 1;
    s.main().houchiCnter = s.main().AD_START_TIME;
    s.h->step();
    ASSERT_EQ(inter->dispFlg, 1);
    ASSERT_FALSE(s.footer().webView->shown());
    ASSERT_TRUE(s.longAbsence());
    s.bannersShowAgain();
}

TEST(Suspension, LeavingTheTitleUnderTheFullScreenAdLetsTheBannersGo) {
    Served s(true);
    ASSERT_TRUE(s.settle([&] { return s.main().ad_zengamen->adZengamen->compFlg == 1; }));
    ASSERT_TRUE(s.h->waitLoaded());
    ASSERT_EQ(s.main().ad_zengamen->stat, 2) << "shown over the title";
    // Into the game without its close button: the switch closes it without its callbacks.
    s.bannersShowAgain();
}
