#include <cstdio>

#include "app/Runner.h"
#include "app/Screenshots.h"
#include "engine/platform/Clock.h"
#include "engine/render/Fonts.h"

// No window: a manual clock moved exactly 1/30 s per frame, frames as fast as they go.
int runHeadless(const Options& options, Game& game) {
    std::string err;
    if (!engine::installFontTextMetrics(&err)) std::fprintf(stderr, "velmora: %s\n", err.c_str());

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
    const int frames = options.frames >= 0 ? options.frames : Options::kDefaultHeadlessFrames;
    const double rate = engine::Stage::kNominalFrameRate;
    int n = 0;
    while (n < frames && !platform.lifecycle.quitRequested()) {
        ++n;
        // Whole microseconds that never drift: frame n ends at n / 30 s.
        int64_t target = static_cast<int64_t>(n * 1000000.0 / rate);
        int64_t before = static_cast<int64_t>((n - 1) * 1000000.0 / rate);
        manual->advanceMicros(target - before);
        if (stage->frameRate > 0) game.frame();
        shots.afterFrame(n, *stage);
    }
    shots.atEnd(*stage);
    platform.lifecycle.fireExit();
    if (platform.lifecycle.quitRequested() && platform.lifecycle.exitCode() != 0)
        return platform.lifecycle.exitCode();
    return shots.failed() ? 1 : 0;
}
