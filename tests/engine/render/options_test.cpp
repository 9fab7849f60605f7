#include <gtest/gtest.h>

// The option parser lives with the binary, which is no library; built in here to test it.
#include "app/Options.cpp"

namespace {

ParsedOptions parse(std::vector<const char*> args) {
    args.insert(args.begin(), "velmora");
    return parseOptions(int(args.size()), args.data());
}

}  // namespace

TEST(Options, ReadsEveryOption) {
    ParsedOptions p =
        parse({"--headless", "--frames", "30", "--seed=7", "--size", "640x1136", "--screenshot",
               "a.png", "--screenshot-at", "3:b.png", "--screenshot-at", "10:c.png", "--save-dir",
               "/tmp/s", "--appserver", "example.org:8080", "--input", "in.txt"});
    ASSERT_EQ(p.error, "");
    const Options& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 1136);
    EXPECT_EQ(o.screenshot, "a.png");
    ASSERT_EQ(o.screenshotsAt.size(), 2u);
    EXPECT_EQ(o.screenshotsAt[1].first, 10);
    EXPECT_EQ(o.screenshotsAt[1].second, "c.png");
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.appserverHost, "example.org");
    EXPECT_EQ(o.appserverPort, 8080);
    EXPECT_EQ(o.inputFile, "in.txt");
}

TEST(Options, RejectsBadInputWithAReason) {
    std::vector<std::vector<const char*>> bad = {
        {"--nope"},
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "3x"},
        {"--size", "640"},
        {"--size", "0x960"},
        {"--seed", "abc"},
        {"--screenshot-at", "x:a.png"},
        {"--screenshot-at", "0:a.png"},
        {"--screenshot-at", "5:"},
        {"--appserver", "http://evil/x"},
        {"--appserver", "h:99999"},
        {"--appserver", "a b"},
        {"extra"},
    };
    for (const auto& args : bad) {
        ParsedOptions p = parse(args);
        EXPECT_NE(p.error, "") << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}
