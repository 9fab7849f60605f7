/*
 * Requests pass from the caller's thread to a single worker through queued_, and the worker drives
 * them all on one curl multi handle. The first request starts the worker, which opens the library,
 * publishes curl_ and multi_ under mutex_, and then loops: take new jobs, let curl move data,
 * report finished transfers, sleep. The mutex guards the queue, the two flags and that
 * publication, and it is released before finish() is called. Shutdown sets stopping_, wakes the
 * worker and joins it before the multi handle is destroyed.
 */
#include "engine/desktop/CurlHttpClient.h"

#include <map>
#include <mutex>

#include "engine/desktop/CurlLibrary.h"

namespace engine {

namespace {

struct Transfer {
    HttpClient::RequestId id = 0;
    std::string body;
    size_t limit = 0;
    bool tooLong = false;
};

// Curl calls this for each piece of a body, and a return value other than n makes the transfer end
// in an error. The limit is on the running total: with a limit of 100, a body at 90 accepts 10
// more bytes but not 11.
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

}  // namespace

CurlHttpClient::CurlHttpClient(TaskQueue& mainThread) : CurlHttpClient(mainThread, Options{}) {}

CurlHttpClient::CurlHttpClient(TaskQueue& mainThread, Options options)
    : HttpClient(mainThread), options_(options) {}

CurlHttpClient::~CurlHttpClient() {
    {
        // Setting the flag and waking curl under the lock leaves no gap. If multi_ is still null
        // the worker is opening the library, and it will see stopping_ on its first pass through
        // transfer().
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        if (multi_) curl_->multi_wakeup(static_cast<CURLM*>(multi_));
    }
    // The join happens without the lock, because the worker needs mutex_ to read stopping_. Only
    // after it may the multi handle go, since the worker uses it until it returns.
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::start(RequestId id, const std::string& url) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Tested under the same lock that run() holds while it sets unavailable_ and empties the
        // queue. A job is therefore either in the batch run() refuses or turned down here, and
        // none is left waiting in the queue.
        if (!unavailable_) {
            queued_.push_back(Job{id, url});
            // The thread stays joinable even after run() has returned, so a worker is started at
            // most once. While multi_ is null no wakeup is needed: transfer() takes the queue
            // before it first sleeps.
            if (!worker_.joinable())
                worker_ = std::thread([this] { run(); });
            else if (multi_)
                curl_->multi_wakeup(static_cast<CURLM*>(multi_));
            return;
        }
    }
    finish(id, false, {});
}

void CurlHttpClient::run() {
    // Opening libcurl maps some thirty libraries: done here, off the main thread's frames.
    const CurlLibrary* curl = CurlLibrary::get();
    CURLM* multi = curl ? curl->multi_init() : nullptr;
    std::deque<Job> refused;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        curl_ = curl;
        multi_ = multi;
        if (!multi) {
            unavailable_ = true;
            refused.swap(queued_);
        }
    }
    for (Job& job : refused) finish(job.id, false, {});
    if (multi) transfer(*curl);
}

void CurlHttpClient::transfer(const CurlLibrary& curl) {
    CURLM* multi = static_cast<CURLM*>(multi_);
    // Curl keeps a pointer to each Transfer as its write target. A std::map never moves its
    // elements when others are added or erased, so those pointers hold until the entry itself is
    // erased.
    std::map<CURL*, Transfer> active;
    for (;;) {
        std::deque<Job> jobs;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            jobs.swap(queued_);
        }
        for (Job& job : jobs) {
            CURL* easy = curl.easy_init();
            if (!easy) {
                finish(job.id, false, {});
                continue;
            }
            Transfer& t = active[easy];
            t.id = job.id;
            t.limit = options_.maxBodyBytes;
            curl.easy_setopt(easy, CURLOPT_URL, job.url.c_str());
            curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
            curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
            curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
            if (!options_.userAgent.empty())
                curl.easy_setopt(easy, CURLOPT_USERAGENT, options_.userAgent.c_str());
            curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
            curl.easy_setopt(easy, CURLOPT_WRITEDATA, &t);
            curl.easy_setopt(easy, CURLOPT_PRIVATE, &t);
            if (curl.multi_add_handle(multi, easy) != CURLM_OK) {
                finish(job.id, false, {});
                active.erase(easy);
                curl.easy_cleanup(easy);
            }
        }

        int running = 0;
        curl.multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl.multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            auto it = active.find(easy);
            if (it != active.end()) {
                long status = 0;
                curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
                // Curl counts an HTTP error page as a completed transfer, so the status is checked
                // as well: a 404 with CURLE_OK still fails and its body is dropped.
                bool ok = msg->data.result == CURLE_OK && status >= 200 && status < 300;
                finish(it->second.id, ok, ok ? std::move(it->second.body) : std::string());
                active.erase(it);
            }
            // Removing the handle invalidates msg, so its result has to be read before this.
            curl.multi_remove_handle(multi, easy);
            curl.easy_cleanup(easy);
        }
        // Sleeps until a socket is ready, a wakeup arrives or a second has passed. Without the
        // wakeups a new job or a shutdown could wait out that second.
        curl.multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Reached only on shutdown. The handles are detached and freed here because the multi handle
    // must outlive their membership in it; their requests get no finish().
    for (auto& [easy, t] : active) {
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
    }
}

}  // namespace engine
