#pragma once

#include <string>
#include <vector>

namespace engine {

// The device's local notifications, as far as the game uses them: it schedules none, it only
// clears what is pending and the app's badge. Every call may fail on a device; callers ignore
// failures.
class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    virtual bool supported() = 0;
    virtual void cancelAll() = 0;
    virtual void setBadge(int number) = 0;
};

// The desktop has no notification centre of the game's: unsupported, so nothing is ever
// cleared. It says so once on stderr, the first time it is asked.
class DesktopLocalNotifications : public LocalNotifications {
  public:
    bool supported() override;
    void cancelAll() override {}
    void setBadge(int) override {}

  private:
    bool told_ = false;
};

// Records every call (tests, headless runs); supported unless told otherwise.
class RecordingLocalNotifications : public LocalNotifications {
  public:
    bool isSupported = true;
    // "supported", "cancelAll" and "badge N", in order.
    std::vector<std::string> calls;

    bool supported() override {
        calls.push_back("supported");
        return isSupported;
    }
    void cancelAll() override { calls.push_back("cancelAll"); }
    void setBadge(int number) override { calls.push_back("badge " + std::to_string(number)); }
};

}  // namespace engine
