/*
 * Starts a platform on a ManualClock; the service headers are included because the unique_ptr
 * members need complete types when they are destroyed.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/AudioService.h"
#include "engine/platform/BrowserOpener.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/PictureDecoder.h"

namespace engine {

Platform::Platform() : clock(std::make_unique<ManualClock>()) {}
Platform::~Platform() = default;

}  // namespace engine
