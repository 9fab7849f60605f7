#pragma once

#include <functional>
#include <optional>
#include <string>

// Every address of the application server, built from the host setting (`Main.domain`).
//
// Banner, rectangle and icon pages use the scheme "httpad://" (the HTTP client and the web
// view fetch it as plain HTTP); all other addresses are "http://". Without a host every
// address is empty, which the HTTP client fails at once and the browser opener ignores, both
// silently.
class AppServer {
  public:
    // A uniform integer from lo to hi, both included; draws from a clock-seeded source of
    // the server's own when none is given.
    using RandomInt = std::function<int(int lo, int hi)>;

    AppServer(std::string host, RandomInt random, int appID = 84, std::string vNo = "1.0.0",
              std::string appName = "tobrel", std::string pushAppId = "vq-tobrel");

    bool hasHost() const { return !host_.empty(); }
    const std::string& host() const { return host_; }

    // Web-view pages, without their cache breaker (see withCacheBreaker).
    std::string footerBanner() const;
    std::string headerBanner() const;
    // The rectangle page; at width 450 for the result screen, without a width for the
    // interstitial.
    std::string rectangleBanner(bool width450) const;
    std::string iconBanner() const;
    std::string fullScreenAd() const;
    // The own-app list for an overlay of that display height.
    std::string ownAppList(int displayHeight) const;
    // The page address with "&xram=" and a new draw from 1 to 1000, for one web-view load.
    std::string withCacheBreaker(const std::string& page) const;

    // Requests, each with a new draw from 1 to 99999.
    std::string movieAddress() const;
    // os: 1 on iOS, 2 otherwise.
    std::string installReport(int os) const;

    // Pages for the external browser.
    std::string reviewPage() const;
    // twIns: the shell's tw_ins, 1 from start-up on.
    std::string tweetPage(const std::string& text, int twIns = 1) const;
    // Written into share posts, never requested.
    std::string downloadLink() const;

    // UTF-8 bytes with every byte but the unreserved A-Z a-z 0-9 - . _ ~ written as %XX
    // (upper-case hex).
    static std::string percentEncode(const std::string& text);

    // The host setting from the command line (--appserver) and the environment
    // (VELMORA_APPSERVER), in that order of preference. Each must be host[:port]: a name or
    // IPv4 address (letters, digits, '-', '.') or a bracketed IPv6 address, and a port from 1
    // to 65535. A value that is not is ignored with a logged message. Empty: no host.
    static std::string resolveHost(const std::optional<std::string>& flag, const char* env);
    // resolveHost with the process's VELMORA_APPSERVER.
    static std::string resolveHost(const std::optional<std::string>& flag);
    static bool validHost(const std::string& hostPort);

  private:
    std::string at(const char* scheme, const std::string& pathAndQuery) const;
    std::string bannerQuery() const;

    std::string host_;
    RandomInt random_;
    int appID_;
    std::string vNo_;
    std::string appName_;
    std::string pushAppId_;
};
