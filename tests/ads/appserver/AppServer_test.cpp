/*
 * Checks the addresses AppServer builds and the host setting they are built on. The server takes
 * its host and its random source from outside, so a fixed host and listed draws make whole
 * addresses comparable as text. The tests then cover the empty host, the percent-encoding of tweet
 * text, which host values are accepted, and how the flag and the environment value are ranked.
 */
#include "src/ads/AppServer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Hands out fixed draws and records the range each was asked for.
struct FixedDraws {
    std::vector<int> values;
    std::vector<std::pair<int, int>> ranges;
    size_t next = 0;
    // The returned function points back at this object, so the draws must outlive the server using
    // them. Asking for more numbers than listed throws from at(), which fails the test.
    AppServer::RandomInt fn() {
        return [this](int lo, int hi) {
            ranges.emplace_back(lo, hi);
            return values.at(next++);
        };
    }
};

}  // namespace

TEST(AppServer, EveryAddressAgainstAFixedHostAndFixedDraws) {
    // The table below is built from top to bottom, so the draws are used in that order: 777 for
    // the cache breaker, 12345 for the movie address, then 99999 and 1 for the two install
    // reports. Swapping those rows would swap their numbers.
    FixedDraws draws{{777, 12345, 99999, 1}, {}, 0};
    AppServer server("apps.test:8080", draws.fn());
    const std::string h = "apps.test:8080";
    struct Case {
        std::string built, expected;
    } cases[] = {
        {server.footerBanner(),
         "httpad://" + h + "/ad/tobrel/tobrel_fotter.php?app_id=84&v_no=1.0.0"},
        {server.headerBanner(),
         "httpad://" + h + "/ad/tobrel/tobrel_header.php?app_id=84&v_no=1.0.0"},
        {server.rectangleBanner(true),
         "httpad://" + h + "/ad/tobrel/tobrel_600_500.php?app_id=84&v_no=1.0.0&width=450"},
        {server.rectangleBanner(false),
         "httpad://" + h + "/ad/tobrel/tobrel_600_500.php?app_id=84&v_no=1.0.0"},
        {server.iconBanner(), "httpad://" + h +
                                  "/ad/tobrel/tobrel_icon.php?app_id=84&icon_no=1&v_no=1.0.0"
                                  "&width=80&bgcolor=444936"},
        {server.fullScreenAd(), "http://" + h + "/app_cm/300x250_disp.php?app_id=84&v_no=1.0.0"},
        {server.ownAppList(1136),
         "http://" + h + "/prof/index.php?app_id=84&v_no=1.0.0&width=620&height=1016"},
        {server.withCacheBreaker(server.footerBanner()),
         "httpad://" + h + "/ad/tobrel/tobrel_fotter.php?app_id=84&v_no=1.0.0&xram=777"},
        {server.movieAddress(),
         "http://" + h + "/api_v1/get_movie_urlstall.php?ram=12345&app_id=84"},
        {server.installReport(2), "http://" + h + "/install/tobrel_install.php?ram=99999&os=2"},
        {server.installReport(1), "http://" + h + "/install/tobrel_install.php?ram=1&os=1"},
        {server.reviewPage(), "http://" + h + "/api_v1/review.php?app_id=84"},
        {server.tweetPage("hi"),
         "http://" + h + "/api_v1/tw_ver2.php?app_id=84&tw_ins=1&in_msg=hi"},
        {server.downloadLink(), "http://" + h + "/vq-tobrel"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
    // Exactly four draws: one from 1 to 1000 for xram and three from 1 to 99999 for ram. A draw by
    // another address would add an entry here.
    EXPECT_EQ(draws.ranges,
              (std::vector<std::pair<int, int>>{{1, 1000}, {1, 99999}, {1, 99999}, {1, 99999}}));
}

TEST(AppServer, WithoutAHostEveryAddressIsEmptyAndNothingIsDrawn) {
    // The list of values is empty, so even one draw would throw. The cache breaker must also leave
    // an empty address empty rather than return a bare xram parameter.
    FixedDraws draws;
    AppServer server("", draws.fn());
    EXPECT_FALSE(server.hasHost());
    for (const std::string& a :
         {server.footerBanner(), server.headerBanner(), server.rectangleBanner(true),
          server.iconBanner(), server.fullScreenAd(), server.ownAppList(960),
          server.withCacheBreaker(server.footerBanner()), server.movieAddress(),
          server.installReport(2), server.reviewPage(), server.tweetPage("x"),
          server.downloadLink()})
        EXPECT_EQ(a, "");
    EXPECT_TRUE(draws.ranges.empty());
}

TEST(AppServer, TweetTextIsPercentEncodedAsUtf8) {
    AppServer server("apps.test", [](int lo, int) { return lo; });
    const std::string text = "今天介绍了3人！#职介所 http://a.test/x?y=1&z=2 ~_.-";
    // Encoding works byte by byte on UTF-8, so the first character becomes three escapes,
    // %E4%BB%8A. A space becomes %20, not a plus sign, and ~ _ . - stay as they are.
    EXPECT_EQ(AppServer::percentEncode(text),
              "%E4%BB%8A%E5%A4%A9%E4%BB%8B%E7%BB%8D%E4%BA%863%E4%BA%BA%EF%BC%81%23%E8%81%8C"
              "%E4%BB%8B%E6%89%80%20http%3A%2F%2Fa.test%2Fx%3Fy%3D1%26z%3D2%20~_.-");
    EXPECT_EQ(server.tweetPage("赚了1万円"),
              "http://apps.test/api_v1/tw_ver2.php?app_id=84&tw_ins=1&in_msg="
              "%E8%B5%9A%E4%BA%861%E4%B8%87%E5%86%86");
    // The length 7 keeps the zero byte in the string; without it the text would end after "a". A
    // plus sign is escaped as %2B because a form decoder would read it as a space.
    EXPECT_EQ(AppServer::percentEncode(std::string("a\0b\r\n+%", 7)), "a%00b%0D%0A%2B%25");
    EXPECT_EQ(AppServer::percentEncode(""), "");
}

TEST(AppServer, HostSettingIsHostAndPortOnly) {
    // The host goes between the scheme and the path, so a slash, a question mark or a user part
    // would change the address and is refused. Ports run from 1 to 65535, with 0 and 65536 as the
    // refused neighbours, and an IPv6 address stands in brackets.
    struct Case {
        const char* value;
        bool ok;
    } cases[] = {
        {"apps.test", true},
        {"apps.test:8080", true},
        {"127.0.0.1:1", true},
        {"localhost:65535", true},
        {"[::1]:8080", true},
        {"[::1]", true},
        {"a-b.c", true},
        {"", false},
        {"http://apps.test", false},
        {"apps.test/path", false},
        {"apps.test:0", false},
        {"apps.test:65536", false},
        {"apps.test:", false},
        {"apps.test:80x", false},
        {"apps test", false},
        {"apps.test\n", false},
        {"user@apps.test", false},
        {"apps.test?x=1", false},
        {"-apps.test", false},
        {"apps.test:80:90", false},
        {"[::1", false},
        {"[]", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AppServer::validHost(c.value), c.ok) << c.value;
}

TEST(AppServer, HostSettingPrefersTheFlagAndReportsBadValues) {
    struct Case {
        std::optional<std::string> flag;
        const char* env;
        std::string host;
        bool complains;
    } cases[] = {
        {std::nullopt, nullptr, "", false},
        {std::nullopt, "", "", false},
        {std::nullopt, "env.test:81", "env.test:81", false},
        {"flag.test", "env.test", "flag.test", false},
        {"http://flag.test/", "env.test", "env.test", true},
        {"http://flag.test/", nullptr, "", true},
        {std::nullopt, "env.test/x\x1b[31m", "", true},
    };
    for (const Case& c : cases) {
        LogCapture logged;
        std::string host = AppServer::resolveHost(c.flag, c.env);
        std::string err = logged.take();
        EXPECT_EQ(host, c.host) << c.flag.value_or("(none)");
        EXPECT_EQ(!err.empty(), c.complains) << err;
        EXPECT_EQ(err.find('\x1b'), std::string::npos);  // no terminal escapes echoed
    }
}
