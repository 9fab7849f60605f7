#pragma once

#include <memory>

#include "engine/display/PictureWarmup.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/platform/TaskQueue.h"

namespace engine {

class KeyValueStore;
class AudioService;
class HttpClient;
class BrowserOpener;
class LocalNotifications;
class PictureDecoder;

// Every service the game reaches outside its own code, behind one object. The desktop build
// and the headless build fill it with their own implementations; a service left null is
// absent on this platform and the game does without it.
struct Platform {
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    std::unique_ptr<Clock> clock;
    RandomSource random{1};
    DeviceInfo device;
    AppLifecycle lifecycle;
    TaskQueue mainThread;  // completions from worker threads, run at the start of a frame

    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<AudioService> audio;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<BrowserOpener> browser;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<PictureDecoder> pictureDecoder;  // for pictures of web pages

    // Pictures to rasterise ahead; the window's renderer takes them.
    PictureWarmup pictureWarmup;

    bool headless = false;
};

}  // namespace engine
