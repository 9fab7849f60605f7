/*
 * Serves built-in pages and pictures over loopback HTTP and lets a test alter or stall them by
 * path. Each GET goes through answer(), which logs it, waits in waitTurn() while the path is held,
 * copies the path's rule and then picks the reply. Handlers run on worker threads while tests call
 * the setters and waiters, so rules, log and tweets are shared under mutex_. changed_ is notified
 * when a request is logged, begins or ends waiting, is released, or the server stops.
 */
#include "tools/appserver/LocalAppServer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/Log.h"
#include "tools/appserver/Png.h"

namespace appserver {

namespace {

// What each page is: its title, its picture's name, size and colours.
struct PageKind {
    const char* path;
    // Names both the picture (/pictures/NAME.png) and the landing page (/landing/NAME), so it must
    // be unique in the table.
    const char* name;
    const char* title;
    int width, height;
    uint32_t from, to;
};

const PageKind kPages[] = {
    {LocalAppServer::kFooter, "footer", "底部横幅广告", 640, 100, 0xFF2A6FDB, 0xFF47C1BF},
    {LocalAppServer::kHeader, "header", "顶部横幅广告", 640, 100, 0xFF6A3FB5, 0xFF2A6FDB},
    {LocalAppServer::kRectangle, "rectangle", "方形广告", 450, 375, 0xFFE0692D, 0xFFF2C14E},
    {LocalAppServer::kIcon, "icon", "图标广告", 80, 80, 0xFF444936, 0xFF9BC53D},
    {LocalAppServer::kFullScreen, "fullscreen", "全屏广告", 480, 400, 0xFFC0392B, 0xFF8E44AD},
    {LocalAppServer::kOwnApps, "ownapps", "本公司的其他应用", 620, 840, 0xFF1F8A70, 0xFF2C3E50},
};

const PageKind* kindOf(const std::string& path) {
    for (const PageKind& k : kPages)
        if (path == k.path) return &k;
    return nullptr;
}

const PageKind* kindNamed(const std::string& name) {
    for (const PageKind& k : kPages)
        if (name == k.name) return &k;
    return nullptr;
}

int intParam(const httplib::Request& req, const char* key, int fallback, int lo, int hi) {
    if (!req.has_param(key)) return fallback;
    // Text that is not a number reads as 0 and is then raised to lo: w=abc gives 1 when lo is 1,
    // while a missing w gives the fallback.
    int v = std::atoi(req.get_param_value(key).c_str());
    return std::clamp(v, lo, hi);
}

std::string withQuery(const httplib::Request& req) {
    std::string q;
    // Built from httplib's parsed parameters, so the log holds decoded values in key order, not
    // the query as sent: ?b=1&a=2 is logged as ?a=2&b=1.
    for (const auto& [k, v] : req.params) q += (q.empty() ? "?" : "&") + k + "=" + v;
    return req.path + q;
}

}  // namespace

LocalAppServer::LocalAppServer(int port) {
    server_ = std::make_unique<LoopbackServer>([this](httplib::Server& s) { routes(s); }, port);
    port_ = server_->port();
}

LocalAppServer::~LocalAppServer() {
    {
        // Set under the mutex so that a handler between testing its condition and going to sleep
        // cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Comes after the wake-up, since the server cannot join a worker still blocked in waitTurn().
    // The mutex and rules are still alive here for handlers that are finishing.
    server_.reset();
}

void LocalAppServer::routes(httplib::Server& s) {
    // Held replies each keep a worker busy: enough workers that a test's held pages never
    // starve the others.
    s.new_task_queue = [] { return new httplib::ThreadPool(32); };
    s.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
}

bool LocalAppServer::waitTurn(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    Rule& r = rules_[path];
    if (!r.held && !r.never) return true;
    // Counted before the wait and announced at once, which is what waitForWaiting() looks for.
    ++r.waiting;
    changed_.notify_all();
    // The wait gives up the mutex, so setters can run meanwhile. Every notification wakes all the
    // waiters, and each tests its own path's rule again.
    changed_.wait(lock, [&] {
        Rule& now = rules_[path];
        return stopping_ || (!now.held && !now.never);
    });
    --rules_[path].waiting;
    changed_.notify_all();
    // False once the server is stopping, even if the path was released as well.
    return !stopping_;
}

void LocalAppServer::answer(const httplib::Request& req, httplib::Response& res) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Logged before the wait, so a held request already shows in requests() and
        // waitForRequests().
        log_.push_back(withQuery(req));
    }
    changed_.notify_all();
    if (!waitTurn(req.path)) {
        res.status = 503;
        return;
    }
    // Copied only after the wait, so content set during a hold is what gets sent, and the reply is
    // built without keeping the mutex.
    Rule rule;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = rules_.find(req.path);
        if (it != rules_.end()) rule = it->second;
    }
    // Only the status changes here: a page set to 500 still carries its usual content.
    res.status = rule.status;

    const std::string picturePrefix = "/pictures/";
    // A body set for a picture's path wins over the drawn picture.
    if (req.path.rfind(picturePrefix, 0) == 0 && !rule.body) {
        std::string name = req.path.substr(picturePrefix.size());
        // "footer.png" becomes "footer"; a name without the ending is looked up as it is.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
            name.resize(name.size() - 4);
        const PageKind* k = kindNamed(name);
        if (!k) {
            res.status = 404;
            return;
        }
        // The limits keep a query from asking for an empty or huge picture.
        int w = intParam(req, "w", k->width, 1, 2048);
        int h = intParam(req, "h", k->height, 1, 2048);
        res.set_content(adPicture(w, h, k->from, k->to), "image/png");
        return;
    }
    if (rule.body) {
        res.set_content(*rule.body, rule.contentType.empty() ? "text/html" : rule.contentType);
        return;
    }
    if (req.path == kReview || req.path == kTweet || req.path == kDownload) {
        res.set_content(browserPage(req.path, req), "text/html; charset=utf-8");
        return;
    }
    if (req.path == kMovie) {
        res.set_content("http://" + hostPort() + "/movie/tobrel.mp4", "text/plain");
        return;
    }
    if (req.path == kInstall) {
        res.set_content("OK", "text/plain");
        return;
    }
    // A path that nothing above matched also ends here and gets a page with the rule's status, not
    // a 404.
    res.set_content(pageFor(req.path, req, rule), "text/html; charset=utf-8");
}

