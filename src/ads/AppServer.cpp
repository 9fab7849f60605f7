/*
 * Builds the addresses used on the app's server, for ad banners, app lists, reports and share
 * links. The host, app number, version and names are set at construction, and one helper joins
 * them into an address or returns an empty string when there is no host, so an empty address means
 * no server. The constructor does not check the host: resolveHost does that beforehand, choosing
 * between a command-line flag and the environment, and it matters because the host is joined in
 * without escaping.
 */
#include "src/ads/AppServer.h"

#include <cstdlib>
#include <memory>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "src/common/MyUtil.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isNameChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.';
}

bool validPort(const std::string& p) {
    // At most five digits keeps the value to 99999, well within long; the range test then refuses
    // 0 and 65536.
    if (p.empty() || p.size() > 5) return false;
    for (char c : p)
        if (!isDigit(c)) return false;
    long n = std::strtol(p.c_str(), nullptr, 10);
    return n >= 1 && n <= 65535;
}

// Draws of a clock-seeded source of the server's own.
AppServer::RandomInt clockSeededDraws() {
    // Shared, so that copies of the returned function go on drawing from one source instead of
    // each repeating the same numbers.
    auto source = std::make_shared<engine::RandomSource>(engine::RandomSource::fromClock());
    return [source](int lo, int hi) { return MyUtil::xGetRandom(*source, lo, hi); };
}

}  // namespace

AppServer::AppServer(std::string host, RandomInt random, int appID, std::string vNo,
                     std::string appName, std::string pushAppId)
    : host_(std::move(host)),
      random_(random ? std::move(random) : clockSeededDraws()),
      appID_(appID),
      vNo_(std::move(vNo)),
      appName_(std::move(appName)),
      pushAppId_(std::move(pushAppId)) {}

std::string AppServer::at(const char* scheme, const std::string& pathAndQuery) const {
    return host_.empty() ? std::string() : scheme + host_ + pathAndQuery;
}

// Begins with "?", so whatever a caller adds must begin with "&": app 7 and version 1.2 give
// "?app_id=7&v_no=1.2".
std::string AppServer::bannerQuery() const {
    return "?app_id=" + std::to_string(appID_) + "&v_no=" + vNo_;
}

std::string AppServer::footerBanner() const {
    return at("httpad://", "/ad/tobrel/tobrel_fotter.php" + bannerQuery());
}

std::string AppServer::headerBanner() const {
    return at("httpad://", "/ad/tobrel/tobrel_header.php" + bannerQuery());
}

std::string AppServer::rectangleBanner(bool width450) const {
    return at("httpad://",
              "/ad/tobrel/tobrel_600_500.php" + bannerQuery() + (width450 ? "&width=450" : ""));
}

std::string AppServer::iconBanner() const {
    return at("httpad://", "/ad/tobrel/tobrel_icon.php?app_id=" + std::to_string(appID_) +
                               "&icon_no=1&v_no=" + vNo_ + "&width=80&bgcolor=444936");
}

std::string AppServer::fullScreenAd() const {
    return at("http://", "/app_cm/300x250_disp.php" + bannerQuery());
}

// A display height of 960 asks for a page 840 high.
std::string AppServer::ownAppList(int displayHeight) const {
    return at("http://", "/prof/index.php" + bannerQuery() +
                             "&width=620&height=" + std::to_string(displayHeight - 120));
}

std::string AppServer::withCacheBreaker(const std::string& page) const {
    // An empty address stays empty and still means no host. Any other page must already have a
    // query, since the number is joined with "&".
    if (page.empty()) return page;
    return page + "&xram=" + std::to_string(random_(1, 1000));
}

std::string AppServer::movieAddress() const {
    // at() would return an empty string too, but only after its arguments were built, and that
    // would use up a random draw.
    if (!hasHost()) return "";
    return at("http://", "/api_v1/get_movie_urlstall.php?ram=" + std::to_string(random_(1, 99999)) +
                             "&app_id=" + std::to_string(appID_));
}

std::string AppServer::installReport(int os) const {
    if (!hasHost()) return "";
    return at("http://", "/install/" + appName_ + "_install.php?ram=" +
                             std::to_string(random_(1, 99999)) + "&os=" + std::to_string(os));
}

std::string AppServer::reviewPage() const {
    return at("http://", "/api_v1/review.php?app_id=" + std::to_string(appID_));
}

// The text is percent-encoded because a raw "&" or "#" in it would end the in_msg value early.
std::string AppServer::tweetPage(const std::string& text, int twIns) const {
    return at("http://", "/api_v1/tw_ver2.php?app_id=" + std::to_string(appID_) +
                             "&tw_ins=" + std::to_string(twIns) + "&in_msg=" + percentEncode(text));
}

std::string AppServer::downloadLink() const {
    return at("http://", "/" + pushAppId_);
}

std::string AppServer::percentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned, so that c >> 4 stays between 0 and 15 as an index into hex: byte 0xE3 gives "%E3".
    for (unsigned char c : text) {
        bool keep = isDigit(static_cast<char>(c)) || (c >= 'a' && c <= 'z') ||
                    (c >= 'A' && c <= 'Z') || c == '-' || c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool AppServer::validHost(const std::string& hp) {
    if (hp.empty() || hp.size() > 261) return false;
    std::string host = hp, port;
    if (hp[0] == '[') {
        size_t close = hp.find(']');
        // At least two characters must stand between the brackets: "[::]" has its "]" at 3 and
        // passes.
        if (close == std::string::npos || close < 3) return false;
        for (size_t i = 1; i < close; ++i)
            if (!isHex(hp[i]) && hp[i] != ':' && hp[i] != '.') return false;
        std::string rest = hp.substr(close + 1);
        if (rest.empty()) return true;
        return rest[0] == ':' && validPort(rest.substr(1));
    }
    // The first colon splits host from port, so an address with more colons and no brackets fails
    // as a bad port.
    size_t colon = hp.find(':');
    if (colon != std::string::npos) {
        host = hp.substr(0, colon);
        port = hp.substr(colon + 1);
        if (!validPort(port)) return false;
    }
    if (host.empty() || host.size() > 253 || host[0] == '-' || host[0] == '.') return false;
    for (char c : host)
        if (!isNameChar(c)) return false;
    return true;
}

std::string AppServer::resolveHost(const std::optional<std::string>& flag, const char* env) {
    // A bad flag is reported and the environment gets its turn; an unset or empty variable is
    // passed over without a warning.
    if (flag) {
        if (validHost(*flag)) return *flag;
        engine::log::warning() << "ignoring --appserver \"" << engine::log::printable(*flag)
                               << "\": expected HOST or HOST:PORT";
    }
    if (env && *env) {
        if (validHost(env)) return env;
        engine::log::warning() << "ignoring VELMORA_APPSERVER \"" << engine::log::printable(env)
                               << "\": expected HOST or HOST:PORT";
    }
    return "";
}

std::string AppServer::resolveHost(const std::optional<std::string>& flag) {
    return resolveHost(flag, std::getenv("VELMORA_APPSERVER"));
}
