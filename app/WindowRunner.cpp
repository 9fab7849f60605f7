#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include "app/ExitCode.h"
#include "app/Product.h"
#include "app/Runner.h"
#include "app/Screenshots.h"
#include "app/ScriptInput.h"
#include "engine/desktop/Fonts.h"
#include "engine/desktop/Renderer.h"
#include "engine/desktop/Window.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace {

using Wall = std::chrono::steady_clock;

double secondsSince(Wall::time_point t) {
    return std::chrono::duration<double>(Wall::now() - t).count();
}

// For the start-up benchmark (bench/startup_bench.cpp): with VELMORA_BENCH_FIRST_FRAME set,
// the moment the first frame was shown, on the steady clock, is printed to stdout.
void tellFirstFrameToBench(const engine::Window& window) {
    static const bool asked = std::getenv("VELMORA_BENCH_FIRST_FRAME") != nullptr;
    if (!asked) return;
    std::printf("first_frame_at_ms %.3f\n", std::chrono::duration<double, std::milli>(
                                                window.firstPresented().time_since_epoch())
                                                .count());
    std::fflush(stdout);
}

}  // namespace

// The window: ticks at the stage's frame rate; each tick moves the engine clock by the wall
// time since the last one, capped at two frame periods, so a stall or a pause never makes
// animations jump. Frame rate 0 runs no frames but keeps events and drawing going. A script
// plays into the logic frames as headless, beside what the player does with the mouse; its
// lines go on while the frame rate is 0, so that an `activate` can bring the app back.
int runWindow(const Options& options, Game& game, engine::InputScriptPlayer* script) {
    engine::Platform platform;
    auto stage = std::make_shared<engine::Stage>();
    std::string err;
    engine::WindowOptions wo;
    wo.title = product::kTitle;
    wo.whileTheRendererStarts = [&] {
        engine::FontLibrary::openAhead();
        game.loadAhead(*stage, platform);
    };
    if (options.width > 0) {
        wo.width = options.width;
        wo.height = options.height;
    }
    auto window = engine::Window::open(wo, &err);
    if (!window) {
        game.stop();
        engine::log::error() << err << " (try --headless)";
        return 1;
    }
    if (!engine::installFontTextMetrics(&err)) engine::log::warning() << err;

    auto clock = std::make_unique<engine::ManualClock>(static_cast<int64_t>(std::time(nullptr)));
    engine::ManualClock* manual = clock.get();
    platform.clock = std::move(clock);
    platform.random =
        options.seedGiven ? engine::RandomSource(options.seed) : engine::RandomSource::fromClock();
    auto deviceSize = [&] {
        platform.device.screenWidth = options.width > 0 ? options.width : window->pixelWidth();
        platform.device.screenHeight = options.height > 0 ? options.height : window->pixelHeight();
    };
    deviceSize();
    platform.device.keepAwake = true;

    std::vector<engine::RawPointer> pending;
    window->onPointer = [&](const engine::RawPointer& p) { pending.push_back(p); };
    window->lifecycle = &platform.lifecycle;
    window->clock = manual;
    window->renderer().takeWarmup(&platform.pictureWarmup);
    game.start(*stage, platform);
    platform.lifecycle.fireActivate();  // as at every launch

    Screenshots shots(options, platform.device.screenWidth, platform.device.screenHeight);
    const bool untilScriptEnds = script && options.frames < 0;
    auto last = Wall::now();
    auto next = last;
    double lostUnix = 0;  // wall time the capped clock did not take, kept for Unix time
    int n = 0;
    while (true) {
        window->stageWidth = stage->stageWidth;
        window->stageHeight = stage->stageHeight;
        if (!window->pumpEvents() || platform.lifecycle.quitRequested()) break;
        for (const auto& p : pending) game.pointer(p);
        pending.clear();
        deviceSize();

        const double rate =
            stage->frameRate > 0 ? stage->frameRate : engine::Stage::kNominalFrameRate;
        const auto period = std::chrono::duration<double>(1.0 / rate);
        auto now = Wall::now();
        if (now < next) {
            std::this_thread::sleep_for(
                std::min<Wall::duration>(std::chrono::duration_cast<Wall::duration>(next - now),
                                         std::chrono::milliseconds(4)));
            continue;
        }
        next += std::chrono::duration_cast<Wall::duration>(period);
        if (next < now) next = now + std::chrono::duration_cast<Wall::duration>(period);

        double dt = secondsSince(last);
        last = now;
        double step = std::min(dt, 2 * period.count());
        lostUnix += dt - step;
        std::vector<std::string> scriptShots;
        if (stage->frameRate > 0)
            manual->advanceMicros(static_cast<int64_t>(step * 1e6));
        else
            lostUnix += step;  // no frames: only Unix time moves
        // The script goes on without frames, so that it can bring the app back.
        if (script && game.input())
            scriptShots = playScriptLines(*script, *game.input(), *stage, platform, *manual);
        if (stage->frameRate > 0) game.frame();
        if (lostUnix >= 1) {
            manual->advanceUnixSeconds(static_cast<int64_t>(lostUnix));
            lostUnix -= static_cast<int64_t>(lostUnix);
        }
        window->present(*stage);
        if (++n == 1) tellFirstFrameToBench(*window);
        shots.afterFrame(n, *stage);
        for (const auto& file : scriptShots) shots.shoot(*stage, file);
        if (options.frames >= 0 && n >= options.frames) break;
        if (untilScriptEnds && script->finished()) break;
    }
    shots.atEnd(*stage);
    if (!window->closed()) platform.lifecycle.fireExit();
    game.stop();
    // The process ends next: the sound device is left for it to close.
    if (platform.audio) platform.audio->endOfRun();
    return exitCodeOf(platform, shots.failed());
}
