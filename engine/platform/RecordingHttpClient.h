#pragma once

#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace engine {

// HttpClient for tests and headless runs: fetches nothing, records every address it was asked
// for (after the same checks as the real client) and leaves each request open until the test
// answers or fails it. Outcomes still arrive through the TaskQueue.
class RecordingHttpClient : public HttpClient {
  public:
    struct Request {
        RequestId id;
        std::string url;  // as it would be fetched
    };
    using HttpClient::HttpClient;

    // Every request that passed the checks, in order, answered or not.
    const std::vector<Request>& requests() const { return requests_; }
    // The addresses of requests() alone.
    std::vector<std::string> urls() const;

    // Delivers a reply body (or a failure) to the request on the next run of the queue.
    void respond(RequestId id, std::string body) { finish(id, true, std::move(body)); }
    void fail(RequestId id) { finish(id, false, {}); }
    // Fails every request asked for so far, as a missing network would.
    void failAll();

  protected:
    void start(RequestId id, const std::string& url) override;

  private:
    std::vector<Request> requests_;
};

}  // namespace engine
