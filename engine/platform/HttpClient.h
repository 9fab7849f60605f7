#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/TaskQueue.h"

namespace engine {

// GET requests whose outcome is delivered on the main thread: every onDone and onFail runs
// from the main thread's TaskQueue (at the start of a frame), never inside get() and never on
// another thread, so the game stays single-threaded.
//
// Addresses: only http:// and https:// are fetched; "httpad://" (the ad pages' own scheme) is
// fetched as "http://". Anything else (file://, ftp://, an empty address, spaces or control
// characters) fails, delivered like any failure on the next frame; an empty address fails
// silently, which is how a missing server setting behaves. Only a reply with a 2xx status
// counts as done; any other is a failure. Redirects are followed (http/https only).
class HttpClient {
  public:
    using RequestId = uint64_t;
    using OnDone = std::function<void(const std::string& body)>;
    using OnFail = std::function<void()>;

    explicit HttpClient(TaskQueue& mainThread);
    virtual ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request; exactly one of the callbacks runs later unless it is cancelled.
    // Main thread only.
    RequestId get(const std::string& url, OnDone onDone, OnFail onFail = {});
    // Drops a request: neither callback runs. Unknown or finished ids are ignored.
    void cancel(RequestId id);
    // Requests started and not yet delivered or cancelled.
    size_t pending() const;

    // The address as it is fetched ("httpad://" -> "http://"), or nothing when it is not one
    // this client fetches.
    static std::optional<std::string> fetchableUrl(const std::string& url);

  protected:
    // Begins the transfer of a checked address. Called on the main thread from get().
    virtual void start(RequestId id, const std::string& url) = 0;
    // Hands an outcome to the main thread. Safe from any thread; ignored after cancel.
    void finish(RequestId id, bool ok, std::string body);

  private:
    struct Waiting {
        OnDone onDone;
        OnFail onFail;
    };
    // Owned jointly with the posted deliveries, so a delivery that runs after the client is
    // gone finds nothing to call.
    using WaitingMap = std::map<RequestId, Waiting>;

    TaskQueue& mainThread_;
    std::shared_ptr<WaitingMap> waiting_;
    RequestId nextId_ = 1;
};

}  // namespace engine
