#include "engine/desktop/CurlHttpClient.h"

#include <curl/curl.h>

#include <map>
#include <mutex>

namespace engine {

namespace {

struct Transfer {
    HttpClient::RequestId id = 0;
    std::string body;
    size_t limit = 0;
    bool tooLong = false;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->limit) {
        t->tooLong = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHttpClient::CurlHttpClient(TaskQueue& mainThread) : CurlHttpClient(mainThread, Options{}) {}

CurlHttpClient::CurlHttpClient(TaskQueue& mainThread, Options options)
    : HttpClient(mainThread), options_(options) {
    initCurlOnce();
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::start(RequestId id, const std::string& url) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(Job{id, url});
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, Transfer> active;
    for (;;) {
        std::deque<Job> jobs;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            jobs.swap(queued_);
        }
        for (Job& job : jobs) {
            CURL* easy = curl_easy_init();
            if (!easy) {
                finish(job.id, false, {});
                continue;
            }
            Transfer& t = active[easy];
            t.id = job.id;
            t.limit = options_.maxBodyBytes;
            curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
            if (!options_.userAgent.empty())
                curl_easy_setopt(easy, CURLOPT_USERAGENT, options_.userAgent.c_str());
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
            curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
            if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
                finish(job.id, false, {});
                active.erase(easy);
                curl_easy_cleanup(easy);
            }
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            auto it = active.find(easy);
            if (it != active.end()) {
                long status = 0;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
                bool ok = msg->data.result == CURLE_OK && status >= 200 && status < 300;
                finish(it->second.id, ok, ok ? std::move(it->second.body) : std::string());
                active.erase(it);
            }
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, t] : active) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
}

}  // namespace engine
