#pragma once

#include <functional>
#include <vector>

namespace engine {

// Activate, deactivate and exit, from window focus, minimising and quitting.
class AppLifecycle {
  public:
    using Handler = std::function<void()>;
    void onActivate(Handler h) { activate_.push_back(std::move(h)); }
    void onDeactivate(Handler h) { deactivate_.push_back(std::move(h)); }
    void onExit(Handler h) { exit_.push_back(std::move(h)); }

    void fireActivate() { fire(activate_); }
    void fireDeactivate() { fire(deactivate_); }
    void fireExit() { fire(exit_); }

    // Asks the run loop to end with the given exit code after the current frame.
    void requestQuit(int code) {
        quitRequested_ = true;
        exitCode_ = code;
    }
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

  private:
    static void fire(const std::vector<Handler>& hs) {
        auto copy = hs;  // a handler may add handlers
        for (auto& h : copy) h();
    }
    std::vector<Handler> activate_, deactivate_, exit_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace engine
