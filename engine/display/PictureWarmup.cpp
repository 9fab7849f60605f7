#include "engine/display/PictureWarmup.h"

#include <algorithm>

namespace engine {

void PictureWarmup::want(PicturePtr picture) {
    if (!taken_ || !picture || picture->path.empty() || picture->rendererData) return;
    if (std::find(queue_.begin(), queue_.end(), picture) != queue_.end()) return;
    queue_.push_back(std::move(picture));
}

PicturePtr PictureWarmup::next() {
    if (queue_.empty()) return nullptr;
    PicturePtr p = std::move(queue_.front());
    queue_.pop_front();
    return p;
}

void PictureWarmup::setTaken(bool on) {
    taken_ = on;
    if (!on) queue_.clear();
}

}  // namespace engine
