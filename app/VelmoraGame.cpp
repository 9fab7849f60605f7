/*
 * Connects the runner to GameApp: it fills the platform with services, silent or recording ones
 * when headless, and passes frames and pointer samples on. The app is made in loadAhead() or,
 * failing that, in start(), which must install the services before it starts the app. stop()
 * destroys the app, after which the forwarding methods do nothing.
 */
#include <cstdio>
#include <memory>
#include <optional>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Product.h"
#include "engine/desktop/Clipboard.h"
#include "engine/desktop/CurlHttpClient.h"
#include "engine/desktop/SdlAudio.h"
#include "engine/desktop/SdlPictureDecoder.h"
#include "engine/platform/BrowserOpener.h"
#include "engine/platform/HeadlessAudio.h"
#include "engine/platform/JsonFileStore.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/web/ShareDialog.h"
#include "src/ads/AppServer.h"
#include "src/common/ShareDialogLook.h"
#include "src/shell/GameApp.h"

namespace {

// The real game: fills the platform with the desktop's services and runs GameApp on it.
class VelmoraGame : public Game {
  public:
    explicit VelmoraGame(const Options& o) : options_(o) {}

    // Runs before start() has filled the platform, so the work begun here cannot count on its
    // services.
    void loadAhead(engine::Stage& stage, engine::Platform& platform) override {
        app_ = std::make_unique<GameApp>(stage, platform, settings());
        app_->loadAhead();
    }

    void start(engine::Stage& stage, engine::Platform& platform) override {
        // main has resolved and checked the folder.
        platform.store = std::make_unique<engine::JsonFileStore>(options_.saveDir);
        engine::CurlHttpClient::Options http;
        http.userAgent = product::userAgent();
        platform.http = std::make_unique<engine::CurlHttpClient>(platform.mainThread, http);
        platform.pictureDecoder = std::make_unique<engine::SdlPictureDecoder>(platform.mainThread);
        if (platform.headless)
            platform.audio = silentAudio(platform);
        else
            platform.audio = engine::openDesktopAudio(VELMORA_SOUND_DIR, platform.mainThread);
        if (platform.headless)
            platform.browser = std::make_unique<engine::RecordingBrowserOpener>();
        else
            platform.browser = std::make_unique<engine::DesktopBrowserOpener>();
        if (platform.headless)
            platform.notifications = std::make_unique<engine::RecordingLocalNotifications>();
        else
            platform.notifications = std::make_unique<engine::DesktopLocalNotifications>();
        // Our own share dialog, in the window and in headless runs alike.
        platform.shareSheets = std::make_unique<engine::ShareDialogService>(
            stage, engine::copyToClipboard, shareDialogLook());

        // Still null in a headless run, which never calls loadAhead().
        if (!app_) app_ = std::make_unique<GameApp>(stage, platform, settings());
        // The quit request carries code 1, which becomes the process's exit code.
        if (!app_->start()) platform.lifecycle.requestQuit(1);
    }

    void frame() override {
        // An app that failed to start still exists, so the pointer check alone would not keep
        // frames from it.
        if (app_ && app_->started()) app_->frame();
    }

    void pointer(const engine::RawPointer& p) override {
        if (app_) app_->pointer(p);
    }

    void stop() override { app_.reset(); }

    // The dispatcher belongs to the app, so this pointer is good only until stop().
    engine::InputDispatcher* input() override { return app_ ? &app_->input() : nullptr; }

  private:
    // An empty option is passed as no value, so resolveHost() can tell "not given" from a host.
    GameAppSettings settings() const {
        std::optional<std::string> flag;
        if (!options_.appserver.empty()) flag = options_.appserver;
        GameAppSettings s;
        s.domain = AppServer::resolveHost(flag);
        return s;
    }

    // Headless runs hear nothing and keep no record of what played; each sound ends after its
    // length, as on a device, so a long run holds only what still plays.
    static std::unique_ptr<engine::AudioService> silentAudio(engine::Platform& platform) {
        auto audio = std::make_unique<engine::HeadlessAudio>(&platform.mainThread);
        audio->setRecording(false);
        // Ending sounds on time needs a clock to measure by; without one this step is skipped.
        if (platform.clock)
            audio->endOnTime(*platform.clock, engine::HeadlessAudio::wavLengths(VELMORA_SOUND_DIR));
        return audio;
    }

    // A copy, so the game does not depend on how long the caller keeps its own.
    Options options_;
    std::unique_ptr<GameApp> app_;
};

}  // namespace

// The demo is chosen here, before a VelmoraGame exists, so none of the real game's services are
// set up for it.
std::unique_ptr<Game> makeGame(const Options& options) {
    if (options.demo) return makeDemoGame();
    return std::make_unique<VelmoraGame>(options);
}
