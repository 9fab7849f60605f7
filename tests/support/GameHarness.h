#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/platform/BrowserOpener.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HeadlessAudio.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingHttpClient.h"
#include "engine/platform/ShareSheet.h"
#include "src/shell/GameApp.h"
#include "src/shell/Main.h"

// The whole game on the headless platform, for play tests: an exact clock (1/30 s a frame),
// a seeded random source, save records in memory (or in a directory), and recorded pages and
// requests. Drive it with presses and releases on stage points or instance paths, step frames,
// and wait for a condition with a frame bound.
class GameScene;

class GameHarness {
  public:
    struct Setup {
        uint64_t seed = 1;
        int screenWidth = 640;
        int screenHeight = 960;
        std::string saveDir;         // empty: a MemoryStore
        engine::ValueRecord record;  // preset save record ("tobrel") for a MemoryStore
        std::string domain;
        bool start = true;         // run Main's start-up in the constructor
        bool shareDialog = false;  // the desktop's share dialog instead of recording sheets
        // Makes the sound service, e.g. the desktop's mixer; unset: a recording HeadlessAudio.
        std::function<std::unique_ptr<engine::AudioService>(engine::TaskQueue& mainThread)>
            makeAudio;
    };

    // What drawing needs from the desktop engine: real font metrics for text layout and a PNG
    // writer for shot(). Programs that link it set these once before the first harness
    // (useDesktopDrawing() in tests/support/desktop/); without them text keeps the layout's
    // estimate and shot() writes nothing, so a program on the core engine alone runs the game.
    struct Drawing {
        std::function<bool(std::string* error)> installTextMetrics;
        std::function<bool(const engine::Stage&, int width, int height, const std::string& file,
                           std::string* error)>
            writePng;
    };
    static void setDrawing(Drawing drawing);

    GameHarness() : GameHarness(Setup{}) {}
    explicit GameHarness(Setup setup);
    ~GameHarness();

    engine::Platform platform;
    engine::ManualClock* clock = nullptr;
    engine::MemoryStore* memoryStore = nullptr;  // null with a saveDir
    engine::RecordingHttpClient* http = nullptr;
    engine::RecordingBrowserOpener* browser = nullptr;
    // Records every play, stop and volume change; null when the setup made its own service.
    engine::HeadlessAudio* audio = nullptr;
    engine::RecordingLocalNotifications* notifications = nullptr;
    // Share sheets the game made; set isSupported false for a device without them. Null with
    // the share dialog, whose copies land in clipboard.
    engine::RecordingShareSheetService* shareSheets = nullptr;
    std::vector<std::string> clipboard;
    engine::StagePtr stage;
    std::unique_ptr<GameApp> app;

    Main& main() { return app->main(); }
    engine::KeyValueRecord& so() { return *app->main().so; }

    // Runs after every frame the harness runs, as a window draws after each (null: nothing).
    std::function<void()> afterFrame;

    // Runs n frames, each 1/30 s.
    void step(int frames = 1);
    // Runs n frames, each taking ms milliseconds of the clock (a slow device).
    void stepTaking(int frames, double ms);
    // Steps until cond holds, at most maxFrames; true when it held.
    bool waitFor(const std::function<bool()>& cond, int maxFrames);
    // Lets the network answer without moving the engine clock: runs the completions that
    // come back (as the next frame's first phase would) until cond holds or wallMs of wall
    // time have passed; true when it held. Engine timings stay exact.
    bool settle(const std::function<bool()>& cond, int wallMs = 5000);
    // Waits for the loading gate to end (the top scene started).
    bool waitLoaded(int maxFrames = 120);
    // Leaves for the game (Main.toGame) and waits until the game scene has started, with the
    // office open; null when it did not come in time.
    GameScene* enterGame(int maxFrames = 120);

    // The app goes to the background and comes back, as the script lines deactivate and
    // activate; away moves Unix time only (negative: the device clock set back), as no frames
    // run while the app is away.
    void deactivate() { platform.lifecycle.fireDeactivate(); }
    void activate() { platform.lifecycle.fireActivate(); }
    void away(int64_t seconds) { clock->advanceUnixSeconds(seconds); }

    // How many times a sound was started since the harness was made; always 0 when the setup
    // made its own sound service (makeAudio), which keeps no record of what played.
    int soundsPlayed(const std::string& name) const;
    // Writes what the stage shows to $VELMORA_SHOTS/file when that variable names a folder,
    // for a developer to look at; false (with the reason logged) only when writing failed.
    bool shot(const std::string& file) const;

    // Pointer samples at stage points, dispatched in the next frame (which these run).
    void press(engine::Point p);
    void move(engine::Point p);
    void release(engine::Point p);
    void tap(engine::Point p);
    // The centre of an instance path's stage bounds, below the stage ("a.b.c"); false when
    // there is no such object or it is hidden (itself or a container holding it), as a
    // player could not touch it there.
    bool centreOf(const std::string& path, engine::Point& out) const;
    // Press and release on an instance path, with a frame between; false when it is missing
    // or hidden.
    bool tap(const std::string& path);

  private:
    void sample(engine::RawPointer::Kind kind, engine::Point p);
};
