#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One share sheet of the device: filled with a message and a URL, then launched. It tells its
// listeners once when the player has shared (completion) or turned it down (cancellation).
// Listeners run on the main thread. A released sheet has no listeners and never calls back,
// so an owner that is going away releases its sheet first.
class ShareSheet : public std::enable_shared_from_this<ShareSheet> {
  public:
    virtual ~ShareSheet() = default;

    void onCompletion(std::function<void()> listener) { completed_ = std::move(listener); }
    void onCancellation(std::function<void()> listener) { cancelled_ = std::move(listener); }
    // Empties the message and the URLs.
    virtual void clear() = 0;
    virtual void setMessage(const std::string& message) = 0;
    virtual void addUrl(const std::string& url) = 0;
    // False when the sheet could not be shown.
    virtual bool launch() = 0;
    // Drops both listeners for good and takes the sheet off the screen.
    void release();
    bool released() const { return released_; }

  protected:
    // For the sheet itself: tells the listener, if any is left. A listener may release the
    // sheet while it runs.
    void complete() { notify(completed_); }
    void cancel() { notify(cancelled_); }
    // Takes the sheet off the screen (release); nothing by default.
    virtual void dismiss() {}

  private:
    void notify(const std::function<void()>& listener);

    std::function<void()> completed_, cancelled_;
    bool released_ = false;
};

// The device's share sheets.
class ShareSheetService {
  public:
    static constexpr const char* kTwitter = "twitter";

    virtual ~ShareSheetService() = default;
    virtual bool supported() const = 0;
    // A new sheet for a service (kTwitter); null when none can be made.
    virtual std::shared_ptr<ShareSheet> make(const std::string& service) = 0;
};

// A sheet that shows nothing and writes down what it was given; a test completes or
// cancels it as the player would.
class RecordingShareSheet : public ShareSheet {
  public:
    explicit RecordingShareSheet(std::string service) : service(std::move(service)) {}

    void clear() override;
    void setMessage(const std::string& m) override { message = m; }
    void addUrl(const std::string& url) override { urls.push_back(url); }
    bool launch() override;

    void playerShares() { complete(); }
    void playerCancels() { cancel(); }

    std::string service;
    std::string message;
    std::vector<std::string> urls;
    int clears = 0;
    int launches = 0;
    bool failLaunch = false;
};

// Makes recording sheets and keeps every one it made; can play a device without sheets or
// one that fails to make them.
class RecordingShareSheetService : public ShareSheetService {
  public:
    bool supported() const override { return isSupported; }
    std::shared_ptr<ShareSheet> make(const std::string& service) override;

    bool isSupported = true;
    bool failMake = false;
    std::vector<std::shared_ptr<RecordingShareSheet>> made;
};

}  // namespace engine
