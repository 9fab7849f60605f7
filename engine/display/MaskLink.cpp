#include "engine/display/MaskLink.h"

#include "engine/display/DisplayObject.h"

namespace engine {

void MaskLink::set(std::shared_ptr<DisplayObject> target) {
    // Counted before the old one is let go: assigning the same object keeps it counted.
    if (target) ++target->maskUsers_;
    if (target_) --target_->maskUsers_;
    target_ = std::move(target);
}

}  // namespace engine
