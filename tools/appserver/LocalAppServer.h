#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/appserver/LoopbackServer.h"

namespace appserver {

// A stand-in for the application server on 127.0.0.1, for tests and demos. It answers every
// page the game's web views load (the banners, the rectangle, the icon, the full-screen ad and
// the own-app list) with a small HTML page: a <title>, one picture and one link to a landing
// page; the pictures are PNGs sized for their view. The install report and the share-movie
// address answer too.
//
// Per path (without the query) a test can change the status, the title or the whole body,
// hold the replies until it releases them, or let them never come. Every request is logged.
class LocalAppServer {
  public:
    // The paths of the pages.
    static constexpr const char* kFooter = "/ad/tobrel/tobrel_fotter.php";
    static constexpr const char* kHeader = "/ad/tobrel/tobrel_header.php";
    static constexpr const char* kRectangle = "/ad/tobrel/tobrel_600_500.php";
    static constexpr const char* kIcon = "/ad/tobrel/tobrel_icon.php";
    static constexpr const char* kFullScreen = "/app_cm/300x250_disp.php";
    static constexpr const char* kOwnApps = "/prof/index.php";
    // Pages for the external browser: the review page, the tweet page (it shows the message
    // it was given) and the download page that share posts link to.
    static constexpr const char* kReview = "/api_v1/review.php";
    static constexpr const char* kTweet = "/api_v1/tw_ver2.php";
    static constexpr const char* kDownload = "/vq-tobrel";
    // Plain-text replies: the share-movie address and the install report.
    static constexpr const char* kMovie = "/api_v1/get_movie_urlstall.php";
    static constexpr const char* kInstall = "/install/tobrel_install.php";
    // Each tweet page's message as it was decoded, in order of arrival.
    std::vector<std::string> tweets() const;

    // port 0: a free port.
    explicit LocalAppServer(int port = 0);
    ~LocalAppServer();

    // Kept apart from the server: handlers still answering while it shuts down build links too.
    int port() const { return port_; }
    // "127.0.0.1:PORT", the game's --appserver setting.
    std::string hostPort() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& pathAndQuery) const {
        return "http://" + hostPort() + pathAndQuery;
    }

    // Replies of the path from now on. A title or body set replaces the page's own; status
    // 200 is the default. clear() goes back to the page as built in.
    void setStatus(const std::string& path, int status);
    void setTitle(const std::string& path, const std::string& title);
    void setBody(const std::string& path, const std::string& body,
                 const std::string& contentType = "text/html; charset=utf-8");
    void clear(const std::string& path);
    // The page's picture becomes these bytes, served at a path of their own; its title and
    // link stay the page's. clear(path) gives back its own picture.
    void setPicture(const std::string& path, const std::string& bytes,
                    const std::string& contentType);
    // Every web-view page shows the picture (velmora-appserver --hostile).
    void setEveryPicture(const std::string& bytes, const std::string& contentType);

    // Requests of the path wait from now on; release() lets the waiting ones (and later
    // ones) answer, with the content set at the moment they answer. neverAnswer(): they wait
    // until the server goes away.
    void hold(const std::string& path);
    void release(const std::string& path);
    void neverAnswer(const std::string& path);

    // Every request so far, as "path?query", in order of arrival.
    std::vector<std::string> requests() const;
    // Requests of the path so far, as "path?query".
    std::vector<std::string> requestsTo(const std::string& path) const;
    // How many requests of the path are waiting now (held).
    int waiting(const std::string& path) const;
    // Waits in wall time until the path has had n requests (or n are waiting, when held).
    bool waitForRequests(const std::string& path, size_t n,
                         std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;
    bool waitForWaiting(const std::string& path, int n,
                        std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;

  private:
    std::string browserPage(const std::string& path, const httplib::Request& req);
    struct Rule {
        int status = 200;
        std::optional<std::string> title;
        std::optional<std::string> body;
        std::optional<std::string> picture;  // the address of the page's picture instead
        std::string contentType;
        bool held = false;
        bool never = false;
        int waiting = 0;
    };
    void routes(httplib::Server& s);
    void answer(const httplib::Request& req, httplib::Response& res);
    // Blocks while the path is held; false when the server stops first.
    bool waitTurn(const std::string& path);
    std::string pageFor(const std::string& path, const httplib::Request& req,
                        const Rule& rule) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Rule> rules_;
    std::vector<std::string> log_;
    std::vector<std::string> tweets_;
    bool stopping_ = false;
    int port_ = 0;
    std::unique_ptr<LoopbackServer> server_;
};

}  // namespace appserver
