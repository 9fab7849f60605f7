/*
 * Drives the ad slots through loading, showing, suspension, failure and retry, mostly against a
 * local AppServer and in places with no server or with replies given by hand. A slot is visible
 * once it has been started and its page has come good, unless the banners are suspended; a failure
 * hides it until a later load succeeds. The server's answers have to be arranged before the game
 * is made, because the footer sends its first request during start-up. After that the tests wait
 * on the slot's flags for network results and step frames for reload and retry delays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/desktop/SdlPictureDecoder.h"
#include "src/ads/InterAdMC.h"
#include "src/ads/Zengamen.h"
#include "src/common/Ad.h"
#include "src/common/AdTitle.h"
#include "src/shell/Main.h"
#include "support/GameHarness.h"
#include "support/desktop/NetworkHarness.h"
#include "tools/appserver/LocalAppServer.h"
#include "tools/appserver/Pictures.h"

using appserver::LocalAppServer;

namespace {

constexpr int kSecond = 30;  // frames

// Compared exactly, without a tolerance, so this suits only whole-number positions. It is also
// false for a hidden view, whatever its rectangle.
bool shownAt(const Ad& ad, double x, double y, double w, double h) {
    const engine::Rect& v = ad.webView->viewport();
    return ad.webView->shown() && v.x == x && v.y == y && v.w == w && v.h == h;
}

// The expected strings hold no decimals, which relies on these fields being integers:
// std::to_string would turn a floating-point 860 into "860.000000".
std::string rectOf(const Ad& ad) {
    return std::to_string(ad.adX) + "," + std::to_string(ad.adY) + "," + std::to_string(ad.adW) +
           "," + std::to_string(ad.adH);
}

// Both flags are needed: a slot still waiting for its first reply has ngFlg 0 as well, with
// compFlg 0.
bool good(const Ad& ad) {
    return ad.ngFlg == 0 && ad.compFlg == 1;
}

// The game against a local AppServer, on the title screen with the footer slot made. The
// full-screen ad's page is missing, so it never suspends the banners over the title.
struct Served {
    // Declared before h and so destroyed after it: the server is still there while the game shuts
    // down.
    LocalAppServer server;
    std::unique_ptr<GameHarness> h;
    // The before callback runs after the default 404 and before the game exists, so it can
    // override that status and still shape the answer to the very first footer request.
    explicit Served(const std::function<void(LocalAppServer&)>& before = {}, long timeoutMs = 4000,
                    engine::PictureDecoder::DecodeFunction decode = {}) {
        server.setStatus(LocalAppServer::kFullScreen, 404);
        if (before) before(server);
        h = networkHarness(server.hostPort(), {}, timeoutMs, std::move(decode));
    }
    Ad& footer() { return *h->main().ad_fotter; }
    bool settle(const std::function<bool()>& cond) { return h->settle(cond); }
};

}  // namespace

// The match is by substring and by case: "AnNotherWord" fails because it contains "Not", while
// "not found" and "notice" pass. An empty title fails too.
TEST(AdTitle, MissingPageTitlesFailAndOnlyThoseCaseMatters) {
    struct Case {
        const char* title;
        bool fails;
    } cases[] = {
        {"404 Not Found", true},
        {"Notice", true},
        {"ページが見つかりません", true},
        {"", true},
        {"Error 404", true},
        {"AnNotherWord", true},
        {"not found", false},
        {"底部横幅广告", false},
        {"notice", false},
    };
    for (const Case& c : cases) EXPECT_EQ(adTitleFails(c.title), c.fails) << c.title;
}

// The 640x960 layout is centred on the screen, and the strips move out by half of the extra size.
// At height 1136 the extra is 176, so the footer goes from 860 to 948 and the header sits at -88;
// at width 1280 both strips would start at -320. An odd extra loses its half: 1059 gives 860 + 49
// = 909. The header slot needs at least 100 extra units.
TEST(AdSlots, FooterAndHeaderStripsFollowThePhysicalScreen) {
    struct Case {
        int w, h;
        const char* footer;
        bool header;
        const char* headerRect;
    } cases[] = {
        {640, 960, "0,860,640,100", false, ""},
        {640, 1136, "0,948,640,100", true, "0,-88,640,100"},
        {1280, 960, "-320,860,1280,100", false, ""},
        {640, 1059, "0,909,640,100", false, ""},  // 99 units taller: no header slot
        {640, 1060, "0,910,640,100", true, "0,-50,640,100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        GameHarness::Setup s;
        s.screenWidth = c.w;
        s.screenHeight = c.h;
        GameHarness h(s);
        const Ad& f = *h.main().ad_fotter;
        EXPECT_EQ(rectOf(f), c.footer);
        EXPECT_EQ(f.reload_sec, 40);
        ASSERT_EQ(h.main().ad_header != nullptr, c.header);
        if (c.header) {
            const Ad& hd = *h.main().ad_header;
            EXPECT_EQ(rectOf(hd), c.headerRect);
        }
    }
}

// The number each slot hands the shell's notices when it shows, hides or fails.
TEST(AdSlots, EachSlotCarriesItsNumber) {
    GameHarness::Setup s;
    s.screenHeight = 1136;  // tall enough for the header slot
    GameHarness h(s);
    Main& m = h.main();
    auto inter = std::dynamic_pointer_cast<InterAdMC>(m.interAdMC);
    ASSERT_TRUE(m.ad_header && inter);
    struct Case {
        const char* slot;
        const Ad* ad;
        int number;
    } cases[] = {
        {"footer", m.ad_fotter.get(), 10},         {"header", m.ad_header.get(), 12},
        {"rectangle", m.ad_450_375.get(), 11},     {"icon", m.ad_icon80_1.get(), 1},
        {"interstitial 1", inter->ad1.get(), 999}, {"interstitial 2", inter->ad2.get(), 999}};
    // Both interstitial slots carry 999, so the number tells them from the banners but not from
    // each other.
    for (const Case& c : cases) EXPECT_EQ(c.ad->AdNo, c.number) << c.slot;
}

TEST(AdSlots, ASlotStartedDuringItsFirstLoadShowsWhenThePageComesGood) {
    Served s([](LocalAppServer& srv) { srv.hold(LocalAppServer::kFooter); });
    // Makes sure the request has reached the server and is being held, so the start below really
    // falls within the first load.
    ASSERT_TRUE(s.server.waitForWaiting(LocalAppServer::kFooter, 1));
    s.footer()._start();
    EXPECT_FALSE(s.footer().webView->shown());
    s.server.release(LocalAppServer::kFooter);
    ASSERT_TRUE(s.settle([&] { return good(s.footer()); }));
    EXPECT_TRUE(shownAt(s.footer(), 0, 860, 640, 100));
    EXPECT_TRUE(s.footer().webView->showsPicture());
    std::string asked = s.server.requestsTo(LocalAppServer::kFooter).at(0);
    EXPECT_NE(asked.find("app_id=84"), std::string::npos) << asked;
    EXPECT_NE(asked.find("xram="), std::string::npos) << asked;
}

// Loading goes on during a suspension; only the showing is put off. The flag is changed before the
// matching call both times: chudanFlg to 1 before ad_chudan_all, and to 0 before ad_active_all.
TEST(AdSlots, AGoodPageArrivingWhileSuspendedWaitsForTheResume) {
    Served s([](LocalAppServer& srv) { srv.hold(LocalAppServer::kFooter); });
    ASSERT_TRUE(s.server.waitForWaiting(LocalAppServer::kFooter, 1));
    // Lets the full-screen ad finish failing first, so that its outcome cannot fall into the
    // suspension set by hand below.
    ASSERT_TRUE(s.settle([&] { return s.h->main().ad_zengamen->stat == 9; }));
    s.footer()._start();
    s.h->main().chudanFlg = 1;
    s.h->main().ad_chudan_all();
    s.server.release(LocalAppServer::kFooter);
    ASSERT_TRUE(s.settle([&] { return good(s.footer()); }));
    EXPECT_FALSE(s.footer().webView->shown());
    s.h->main().chudanFlg = 0;
    s.h->main().ad_active_all();
    EXPECT_TRUE(shownAt(s.footer(), 0, 860, 640, 100));
}

TEST(AdSlots, ASlotStoppedLongerThanItsPeriodShowsItsOldPageAndReloadsWithinASecond) {
    Served s;
    ASSERT_TRUE(s.settle([&] { return good(s.footer()); }));
    s.footer()._start();
    s.footer()._stop();
    // 41 * 30 = 1230 frames, one second past the footer's reload_sec of 40. The reload is
    // therefore overdue when the slot starts again, and one further second is enough to see the
    // second request.
    s.h->step(41 * kSecond);
    EXPECT_EQ(s.server.requestsTo(LocalAppServer::kFooter).size(), 1u) << "a stopped slot waits";
    s.footer()._start();
    EXPECT_TRUE(s.footer().webView->shown()) << "the old page at once";
    s.h->step(kSecond);
    EXPECT_TRUE(s.server.waitForRequests(LocalAppServer::kFooter, 2));
    EXPECT_TRUE(s.footer().webView->shown()) << "visible while its next page loads";
}

// An empty title would fail a slot's own page, but a load inside a page that is already good
// survives it. "Not here" contains "Not" and fails the slot even then.
TEST(AdSlots, LoadsInsideAGoodPageKeepItUnlessTheirTitleFails) {
    Served s;
    ASSERT_TRUE(s.settle([&] { return good(s.footer()); }));
    s.footer()._start();
    s.server.setTitle("/landing/footer", "");
    s.footer().webView->load(s.server.url("/landing/footer"));
    // Waits for the load to end rather than for good(), which is still true from the first page
    // and would let the test pass before the new title was seen.
    ASSERT_TRUE(s.settle([&] { return !s.footer().webView->loading(); }));
    EXPECT_TRUE(good(s.footer()));
    EXPECT_TRUE(s.footer().webView->shown());

    s.server.setTitle("/landing/footer", "Not here");
    s.footer().webView->load(s.server.url("/landing/footer"));
    ASSERT_TRUE(s.settle([&] { return s.footer().ngFlg == 1; }));
    EXPECT_FALSE(s.footer().webView->shown());
}

TEST(AdSlots, ATapOnAGoodPageOpensTheBrowserAndDuringAReloadNavigatesInTheView) {
    Served s;
    ASSERT_TRUE(s.settle([&] { return good(s.footer()); }));
    s.footer()._start();
    std::string landing = s.server.url("/landing/footer");
    // The footer covers x 0 to 640 and y 860 to 960, so this point lies in its middle.
    s.h->tap(engine::Point{320, 900});
    ASSERT_EQ(s.h->browser->opened, std::vector<std::string>{landing});
    EXPECT_EQ(s.footer().webView->location(), s.footer().adUrl_ram) << "navigation cancelled";

    // With the reply held, the reload is still under way when the second tap comes. The browser's
    // list then stays at the one address from the first tap.
    s.server.hold(LocalAppServer::kFooter);
    s.footer()._reload();
    s.h->tap(engine::Point{320, 900});
    EXPECT_EQ(s.h->browser->opened.size(), 1u);
    EXPECT_EQ(s.footer().webView->location(), landing) << "followed inside the view";
    s.server.release(LocalAppServer::kFooter);
}

TEST(AdSlots, LinksOfAGoodPageReachTheBrowserResolvedAsHttpAndOnlyThose) {
    struct Case {
        const char* href;
        const char* opened;  // "HOST" stands for the server; empty: nothing opens
    } cases[] = {
        {"/landing", "http://HOST/landing"},
        {"//h/landing", "http://h/landing"},
        {"landing", "http://HOST/ad/tobrel/landing"},
        {"https://h/x", "https://h/x"},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"ftp://127.0.0.1/x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href);
        // Each case needs its own game, because the footer fetches its page, and with it the link,
        // at start-up.
        Served s([&](LocalAppServer& srv) {
            srv.setBody(LocalAppServer::kFooter,
                        std::string("<title>ad</title><a href=\"") + c.href + "\">go</a>");
        });
        ASSERT_TRUE(s.settle([&] { return good(s.footer()); }));
        s.footer()._start();
        s.h->tap(engine::Point{320, 900});
        std::string want = c.opened;
        // The server's address is known only at run time, so it is filled in here. An empty
        // expectation becomes an empty list below, not a list holding one empty string.
        if (auto at = want.find("HOST"); at != std::string::npos)
            want.replace(at, 4, s.server.hostPort());
        EXPECT_EQ(s.h->browser->opened,
                  want.empty() ? std::vector<std::string>{} : std::vector<std::string>{want});
        EXPECT_EQ(s.footer().webView->location(), s.footer().adUrl_ram) << "the view stays";
    }
}

TEST(AdSlots, HostilePicturesFromTheServerAreErrorsOfTheirLoadAndNeverDecoded) {
    for (const auto& hostile : appserver::hostilePictures()) {
        SCOPED_TRACE(hostile.name);
        // Atomic because decoding is expected on other threads while the test reads the results
        // here. These and the decode function are declared before the game and so outlive it,
        // which the captures by reference need.
        std::atomic<int> onMainThread{0};
        std::atomic<uint64_t> largest{0};
        const auto mainId = std::this_thread::get_id();
        auto decode = [&](std::string_view b, const engine::PictureHeader& header) {
            if (std::this_thread::get_id() == mainId) ++onMainThread;
            // Keeps the largest size in pixels that reached the decoder. A picture within
            // kMaxPicturePixels may still get here and fail in decoding; a larger one must be
            // turned away by its header.
            largest = std::max<uint64_t>(largest, header.width * header.height);
            return engine::decodeWithSdl(b, header);
        };
        Served s(
            [&](LocalAppServer& srv) {
                srv.setPicture(LocalAppServer::kFooter, hostile.bytes, hostile.contentType);
            },
            4000, decode);
        s.footer()._start();
        ASSERT_TRUE(s.settle([&] { return s.footer().ngFlg == 1; }));
        EXPECT_EQ(s.footer().compFlg, 0);
        EXPECT_FALSE(s.footer().webView->shown());
        // Shows that the picture was really fetched, so the failure did not come earlier, from the
        // page itself.
        EXPECT_TRUE(
            s.server.waitForRequests("/served-pictures" + std::string(LocalAppServer::kFooter), 1));
        EXPECT_EQ(onMainThread, 0);
        EXPECT_LE(largest, uint64_t{engine::WebView::kMaxPicturePixels});
        // And a failed slot retries 10 s later, as after any error.
        s.h->step(10 * kSecond + 1);
        EXPECT_TRUE(s.server.waitForRequests(LocalAppServer::kFooter, 2));
    }
}

// The reload leaves two requests open. The older is answered first, with a title that would fail
// the slot if it were judged; both flags staying 0 shows that the slot still waits for the newer
// one.
TEST(AdSlots, AReplyToAnOlderLoadNeverJudgesTheSlot) {
    GameHarness::Setup setup;
    setup.domain = "127.0.0.1:9";  // answered by hand
    GameHarness h(setup);
    Ad& f = *h.main().ad_fotter;
    // Collected anew on each call, as the list grows with the reload. Index 0 is the first load
    // and index 1 the reload; the address filter leaves out the other slots' requests.
    auto footerRequests = [&] {
        std::vector<engine::HttpClient::RequestId> ids;
        for (const auto& r : h.http->requests())
            if (r.url.find("tobrel_fotter") != std::string::npos) ids.push_back(r.id);
        return ids;
    };
    ASSERT_EQ(footerRequests().size(), 1u);
    f._start();
    f._reload();
    ASSERT_EQ(footerRequests().size(), 2u);
    h.http->respond(footerRequests()[0], "<title>404 Not Found</title>");
    h.step();
    EXPECT_EQ(f.ngFlg, 0);
    EXPECT_EQ(f.compFlg, 0);
    h.http->respond(footerRequests()[1], "<title>ad</title>");
    h.step();
    EXPECT_TRUE(good(f));
    EXPECT_TRUE(f.webView->shown());
}

TEST(AdSlots, AReplyThatNeverComesBecomesAFailureAndARetryTenSecondsLater) {
    // A timeout of 300 ms instead of the usual 4000 makes the unanswered request fail soon.
    Served s([](LocalAppServer& srv) { srv.neverAnswer(LocalAppServer::kFooter); }, 300);
    s.footer()._start();
    ASSERT_TRUE(s.settle([&] { return s.footer().ngFlg == 1; }));
    EXPECT_FALSE(s.footer().webView->shown());
    s.h->step(9 * kSecond);
    EXPECT_EQ(s.server.requestsTo(LocalAppServer::kFooter).size(), 1u);
    s.server.release(LocalAppServer::kFooter);
    // Together with the 270 frames above this makes 301, one past the ten seconds. The server is
    // released before that, so the retry gets an answer.
    s.h->step(kSecond + 1);
    ASSERT_TRUE(s.server.waitForRequests(LocalAppServer::kFooter, 2));
    ASSERT_TRUE(s.settle([&] { return good(s.footer()); }));
    EXPECT_TRUE(s.footer().webView->shown());
}
