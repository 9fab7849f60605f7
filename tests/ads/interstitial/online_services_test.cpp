// The install report at the title and the share-movie address on the way to the game, against
// the local AppServer (or none listening).
#include <gtest/gtest.h>

#include "src/ads/MyMovie.h"
#include "src/common/SharePoster.h"
#include "src/services/SaveData.h"
#include "src/shell/Main.h"
#include "support/FrontFigures.h"
#include "support/desktop/NetworkHarness.h"
#include "tools/appserver/LocalAppServer.h"

using appserver::LocalAppServer;

namespace {

constexpr const char* kInstall = LocalAppServer::kInstall;
constexpr const char* kMovie = LocalAppServer::kMovie;

// Nothing listens on port 1: every request is refused at once.
constexpr const char* kDown = "127.0.0.1:1";

struct Game {
    std::unique_ptr<GameHarness> h;
    explicit Game(const std::string& hostPort) {
        h = networkHarness(hostPort, finishedTutorial());
        EXPECT_TRUE(h->waitLoaded());
    }
    Main& main() { return h->main(); }
    // The written-out save; install() reads the live one, and the two can differ until a flush.
    engine::ValueRecord& stored() { return h->memoryStore->stored["tobrel"]; }
    int install() { return SaveData::readInt(*main().so, "install"); }
    void title() {
        main().toTitle();
        EXPECT_TRUE(h->waitLoaded());
    }
    // Lets the replies come without moving the game on.
    void settleReplies() {
        // The condition never holds, so this waits out its full 300 ms; the result is dropped
        // because running out of time is the aim.
        h->settle([] { return false; }, 300);
    }
};

}  // namespace

// The first game fails at the start and again at the second title, which must leave no key in the
// store, not even a 0. The second game reaches a server and the value turns to 1.
TEST(InstallReport, ServerDownLeavesItUnsetAndAGoodReplySetsItOnceForGood) {
    {
        Game r(kDown);
        r.settleReplies();
        r.title();
        r.settleReplies();
        EXPECT_EQ(r.install(), 0);
        EXPECT_FALSE(r.stored().count("install"));
    }
    LocalAppServer server;
    Game r(server.hostPort());
    // Waits on the saved value, not on the request: the server sees the request before the game
    // has handled the reply.
    ASSERT_TRUE(r.h->settle([&] { return r.install() == 1; }));
    EXPECT_EQ(r.stored()["install"].toInt(), 1) << "flushed at once";
    auto sent = server.requestsTo(kInstall);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("os=2"), std::string::npos) << sent[0];

    r.title();
    r.settleReplies();
    EXPECT_EQ(server.requestsTo(kInstall).size(), 1u) << "never again once it went through";
}

TEST(InstallReport, AnErrorReplyLeavesItUnset) {
    LocalAppServer server;
    server.setStatus(kInstall, 500);
    Game r(server.hostPort());
    ASSERT_TRUE(server.waitForRequests(kInstall, 1));
    // The request count alone would let the check run before the 500 has been handled, and install
    // would be 0 for the wrong reason.
    r.settleReplies();
    EXPECT_EQ(r.install(), 0);
    r.title();
    EXPECT_TRUE(server.waitForRequests(kInstall, 2)) << "sent again at the next title";
}

TEST(MovieAddress, OnlyOneGoodAddressIsKeptAndABadReplyIsAskedAgainAtTheNextSwitch) {
    // The long address is 14 + 2040 = 2054 characters and otherwise well formed, so its length
    // alone is what refuses it.
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::string kept;  // "" when refused
    } cases[] = {
        {"empty body", 200, "", ""},
        {"server error", 500, "http://x.test/m.mp4", ""},
        {"two lines", 200, "http://x.test/a.mp4\nhttp://x.test/b.mp4", ""},
        {"script", 200, "javascript:x", ""},
        {"too long", 200, "http://x.test/" + std::string(2040, 'a'), ""},
        {"good, with white space", 200, "  https://x.test/m.mp4\r\n", "https://x.test/m.mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAppServer server;
        server.setBody(kMovie, c.body, "text/plain");
        // The server error case carries a well-formed address, so only the status can be what
        // refuses it.
        if (c.status != 200) server.setStatus(kMovie, c.status);
        Game r(server.hostPort());
        EXPECT_TRUE(server.requestsTo(kMovie).empty()) << "not on the title";
        ASSERT_NE(r.h->enterGame(), nullptr);
        ASSERT_TRUE(server.waitForRequests(kMovie, 1));
        r.settleReplies();
        EXPECT_EQ(r.main().movieUrl(), c.kept);
        r.title();
        ASSERT_NE(r.h->enterGame(), nullptr);
        r.settleReplies();
        // A refused reply leaves movieUrl empty and the second entry asks again, 1 + 1 = 2; a kept
        // address outlasts the return to the title, so the count stays 1.
        EXPECT_EQ(server.requestsTo(kMovie).size(), c.kept.empty() ? 2u : 1u);
    }
}

TEST(MovieAddress, TheLocalServerGivesItsOwnMovie) {
    LocalAppServer server;
    Game r(server.hostPort());
    ASSERT_NE(r.h->enterGame(), nullptr);
    ASSERT_TRUE(r.h->settle([&] { return !r.main().movieUrl().empty(); }));
    // No body is set in this test, so the address is the server's own default, built on its host
    // and port.
    EXPECT_EQ(r.main().movieUrl(), "http://" + server.hostPort() + "/movie/tobrel.mp4");
    // Share posts attach the address the game holds.
    EXPECT_EQ(r.main().services().shareLinks->movieUrl(), r.main().movieUrl());
}
