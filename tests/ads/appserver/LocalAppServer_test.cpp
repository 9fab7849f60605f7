/*
 * Exercises the local ad server over real HTTP connections on its own port. Each test starts a
 * fresh server, so changed replies and recorded requests do not carry over to the next one. The
 * checks read the replies as the caller gets them, through WebPage, pngSize or the raw body, and
 * compare the server's own record of what was asked. Replies that are held back need a second
 * thread, since a request blocks its caller until it is answered.
 */
#include "tools/appserver/LocalAppServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/display/PictureSize.h"
#include "engine/web/WebPage.h"
#include "src/ads/AppServer.h"

using appserver::LocalAppServer;

TEST(LocalAppServer, EveryViewPageHasATitleAPictureOfItsSizeAndALink) {
    LocalAppServer server;
    httplib::Client client("127.0.0.1", server.port());
    struct Case {
        std::string pathAndQuery;
        // The size the picture must have, taken from the query or from the page's default. The
        // rectangle is 600 by 500 and keeps its shape when a width is given: 450 * 500 / 600 =
        // 375.
        double w, h;
    } cases[] = {
        {std::string(LocalAppServer::kFooter) + "?app_id=84&v_no=1.0.0&xram=3", 640, 100},
        {std::string(LocalAppServer::kHeader) + "?app_id=84", 640, 100},
        {std::string(LocalAppServer::kRectangle) + "?app_id=84&width=450", 450, 375},
        {std::string(LocalAppServer::kRectangle) + "?app_id=84", 600, 500},
        {std::string(LocalAppServer::kIcon) + "?app_id=84&width=80", 80, 80},
        {std::string(LocalAppServer::kFullScreen) + "?app_id=84", 480, 400},
        {std::string(LocalAppServer::kOwnApps) + "?app_id=84&width=620&height=840", 620, 840},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pathAndQuery);
        auto page = client.Get(c.pathAndQuery.c_str());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        engine::WebPage p = engine::WebPage::read(page->body);
        EXPECT_FALSE(p.title.empty());
        // rfind with position 0 tests for a prefix: the link must lead back to this server and its
        // port.
        EXPECT_EQ(p.link.rfind("http://127.0.0.1:" + std::to_string(server.port()) + "/", 0), 0u)
            << p.link;
        auto pic = client.Get(p.picture.c_str());
        ASSERT_TRUE(pic);
        auto size = engine::pngSize(pic->body);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, c.w);
        EXPECT_EQ(size->height, c.h);
    }
    // Requests are counted by path whatever their query, so the two rectangle rows give 2 and the
    // picture fetches add nothing. The full record keeps the query, as the first entry shows.
    EXPECT_EQ(server.requestsTo(LocalAppServer::kRectangle).size(), 2u);
    EXPECT_EQ(server.requests().front(), cases[0].pathAndQuery);
}

TEST(LocalAppServer, RepliesCanBeChangedHeldAndReleased) {
    LocalAppServer server;
    httplib::Client client("127.0.0.1", server.port());
    server.setStatus(LocalAppServer::kFooter, 404);
    EXPECT_EQ(client.Get(LocalAppServer::kFooter)->status, 404);
    server.clear(LocalAppServer::kFooter);
    server.setTitle(LocalAppServer::kFooter, "Not here");
    EXPECT_EQ(engine::WebPage::read(client.Get(LocalAppServer::kFooter)->body).title, "Not here");
    server.setBody(LocalAppServer::kIcon, "<title>own</title>");
    EXPECT_EQ(client.Get(LocalAppServer::kIcon)->body, "<title>own</title>");

    server.hold(LocalAppServer::kFooter);
    std::string heldBody;
    // Get blocks while the reply is held, so it runs on its own thread with its own client.
    std::thread asker([&] {
        httplib::Client c("127.0.0.1", server.port());
        if (auto r = c.Get(LocalAppServer::kFooter)) heldBody = r->body;
    });
    // The request must have arrived before the title changes; otherwise the late title would prove
    // nothing about when a held reply is put together.
    ASSERT_TRUE(server.waitForWaiting(LocalAppServer::kFooter, 1));
    EXPECT_EQ(server.waiting(LocalAppServer::kFooter), 1);
    server.setTitle(LocalAppServer::kFooter, "late");  // read when it answers
    server.release(LocalAppServer::kFooter);
    // heldBody is written by the other thread, so it may be read only after the join.
    asker.join();
    EXPECT_EQ(engine::WebPage::read(heldBody).title, "late");

    // A reply that never comes is let go when the server stops.
    auto never = std::make_unique<LocalAppServer>();
    never->neverAnswer(LocalAppServer::kIcon);
    // The port is copied because the server is destroyed while this thread is still running.
    std::thread waiter([port = never->port()] {
        httplib::Client c("127.0.0.1", port);
        c.Get(LocalAppServer::kIcon);
    });
    ASSERT_TRUE(never->waitForWaiting(LocalAppServer::kIcon, 1));
    // Destroys the server with a request still pending. The reply has to be let go here for Get to
    // return and the join to finish.
    never.reset();
    waiter.join();
}

TEST(LocalAppServer, TheBrowserPagesAnswerAndTheTweetPageShowsItsDecodedMessageAsText) {
    LocalAppServer server;
    httplib::Client client("127.0.0.1", server.port());
    for (const char* path : {LocalAppServer::kReview, LocalAppServer::kDownload}) {
        SCOPED_TRACE(path);
        auto page = client.Get((std::string(path) + "?app_id=84").c_str());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_FALSE(engine::WebPage::read(page->body).title.empty());
    }
    // "第5天 <b>&" as the game's percent-encoding writes it.
    std::string msg = AppServer::percentEncode("第5天 <b>&");
    auto tw = client.Get(
        (std::string(LocalAppServer::kTweet) + "?app_id=84&tw_ins=1&in_msg=" + msg).c_str());
    ASSERT_TRUE(tw);
    EXPECT_EQ(tw->status, 200);
    // The ampersand travels as %26 and so stays inside in_msg; sent bare, it would end the
    // parameter after "<b>". The server records the decoded text, while the page must show it
    // escaped.
    ASSERT_EQ(server.tweets().size(), 1u);
    EXPECT_EQ(server.tweets()[0], "第5天 <b>&");
    EXPECT_NE(tw->body.find("第5天 &lt;b&gt;&amp;"), std::string::npos) << tw->body;
    EXPECT_EQ(tw->body.find("<b>"), std::string::npos) << "never as markup";

    // The same controls as every page.
    server.setStatus(LocalAppServer::kReview, 500);
    auto failed = client.Get(LocalAppServer::kReview);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 500);
}

TEST(LocalAppServer, TheMovieAddressIsOnePlainLineAndTheInstallReportIsAnswered) {
    LocalAppServer server;
    httplib::Client client("127.0.0.1", server.port());
    auto movie = client.Get((std::string(LocalAppServer::kMovie) + "?ram=5&app_id=84").c_str());
    ASSERT_TRUE(movie);
    // The whole body is compared, so markup or a trailing line break around the address would
    // fail.
    EXPECT_EQ(movie->body, "http://" + server.hostPort() + "/movie/tobrel.mp4");
    auto install = client.Get((std::string(LocalAppServer::kInstall) + "?ram=5&os=2").c_str());
    ASSERT_TRUE(install);
    EXPECT_EQ(install->status, 200);
}
