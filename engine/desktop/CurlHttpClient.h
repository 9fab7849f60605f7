#pragma once

#include <deque>
#include <mutex>
#include <thread>

#include "engine/platform/HttpClient.h"

namespace engine {

struct CurlLibrary;

// HttpClient on libcurl: one worker thread runs every transfer at once (curl's multi
// interface); outcomes go back to the main thread's TaskQueue. Destroying the client stops
// the worker and drops whatever is still in flight without calling anyone back.
//
// The worker starts, and opens libcurl, with the first transfer: a game that fetches nothing
// never loads it. Without a usable libcurl every request fails (said once on stderr).
class CurlHttpClient : public HttpClient {
  public:
    struct Options {
        long connectTimeoutMs = 10000;
        long totalTimeoutMs = 30000;
        // A longer reply is a failure: nothing the game fetches comes near it.
        size_t maxBodyBytes = 8u << 20;
        std::string userAgent;  // sent with every request; empty: none
    };

    explicit CurlHttpClient(TaskQueue& mainThread);
    CurlHttpClient(TaskQueue& mainThread, Options options);
    ~CurlHttpClient() override;

  protected:
    void start(RequestId id, const std::string& url) override;

  private:
    struct Job {
        RequestId id;
        std::string url;
    };
    void run();
    void transfer(const CurlLibrary& curl);

    Options options_;
    std::mutex mutex_;
    std::deque<Job> queued_;
    bool stopping_ = false;
    bool unavailable_ = false;           // libcurl could not be opened: every request fails
    const CurlLibrary* curl_ = nullptr;  // set by the worker once the library is open
    void* multi_ = nullptr;              // CURLM*, kept out of the header
    std::thread worker_;
};

}  // namespace engine
