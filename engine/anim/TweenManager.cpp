/*
 * Builds tweens that share one core and advances the listed ones on each update(). The core holds
 * the list and the tick; tweens see it only weakly and add themselves through enlist(). Leaving
 * the list happens here, after the walk, so indices stay valid while handlers start and pause
 * tweens.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>

namespace engine {

TweenManager::~TweenManager() {
    for (auto& t : core_->active) t->listed_ = false;
}

std::shared_ptr<PropertyTween> TweenManager::tween(const DisplayPtr& target, double seconds,
                                                   Easing easing) {
    return adopt(std::make_shared<PropertyTween>(target, seconds, easing));
}

std::shared_ptr<PropertyTween> TweenManager::tween(double seconds, Easing easing) {
    return adopt(std::make_shared<PropertyTween>(std::weak_ptr<DisplayObject>(), seconds, easing));
}

std::shared_ptr<TweenGroup> TweenManager::serial(std::vector<TweenPtr> children) {
    // Only the group gets the core here, and only the group needs listing, since it seeks its
    // children itself.
    return adopt(std::make_shared<TweenGroup>(TweenGroup::Mode::Serial, std::move(children)));
}

std::shared_ptr<TweenGroup> TweenManager::parallel(std::vector<TweenPtr> children) {
    return adopt(std::make_shared<TweenGroup>(TweenGroup::Mode::Parallel, std::move(children)));
}

std::shared_ptr<FunctionStep> TweenManager::call(std::function<void()> fn,
                                                 std::function<void()> back) {
    return adopt(std::make_shared<FunctionStep>(std::move(fn), std::move(back)));
}

void TweenManager::update(double dt) {
    TweenCore& c = *core_;
    if (c.updating) return;  // a completion handler cannot nest an update
    ++c.tick;
    c.updating = true;
    // Index walk: tweens started meanwhile are appended, and wait for the next tick.
    for (size_t i = 0; i < c.active.size(); ++i) {
        // The copy keeps the tween alive and stays valid if a handler's push_back moves the list's
        // storage.
        TweenPtr t = c.active[i];
        if (t->playing_ && t->joinTick_ <= c.tick) t->advance(dt);
    }
    c.updating = false;
    std::erase_if(c.active, [](const TweenPtr& t) {
        // A tween restarted by its own handler is playing again and keeps its place.
        if (t->playing_) return false;
        t->listed_ = false;
        return true;
    });
}

size_t TweenManager::playingCount() const {
    return std::count_if(core_->active.begin(), core_->active.end(),
                         [](const TweenPtr& t) { return t->isPlaying(); });
}

}  // namespace engine
