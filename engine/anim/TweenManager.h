#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

// What the manager and its tweens share, so a tween outliving its manager stays harmless.
struct TweenCore {
    std::vector<TweenPtr> active;
    uint64_t tick = 0;
    bool updating = false;
};

// Makes tweens and advances the playing ones, in the order they began to play. A playing tween
// is kept alive by the manager until it ends or is paused. A tween that starts playing during
// update() first moves in the next update().
class TweenManager {
  public:
    TweenManager() : core_(std::make_shared<TweenCore>()) {}
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    std::shared_ptr<PropertyTween> tween(const DisplayPtr& target, double seconds,
                                         Easing easing = ease::linear);
    // A tween of getter/setter values only.
    std::shared_ptr<PropertyTween> tween(double seconds, Easing easing = ease::linear);
    std::shared_ptr<TweenGroup> serial(std::vector<TweenPtr> children);
    std::shared_ptr<TweenGroup> parallel(std::vector<TweenPtr> children);
    std::shared_ptr<FunctionStep> call(std::function<void()> fn, std::function<void()> back = {});

    // Advances every playing tween by dt seconds and runs the completions reached.
    void update(double dt);
    size_t playingCount() const;

  private:
    template <class T>
    std::shared_ptr<T> adopt(std::shared_ptr<T> t) {
        t->core_ = core_;
        return t;
    }
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
