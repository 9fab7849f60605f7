/*
 * Runs the curl client against a small server on the loopback interface and checks when, where and
 * how often its callbacks run. The transfer goes on in the background, and its result waits in a
 * TaskQueue until the test thread runs that queue, as a frame would. Most tests start requests
 * with an Outcome to collect the answer, then pump the queue until the Outcome is settled. The
 * others cover addresses refused before any transfer, cancelled requests and a client destroyed
 * with an answer still waiting.
 */
#include "engine/desktop/CurlHttpClient.h"
#include "support/LogCapture.h"
#include "tools/appserver/LoopbackServer.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using engine::CurlHttpClient;
using engine::HttpClient;
using engine::TaskQueue;

namespace {

using Clock = std::chrono::steady_clock;

CurlHttpClient::Options quick() {
    // Both limits are shorter than the eight seconds of pumpUntil, so a request that hangs ends in
    // its failure callback before the pump gives up.
    CurlHttpClient::Options o;
    o.connectTimeoutMs = 2000;
    o.totalTimeoutMs = 4000;
    return o;
}

using appserver::LoopbackServer;

// Runs the main thread's queue, as frames would, until done() or the time runs out.
bool pumpUntil(TaskQueue& q, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(8000)) {
    auto end = Clock::now() + limit;
    // The condition is tested before the clock, so a result delivered by the last run of the queue
    // still counts.
    while (!done()) {
        if (Clock::now() > end) return false;
        q.runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Collects the result of one request. The callbacks hold a pointer to this object, so it must stay
// in place and outlive any request or queued task that can still call them. It counts calls rather
// than setting flags, so a second delivery would show.
struct Outcome {
    int done = 0, failed = 0;
    std::string body;
    std::thread::id thread;
    HttpClient::OnDone onDone() {
        return [this](const std::string& b) {
            ++done;
            body = b;
            thread = std::this_thread::get_id();
        };
    }
    HttpClient::OnFail onFail() {
        return [this] {
            ++failed;
            thread = std::this_thread::get_id();
        };
    }
    bool settled() const { return done + failed > 0; }
};

bool curlIsOpen() {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // load it. The handle does add a reference, which dlclose gives back.
    void* handle = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

}  // namespace

TEST(CurlHttpClient, ReplyArrivesOnTheMainThreadOnlyWhenTheQueueRuns) {
    // The server's thread writes this and the test thread polls it, so it is atomic. The plain
    // string query is written before the increment and read after the new count was seen, which
    // keeps that access ordered too.
    std::atomic<int> hits{0};
    std::string query;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/api_v1/get_movie_urlstall.php",
              [&](const httplib::Request& req, httplib::Response& res) {
                  query = req.get_param_value("ram") + "/" + req.get_param_value("app_id");
                  ++hits;
                  res.set_content("http://example.invalid/movie.mp4", "text/plain");
              });
    });
    TaskQueue queue;
    CurlHttpClient http(queue, quick());
    Outcome out;
    http.get(server.url("/api_v1/get_movie_urlstall.php?ram=5&app_id=84"), out.onDone(),
             out.onFail());
    // A request counts as pending from get() until its callback has run, and the count is back at
    // 0 at the end of the test.
    EXPECT_EQ(http.pending(), 1u);

    // The server answers, but nothing is delivered until the main thread runs its queue.
    auto end = Clock::now() + std::chrono::seconds(8);
    // Waits without running the queue, until the server was asked and the reply has been queued.
    // Pumping here would deliver the reply and spoil the check below.
    while ((hits == 0 || queue.empty()) && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(hits, 1);
    EXPECT_FALSE(out.settled());

    ASSERT_TRUE(pumpUntil(queue, [&] { return out.settled(); }));
    EXPECT_EQ(out.done, 1);
    EXPECT_EQ(out.failed, 0);
    EXPECT_EQ(out.body, "http://example.invalid/movie.mp4");
    EXPECT_EQ(out.thread, std::this_thread::get_id());
    EXPECT_EQ(query, "5/84");
    EXPECT_EQ(http.pending(), 0u);
}

TEST(CurlHttpClient, AdSchemeIsFetchedOverHttpAndErrorStatusesFail) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/page", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<title>ok</title>", "text/html");
        });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        s.Get("/moved",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/page"); });
    });
    TaskQueue queue;
    CurlHttpClient http(queue, quick());
    Outcome ad, broken, moved;
    std::string adUrl = server.url("/page");
    // Swaps the four letters of http for httpad and leaves the rest, so the same server is asked
    // under the other scheme.
    adUrl.replace(0, 4, "httpad");
    http.get(adUrl, ad.onDone(), ad.onFail());
    http.get(server.url("/broken"), broken.onDone(), broken.onFail());
    http.get(server.url("/moved"), moved.onDone(), moved.onFail());
    ASSERT_TRUE(
        pumpUntil(queue, [&] { return ad.settled() && broken.settled() && moved.settled(); }));
    EXPECT_EQ(ad.body, "<title>ok</title>");
    // The 500 reply does have a body, but the status alone makes it a failure.
    EXPECT_EQ(broken.failed, 1);
    // The redirect is followed, so the caller gets the body of /page.
    EXPECT_EQ(moved.body, "<title>ok</title>");
}

