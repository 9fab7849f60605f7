#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Activate, deactivate and exit, from window focus, minimising and quitting.
class AppLifecycle {
  public:
    using Handler = std::function<void()>;
    using HandlerId = uint64_t;  // 0 is never handed out

    HandlerId onActivate(Handler h) { return add(activate_, std::move(h)); }
    HandlerId onDeactivate(Handler h) { return add(deactivate_, std::move(h)); }
    HandlerId onExit(Handler h) { return add(exit_, std::move(h)); }
    // Takes a handler back (an object going away before the platform does); unknown ids and
    // 0 are ignored.
    void remove(HandlerId id) {
        for (auto* list : {&activate_, &deactivate_, &exit_})
            std::erase_if(*list, [id](const Entry& e) { return e.id == id; });
    }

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
    struct Entry {
        HandlerId id;
        Handler fn;
    };
    HandlerId add(std::vector<Entry>& list, Handler h) {
        list.push_back({++lastId_, std::move(h)});
        return lastId_;
    }
    void fire(const std::vector<Entry>& list) {
        // A handler may add or take back handlers: walk a copy, and skip what was taken back.
        auto copy = list;
        for (auto& e : copy) {
            bool live =
                std::any_of(list.begin(), list.end(), [&](const Entry& x) { return x.id == e.id; });
            if (live) e.fn();
        }
    }
    std::vector<Entry> activate_, deactivate_, exit_;
    HandlerId lastId_ = 0;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace engine
