/*
 * Reports local notifications as unsupported on the desktop, logging that on the first call only.
 */
#include "engine/platform/LocalNotifications.h"

#include "engine/platform/Log.h"

namespace engine {

bool DesktopLocalNotifications::supported() {
    if (!told_) {
        log::info() << "local notifications: none on the desktop, nothing to clear";
        told_ = true;
    }
    return false;
}

}  // namespace engine
