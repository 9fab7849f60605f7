/*
 * Checks the HTTP client used in tests, which sends nothing: it records the addresses asked for,
 * and the test supplies the answers by request id. Answers still pass through the TaskQueue, so
 * callbacks run only from runPending().
 */
#include "engine/platform/RecordingHttpClient.h"

#include <gtest/gtest.h>

using engine::RecordingHttpClient;
using engine::TaskQueue;

TEST(RecordingHttpClient, RecordsRequestsAndDeliversTheTestsAnswersThroughTheQueue) {
    TaskQueue queue;
    RecordingHttpClient http(queue);
    std::vector<std::string> log;
    auto a = http.get(
        "httpad://ads.test/page?x=1", [&](const std::string& b) { log.push_back("a:" + b); },
        [&] { log.push_back("a failed"); });
    auto b = http.get(
        "http://ads.test/install", [&](const std::string& body) { log.push_back("b:" + body); },
        [&] { log.push_back("b failed"); });
    http.get("", nullptr, [&] { log.push_back("empty failed"); });

    // The httpad address is recorded as http, and the empty one is not recorded.
    EXPECT_EQ(http.urls(),
              (std::vector<std::string>{"http://ads.test/page?x=1", "http://ads.test/install"}));
    http.respond(a, "<title>ok</title>");
    http.fail(b);
    EXPECT_TRUE(log.empty());
    queue.runPending();
    // The empty address posts its failure inside get(), so it comes before the two answers given
    // later.
    EXPECT_EQ(log, (std::vector<std::string>{"empty failed", "a:<title>ok</title>", "b failed"}));
    http.respond(a, "again");  // already answered: nobody is called twice
    queue.runPending();
    EXPECT_EQ(log.size(), 3u);
}
