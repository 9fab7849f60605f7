/*
 * Checks that a log statement arrives at the current sink as one whole message with its level.
 * There is a single sink for the process, which LogCapture replaces for its lifetime and setSink
 * swaps by hand, so a test has to put the earlier one back.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"
#include "support/LogCapture.h"

namespace log = engine::log;

TEST(Log, LinesReachTheSinkWholeWithTheirLevel) {
    LogCapture logged;
    log::error() << "could not save record \""
                 << "tobrel"
                 << "\" (flushes disabled)";
    log::warning() << "Tables: row " << 7 << " is outside master table '"
                   << "shop"
                   << "'";
    log::info() << "started";
    auto e = logged.entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].level, log::Level::Error);
    EXPECT_EQ(e[0].message, "could not save record \"tobrel\" (flushes disabled)");
    EXPECT_EQ(e[1].level, log::Level::Warning);
    EXPECT_EQ(e[1].message, "Tables: row 7 is outside master table 'shop'");
    EXPECT_EQ(e[2].level, log::Level::Info);
    EXPECT_STREQ(log::levelName(e[0].level), "error");
    // take() joins the messages without their levels and empties the capture; e is a separate copy
    // and stays usable.
    EXPECT_EQ(logged.take(), e[0].message + "\n" + e[1].message + "\n" + e[2].message + "\n");
    EXPECT_TRUE(logged.entries().empty());
}

TEST(Log, ACaptureGivesTheSinkBackWhenItEnds) {
    LogCapture outer;
    {
        LogCapture inner;
        log::warning() << "inside";
        EXPECT_EQ(inner.take(), "inside\n");
    }
    log::warning() << "outside";
    // Had the inner capture passed its line on, "inside" would stand here too.
    EXPECT_EQ(outer.take(), "outside\n");
}

TEST(Log, TheStderrSinkWritesOnePrefixedLine) {
    // setSink returns the sink it replaces, which is kept for putting back below.
    log::Sink before = log::setSink(log::stderrSink("velmora: "));
    testing::internal::CaptureStderr();
    log::error() << "screenshot failed: "
                 << "disk full";
    std::string err = testing::internal::GetCapturedStderr();
    log::setSink(std::move(before));
    EXPECT_EQ(err, "velmora: screenshot failed: disk full\n");
}

TEST(Log, MessagesFromManyThreadsArriveWhole) {
    LogCapture logged;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) log::info() << "thread " << t << " line " << i;
        });
    // All threads must be done before the entries are counted: 4 threads of 100 lines make 400.
    // Their order is left open.
    for (auto& th : threads) th.join();
    auto e = logged.entries();
    ASSERT_EQ(e.size(), 400u);
    for (const auto& line : e) EXPECT_EQ(line.message.rfind("thread ", 0), 0u) << line.message;
}