namespace {
// The message goes into the page as text, never as markup.
std::string escapedHtml(const std::string& text) {
    std::string out;
    // One pass over the input, so the & of an entity just written is not escaped again: a<b
    // becomes a&lt;b.
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}
}  // namespace

std::string LocalAppServer::browserPage(const std::string& path, const httplib::Request& req) {
    std::string title, body;
    if (path == kReview) {
        title = "评价";
        body = "<p>谢谢你为本游戏评价。</p>";
    } else if (path == kTweet) {
        // httplib has decoded the query already.
        std::string msg = req.has_param("in_msg") ? req.get_param_value("in_msg") : "";
        {
            // The lock covers only the list; printing happens outside it.
            std::lock_guard<std::mutex> lock(mutex_);
            tweets_.push_back(msg);
        }
        // The message is the game's text: its control characters never reach the terminal raw.
        std::printf("velmora-appserver: tweet: %s\n", engine::log::printable(msg).c_str());
        // Output to a pipe is buffered, so without this the line could appear much later.
        std::fflush(stdout);
        title = "分享";
        body = "<p>" + escapedHtml(msg) + "</p>";
    } else {
        // answer() sends just three paths here, so this is the download page.
        title = "软件下载";
        body = "<p>Velmora</p>";
    }
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
           "</title></head>\n<body>" + body + "</body></html>\n";
}

std::vector<std::string> LocalAppServer::tweets() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tweets_;
}

std::string LocalAppServer::pageFor(const std::string& path, const httplib::Request& req,
                                    const Rule& rule) const {
    // Works on the caller's copy of the rule and on fixed data, so it needs no lock.
    const PageKind* k = kindOf(path);
    const std::string landing = "/landing/";
    std::string title, picture, link;
    if (k) {
        title = k->title;
        int w = k->width, h = k->height;
        // The rectangle page has two sizes: 600 by 500 without a width parameter, 450 by 375 with
        // one, whatever its value.
        if (path == kRectangle && !req.has_param("width")) w = 600, h = 500;
        // height=50 gives 100, and no height gives the table's 840.
        if (path == kOwnApps) h = intParam(req, "height", h, 100, 2048);
        // For the footer this is /pictures/footer.png?w=640&h=100. The browser's request for it
        // comes back to answer(), which reads w and h again.
        picture = std::string("/pictures/") + k->name + ".png?w=" + std::to_string(w) +
                  "&h=" + std::to_string(h);
        link = "http://" + hostPort() + landing + k->name;
    } else if (path.rfind(landing, 0) == 0) {
        title = "广告主页";
    } else {
        title = "未知页面";
    }
    // Overrides come after the defaults, so they work on landing and unknown pages too.
    if (rule.title) title = *rule.title;
    if (rule.picture) picture = *rule.picture;
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
                       "</title></head>\n<body>";
    if (!link.empty()) html += "<a href=\"" + link + "\">";
    if (!picture.empty()) html += "<img src=\"" + picture + "\" alt=\"\">";
    if (!link.empty()) html += "</a>";
    html += "</body></html>\n";
    return html;
}

