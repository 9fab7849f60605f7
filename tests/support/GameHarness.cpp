/*
 * Builds the platform services first, then the stage, then the app that runs on both, and keeps
 * raw pointers to the recording services for tests to inspect. Everything that moves the game goes
 * through a frame step: the clock advances, the app runs one frame, then the afterFrame hook is
 * called. Waits and pointer samples are built on that step; settle() is the exception, running
 * queued completions while the engine clock stands still.
 */
#include "support/GameHarness.h"

#include "engine/web/ShareDialog.h"

#include <cstdlib>
#include <stdexcept>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/JsonFileStore.h"
#include "engine/platform/Log.h"
#include "src/common/ShareDialogLook.h"
#include "src/shell/GameScene.h"

namespace {

// A function-local static, built on first use and shared by every harness in the process.
GameHarness::Drawing& drawing() {
    static GameHarness::Drawing d;
    return d;
}

}  // namespace

void GameHarness::setDrawing(Drawing d) {
    drawing() = std::move(d);
}

GameHarness::GameHarness(Setup setup) {
    // The static initialiser runs for the first harness only, so a metrics installer set later is
    // not called. The PNG writer, by contrast, is looked up at each shot.
    static bool fontsInstalled = [] {
        std::string err;
        return drawing().installTextMetrics && drawing().installTextMetrics(&err);
    }();
    (void)fontsInstalled;

    // The raw pointer is taken before ownership moves to the platform; it stays valid only while
    // the platform keeps this clock. The other recording services follow the same pattern.
    auto c = std::make_unique<engine::ManualClock>();
    clock = c.get();
    platform.clock = std::move(c);
    platform.headless = true;
    platform.random.seed(setup.seed);
    platform.device.screenWidth = setup.screenWidth;
    platform.device.screenHeight = setup.screenHeight;
    if (setup.saveDir.empty()) {
        auto m = std::make_unique<engine::MemoryStore>();
        memoryStore = m.get();
        if (!setup.record.empty()) m->stored["tobrel"] = setup.record;
        platform.store = std::move(m);
    } else {
        platform.store = std::make_unique<engine::JsonFileStore>(setup.saveDir);
    }
    auto h = std::make_unique<engine::RecordingHttpClient>(platform.mainThread);
    http = h.get();
    platform.http = std::move(h);
    if (setup.makeAudio) {
        platform.audio = setup.makeAudio(platform.mainThread);
    } else {
        auto a = std::make_unique<engine::HeadlessAudio>(&platform.mainThread);
        audio = a.get();
        platform.audio = std::move(a);
    }
    auto b = std::make_unique<engine::RecordingBrowserOpener>();
    browser = b.get();
    platform.browser = std::move(b);
    auto n = std::make_unique<engine::RecordingLocalNotifications>();
    notifications = n.get();
    platform.notifications = std::move(n);

    // Made before the share service, since the dialog is constructed with a reference to the
    // stage.
    stage = std::make_shared<engine::Stage>();
    if (setup.shareDialog) {
        platform.shareSheets = std::make_unique<engine::ShareDialogService>(
            *stage,
            [this](const std::string& t) {
                clipboard.push_back(t);
                return true;
            },
            shareDialogLook());
    } else {
        auto sh = std::make_unique<engine::RecordingShareSheetService>();
        shareSheets = sh.get();
        platform.shareSheets = std::move(sh);
    }
    GameAppSettings settings;
    settings.domain = setup.domain;
    app = std::make_unique<GameApp>(*stage, platform, settings);
    if (setup.start && !app->start()) throw std::runtime_error("the game did not start");
}

// The app holds references to the stage and the platform, so it goes first, while both are still
// alive.
GameHarness::~GameHarness() {
    app.reset();
}

