#include <chrono>
#include <thread>

#include "app/ExitCode.h"
#include "app/Runner.h"
#include "app/Screenshots.h"
#include "app/ScriptInput.h"
#include "engine/desktop/Fonts.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/PictureDecoder.h"

namespace {
constexpr int kMaxScriptFrames = 30 * 60 * 60;  // an hour of game time
// How long a frame waits for a request in flight (wall time) before the next one runs.
constexpr auto kNetworkWait = std::chrono::milliseconds(250);

// Frames run far faster than the network answers: after a frame with a request or a page's
// picture decode in flight, wait until an answer is there for the next frame (or it has
// waited its share), so a local server's pages arrive at the same frame every run.
void letTheNetworkAnswer(engine::Platform& platform) {
    auto inFlight = [&platform] {
        return (platform.http && platform.http->pending() > 0) ||
               (platform.pictureDecoder && platform.pictureDecoder->pending() > 0);
    };
    auto end = std::chrono::steady_clock::now() + kNetworkWait;
    while (inFlight() && platform.mainThread.empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}
}  // namespace

// No window: a manual clock moved exactly 1/30 s per frame, frames as fast as they go.
int runHeadless(const Options& options, Game& game, engine::InputScriptPlayer* script) {
    std::string err;
    if (!engine::installFontTextMetrics(&err)) engine::log::warning() << err;

    engine::Platform platform;
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock* manual = clock.get();
    platform.clock = std::move(clock);
    platform.headless = true;
    platform.random.seed(options.seedGiven ? options.seed : 1);
    platform.device.screenWidth = options.width > 0 ? options.width : 640;
    platform.device.screenHeight = options.height > 0 ? options.height : 960;

    auto stage = std::make_shared<engine::Stage>();
    game.start(*stage, platform);
    platform.lifecycle.fireActivate();  // as at every launch

    Screenshots shots(options, platform.device.screenWidth, platform.device.screenHeight);
    // With an input script and no --frames, the run lasts until the script is over.
    const bool untilScriptEnds = script && options.frames < 0;
    const int frames = options.frames >= 0 ? options.frames
                       : untilScriptEnds   ? kMaxScriptFrames
                                           : Options::kDefaultHeadlessFrames;
    const double rate = engine::Stage::kNominalFrameRate;
    int n = 0;
    while (n < frames && !platform.lifecycle.quitRequested() &&
           !(untilScriptEnds && script->finished())) {
        ++n;
        // Whole microseconds that never drift: frame n ends at n / 30 s.
        int64_t target = static_cast<int64_t>(n * 1000000.0 / rate);
        int64_t before = static_cast<int64_t>((n - 1) * 1000000.0 / rate);
        manual->advanceMicros(target - before);
        std::vector<std::string> scriptShots;
        if (script && game.input())
            scriptShots = playScriptLines(*script, *game.input(), *stage, platform, *manual);
        if (stage->frameRate > 0) game.frame();
        letTheNetworkAnswer(platform);
        shots.afterFrame(n, *stage);
        for (const auto& file : scriptShots) shots.shoot(*stage, file);
    }
    shots.atEnd(*stage);
    platform.lifecycle.fireExit();
    game.stop();
    return exitCodeOf(platform, shots.failed());
}