void LocalAppServer::setStatus(const std::string& path, int status) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The first use of a path creates its rule with the defaults, and each setter touches only its
    // own fields, so calls can come in any order.
    rules_[path].status = status;
}

void LocalAppServer::setTitle(const std::string& path, const std::string& title) {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_[path].title = title;
}

void LocalAppServer::setBody(const std::string& path, const std::string& body,
                             const std::string& contentType) {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_[path].body = body;
    rules_[path].contentType = contentType;
}

void LocalAppServer::clear(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The rule is reset, not erased: held, never and waiting must outlast this, because handlers
    // may be blocked on them.
    Rule& r = rules_[path];
    r.status = 200;
    r.title.reset();
    r.body.reset();
    r.picture.reset();
}

void LocalAppServer::setPicture(const std::string& path, const std::string& bytes,
                                const std::string& contentType) {
    // For /prof/index.php the bytes sit at /served-pictures/prof/index.php. That is outside
    // /pictures/, and the request is answered from the rule's body.
    const std::string at = "/served-pictures" + path;
    // One lock for both rules, so no request sees the new address before its bytes are there.
    std::lock_guard<std::mutex> lock(mutex_);
    rules_[path].picture = at;
    rules_[at].body = bytes;
    rules_[at].contentType = contentType;
}

void LocalAppServer::setEveryPicture(const std::string& bytes, const std::string& contentType) {
    // setPicture() locks for itself; holding the mutex around the loop would deadlock.
    for (const PageKind& k : kPages) setPicture(k.path, bytes, contentType);
}

void LocalAppServer::hold(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    // No notification is needed, as this can only make requests wait. One already past waitTurn()
    // still gets its answer.
    rules_[path].held = true;
}

void LocalAppServer::release(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        rules_[path].held = false;
        // Lifts neverAnswer() as well as hold().
        rules_[path].never = false;
    }
    changed_.notify_all();
}

void LocalAppServer::neverAnswer(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_[path].never = true;
}

std::vector<std::string> LocalAppServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

std::vector<std::string> LocalAppServer::requestsTo(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A prefix counts only if the entry ends there or a query follows: /prof/index.php matches
    // /prof/index.php?height=500 but not /prof/index.phpx.
    std::vector<std::string> out;
    for (const auto& r : log_)
        if (r.compare(0, path.size(), path) == 0 &&
            (r.size() == path.size() || r[path.size()] == '?'))
            out.push_back(r);
    return out;
}

int LocalAppServer::waiting(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Uses find, so asking about an unknown path adds no rule.
    auto it = rules_.find(path);
    return it == rules_.end() ? 0 : it->second.waiting;
}

bool LocalAppServer::waitForRequests(const std::string& path, size_t n,
                                     std::chrono::milliseconds limit) const {
    // One deadline for the whole call: wake-ups caused by other paths do not extend it.
    auto end = std::chrono::steady_clock::now() + limit;
    while (requestsTo(path).size() < n) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (changed_.wait_until(lock, end) == std::cv_status::timeout) {
            // requestsTo() takes the same mutex, which is not recursive, so it is released first.
            // The final count includes requests that came in just before the limit.
            lock.unlock();
            return requestsTo(path).size() >= n;
        }
    }
    return true;
}

bool LocalAppServer::waitForWaiting(const std::string& path, int n,
                                    std::chrono::milliseconds limit) const {
    auto end = std::chrono::steady_clock::now() + limit;
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition is tested under the mutex before the first sleep and again at the time-out, so
    // a count already reached returns true at once.
    return changed_.wait_until(lock, end, [&] {
        auto it = rules_.find(path);
        return it != rules_.end() && it->second.waiting >= n;
    });
}

}  // namespace appserver
