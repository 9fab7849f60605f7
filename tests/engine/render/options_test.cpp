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
    EXPECT_EQ(o.appserver, "example.org:8080");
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
        // The address check refuses these, so the option does too (never ignored later).
        {"--appserver", "-x"},
        {"--appserver", "--headless"},
        {"--appserver", "[::1"},
        {"--appserver", "[]"},
        {"--appserver", "[::1]:0"},
        {"--appserver", "host:"},
        {"--appserver", "a:1:2"},
        {"--appserver", "under_score"},
        // Screenshots after the run's last frame would never be written.
        {"--frames", "10", "--screenshot-at", "11:a.png"},
        {"--headless", "--screenshot-at", "31:a.png"},
        {"--screenshot-at", "2:a.png", "--frames", "1"},
        {"extra"},
    };
    for (const auto& args : bad) {
        ParsedOptions p = parse(args);
        EXPECT_NE(p.error, "") << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

TEST(Options, TakesWhatTheAddressCheckTakesAndScreenshotsWithinTheRun) {
    struct Case {
        std::vector<const char*> args;
        const char* appserver;
    } cases[] = {
        {{"--appserver", "[::1]:8080"}, "[::1]:8080"},
        {{"--appserver=[2001:db8::1]"}, "[2001:db8::1]"},
        {{"--appserver", "127.0.0.1:65535"}, "127.0.0.1:65535"},
        {{"--appserver", "app-server.example"}, "app-server.example"},
        {{"--frames", "10", "--screenshot-at", "10:a.png"}, ""},
        {{"--headless", "--screenshot-at", "30:a.png"}, ""},
        // Runs whose length is not known beforehand: checked when they end.
        {{"--headless", "--input", "f.txt", "--screenshot-at", "500:a.png"}, ""},
        {{"--screenshot-at", "500:a.png"}, ""},
    };
    for (const auto& c : cases) {
        ParsedOptions p = parse(c.args);
        EXPECT_EQ(p.error, "") << c.args[0] << " " << c.args[1];
        EXPECT_EQ(p.options.appserver, c.appserver);
    }
}