void GameHarness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // 1/30 s in whole microseconds, the remainder spread so that 30 frames are 1 s.
        static const int64_t pattern[3] = {33333, 33333, 33334};
        // Indexed by the scheduler's count, not by i, so that thirty separate step() calls add up
        // like one step(30): ten rounds of 33333 + 33333 + 33334 = 100000 microseconds make one
        // second.
        clock->advanceMicros(pattern[app->scheduler().frameCount() % 3]);
        app->frame();
        if (afterFrame) afterFrame();
    }
}

void GameHarness::stepTaking(int frames, double ms) {
    for (int i = 0; i < frames; ++i) {
        clock->advanceMillis(ms);
        app->frame();
        if (afterFrame) afterFrame();
    }
}

bool GameHarness::waitFor(const std::function<bool()>& cond, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (cond()) return true;
        step();
    }
    // The last frame may have made the condition true, so it is tested once more; with maxFrames 0
    // this is the only test.
    return cond();
}

bool GameHarness::settle(const std::function<bool()>& cond, int wallMs) {
    // Real time is measured here because the harness clock moves only when told to, and would
    // never reach a deadline.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wallMs);
    for (;;) {
        platform.mainThread.runPending();
        if (cond()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool GameHarness::waitLoaded(int maxFrames) {
    return waitFor([this] { return main().sceneInLoading() == nullptr; }, maxFrames);
}

GameScene* GameHarness::enterGame(int maxFrames) {
    // Two loading gates are passed, before and after toGame(), each with the full bound, so the
    // call may run up to twice maxFrames.
    if (!waitLoaded(maxFrames)) return nullptr;
    main().toGame();
    if (!waitLoaded(maxFrames)) return nullptr;
    return main().gameScene.get();
}

int GameHarness::soundsPlayed(const std::string& name) const {
    if (!audio) return 0;
    const auto& ev = audio->events();
    return static_cast<int>(std::count_if(ev.begin(), ev.end(), [&](const auto& e) {
        return e.kind == engine::HeadlessAudio::Event::Kind::Play && e.name == name;
    }));
}

bool GameHarness::shot(const std::string& file) const {
    const char* dir = std::getenv("VELMORA_SHOTS");
    // Having no folder or no writer counts as success, so tests can call shot() unconditionally.
    if (!dir || !*dir || !drawing().writePng) return true;
    std::string err;
    bool ok = drawing().writePng(*stage, platform.device.screenWidth, platform.device.screenHeight,
                                 std::string(dir) + "/" + file, &err);
    if (!ok) engine::log::error() << "GameHarness: screenshot " << file << ": " << err;
    return ok;
}

void GameHarness::sample(engine::RawPointer::Kind kind, engine::Point p) {
    engine::RawPointer s;
    s.kind = kind;
    s.stagePoint = p;
    // Stamped before step() advances the clock, so a tap's press and release lie one frame apart,
    // about 33 ms.
    s.timeMs = clock->millis();
    app->pointer(s);
    step();
}

void GameHarness::press(engine::Point p) {
    sample(engine::RawPointer::Kind::Down, p);
}
void GameHarness::move(engine::Point p) {
    sample(engine::RawPointer::Kind::Move, p);
}
void GameHarness::release(engine::Point p) {
    sample(engine::RawPointer::Kind::Up, p);
}

void GameHarness::tap(engine::Point p) {
    press(p);
    release(p);
}

// Leaves out untouched on failure. Bounds at x 100, y 20, 40 wide and 10 high give (120, 25).
bool GameHarness::centreOf(const std::string& path, engine::Point& out) const {
    engine::DisplayPtr o = stage->find(path);
    if (!o || o->hiddenBy()) return false;  // a hidden object takes no touch
    engine::Rect r = o->getBounds(nullptr);
    if (r.empty()) return false;
    out = {r.x + r.w / 2, r.y + r.h / 2};
    return true;
}

bool GameHarness::tap(const std::string& path) {
    engine::Point p;
    // The centre is worked out once, so the release lands where the press did even if the object
    // moves in the frame between.
    if (!centreOf(path, p)) return false;
    tap(p);
    return true;
}