TEST(CurlHttpClient, RefusedConnectionIsASilentFailure) {
    TaskQueue queue;
    CurlHttpClient http(queue, quick());
    Outcome out;
    LogCapture logged;
    http.get(
        "http://127.0.0.1:" + std::to_string(appserver::closedLoopbackPort()) + "/install/x.php",
        out.onDone(), out.onFail());
    bool settled = pumpUntil(queue, [&] { return out.settled(); });
    // The log is taken after pumping, so messages written during the transfer would be caught as
    // well as those from get().
    EXPECT_EQ(logged.take(), "");
    ASSERT_TRUE(settled);
    EXPECT_EQ(out.failed, 1);
    EXPECT_EQ(out.done, 0);
}

TEST(CurlHttpClient, NoAddressOrAForbiddenSchemeFailsOnTheNextRunWithoutNetwork) {
    // Has to be read before the requests below, to tell a library loaded by them from one that was
    // there already.
    bool curlWasOpen = curlIsOpen();
    TaskQueue queue;
    CurlHttpClient http(queue, quick());
    struct Case {
        const char* url;
        bool quiet;
    } cases[] = {
        {"", true},  // no server setting: the caller has no address
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/x", false},
        {"http:///path", false},
        {"http://127.0.0.1/a b", false},
        {"gopher://127.0.0.1", false},
    };
    for (const Case& c : cases) {
        Outcome out;
        LogCapture logged;
        http.get(c.url, out.onDone(), out.onFail());
        std::string err = logged.take();
        // The empty address fails without a word, while the refused ones leave a message in the
        // log.
        EXPECT_EQ(err.empty(), c.quiet) << c.url << ": " << err;
        EXPECT_FALSE(out.settled()) << "delivered inside get(): " << c.url;
        // Each case empties the queue before the next one begins, so exactly one task is waiting
        // here.
        EXPECT_EQ(queue.runPending(), 1u) << c.url;  // already waiting: no network round trip
        EXPECT_EQ(out.failed, 1) << c.url;
    }
    // None of them reached a transfer, so a game without a server never maps libcurl. Under
    // ctest each test has a process of its own; run together, an earlier test opened it.
    if (!curlWasOpen) {
        EXPECT_FALSE(curlIsOpen());
    }
}

TEST(CurlHttpClient, CancelledRequestsAndRequestsOfADeadClientCallNobody) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/x", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("x", "text/plain");
        });
    });
    TaskQueue queue;
    // Declared outside the inner block, because the queue runs once more after the client is gone
    // and the callbacks point at these objects.
    Outcome cancelled, kept, late;
    {
        CurlHttpClient http(queue, quick());
        auto id = http.get(server.url("/x"), cancelled.onDone(), cancelled.onFail());
        http.get(server.url("/x"), kept.onDone(), kept.onFail());
        http.cancel(id);
        // Kept has to settle for the test to go on, which shows that cancelling one request leaves
        // the other alone.
        ASSERT_TRUE(pumpUntil(queue, [&] { return kept.settled(); }));
        EXPECT_FALSE(cancelled.settled());

        http.get("", late.onDone(), late.onFail());  // posted, then the client goes away
    }
    // The failure for late was posted to a queue that outlives the client. Running it now must
    // neither touch the destroyed client nor call back.
    queue.runPending();
    EXPECT_FALSE(cancelled.settled());
    EXPECT_FALSE(late.settled());
}

TEST(CurlHttpClient, SlowServerRunsIntoTheTotalTimeout) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
    });
    TaskQueue queue;
    CurlHttpClient::Options o = quick();
    // The limit of 300 ms is far below the server's delay of 1500 ms. Failing in under 1400 ms
    // shows that the client gave up by itself and did not wait for the reply.
    o.totalTimeoutMs = 300;
    CurlHttpClient http(queue, o);
    Outcome out;
    auto start = Clock::now();
    http.get(server.url("/slow"), out.onDone(), out.onFail());
    ASSERT_TRUE(pumpUntil(queue, [&] { return out.settled(); }));
    EXPECT_EQ(out.failed, 1);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1400));
}
