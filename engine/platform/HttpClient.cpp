/*
 * Keeps the callbacks of started requests in a map by id and delivers each outcome through the
 * main thread's queue; start(), which subclasses provide, does the transfer. get() registers the
 * callbacks before checking the address, so a refused address takes the same way out through
 * finish() as a completed transfer. The posted task holds the map weakly and looks the id up only
 * when it runs, so cancel() can still drop an outcome already queued.
 */
#include "engine/platform/HttpClient.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Only s is lowered, so prefix must be given in lower case.
bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

HttpClient::HttpClient(TaskQueue& mainThread)
    : mainThread_(mainThread), waiting_(std::make_shared<WaitingMap>()) {}

HttpClient::~HttpClient() {
    waiting_->clear();
}

std::optional<std::string> HttpClient::fetchableUrl(const std::string& url) {
    // Unsigned, so bytes from 0x80 up are not negative and pass the control character test.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return std::nullopt;
    std::string rest;
    if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else if (startsWithNoCase(url, "https://"))
        return url.size() > 8 ? std::optional<std::string>(url) : std::nullopt;
    else if (startsWithNoCase(url, "httpad://"))
        rest = url.substr(9);
    else
        return std::nullopt;
    if (rest.empty() || rest[0] == '/') return std::nullopt;  // no host
    return "http://" + rest;
}

HttpClient::RequestId HttpClient::get(const std::string& url, OnDone onDone, OnFail onFail) {
    RequestId id = nextId_++;
    (*waiting_)[id] = Waiting{std::move(onDone), std::move(onFail)};
    auto fetchable = fetchableUrl(url);
    if (!fetchable) {
        if (!url.empty())
            engine::log::warning() << "refusing to fetch \"" << engine::log::printable(url) << "\"";
        finish(id, false, {});
    } else {
        start(id, *fetchable);
    }
    return id;
}

void HttpClient::cancel(RequestId id) {
    waiting_->erase(id);
}

size_t HttpClient::pending() const {
    return waiting_->size();
}

void HttpClient::finish(RequestId id, bool ok, std::string body) {
    std::weak_ptr<WaitingMap> weak = waiting_;
    mainThread_.post([weak, id, ok, body = std::move(body)]() {
        auto waiting = weak.lock();
        if (!waiting) return;
        auto it = waiting->find(id);
        if (it == waiting->end()) return;
        // Taken out of the map before the call, so the callback may itself call get() or cancel().
        Waiting w = std::move(it->second);
        waiting->erase(it);
        if (ok) {
            if (w.onDone) w.onDone(body);
        } else if (w.onFail) {
            w.onFail();
        }
    });
}

}  // namespace engine
