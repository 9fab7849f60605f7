#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>

#include "BenchWindow.h"
#include "engine/desktop/Offscreen.h"
#include "engine/desktop/Renderer.h"
#include "src/frontdesk/FrontScene.h"
#include "src/shell/GameScene.h"
#include "support/CounterClerk.h"
#include "support/FrontFigures.h"
#include "support/GameHarness.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kOpening = 10;  // frames that draw the front desk for the first time

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The process's peak resident memory so far, in MB (0 when unknown).
double peakMegabytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// A whole business day in fast mode from a fresh start, every frame drawn by `renderer`
// through `draw` as the screen would be: the worst frame's logic (worst_logic_ms), its drawing
// (worst_draw_ms, every seeker's look met for the first time included) and the two together
// (worst_frame_ms). The first frames draw the whole scene for the first time; after them
// (worst_draw_later_ms, rasterised_later, and the texts that worst frame laid out) a frame
// should rasterise nothing.
void playWholeDay(benchmark::State& state, GameHarness& h, engine::Renderer& renderer,
                  const std::function<void()>& draw) {
    GameScene* game = h.enterGame();
    if (!game) {
        state.SkipWithError("the game did not reach the office");
        return;
    }
    CounterClerk clerk(h, *game);
    renderer.takeWarmup(&h.platform.pictureWarmup);  // as the window's renderer does
    FrontScene* f = openDay(h, *game, {{3, 10}, {7, 10}, {5, 10}});
    if (!f) {
        state.SkipWithError("the day did not start");
        return;
    }
    f->setKskMode(FrontScene::HIGH_SPEED);
    double worstLogic = 0, worstDraw = 0, worstFrame = 0, worstLater = 0;
    int frames = 0, rasterisedLater = 0, worstLaterTexts = 0;
    while (f->isStart() && frames < 6000) {
        auto t0 = Clock::now();
        h.step();
        auto t1 = Clock::now();
        draw();
        auto t2 = Clock::now();
        worstLogic = std::max(worstLogic, msBetween(t0, t1));
        worstDraw = std::max(worstDraw, msBetween(t1, t2));
        worstFrame = std::max(worstFrame, msBetween(t0, t2));
        if (frames >= kOpening) {
            if (msBetween(t1, t2) > worstLater) worstLaterTexts = renderer.lastFrame().textsMade;
            worstLater = std::max(worstLater, msBetween(t1, t2));
            rasterisedLater += renderer.lastFrame().rasterised;
        }
        ++frames;
    }
    renderer.takeWarmup(nullptr);
    if (f->isStart()) {
        state.SkipWithError("the day did not end");
        return;
    }
    state.counters["frames"] = frames;
    state.counters["worst_logic_ms"] = worstLogic;
    state.counters["worst_draw_ms"] = worstDraw;
    state.counters["worst_frame_ms"] = worstFrame;
    state.counters["worst_draw_later_ms"] = worstLater;
    state.counters["rasterised_later"] = rasterisedLater;
    state.counters["worst_later_texts_made"] = worstLaterTexts;
    state.counters["introduced"] = clerk.introduced;
}

GameHarness::Setup daySetup() {
    GameHarness::Setup setup;
    setup.seed = 3;
    setup.record["tutorialEndFlg"] = engine::Value(1);
    return setup;
}

// The day drawn at 640 x 960 by the software renderer (the headless screenshot path).
void BM_WholeBusinessDayWorstFrame(benchmark::State& state) {
    for (auto _ : state) {
        GameHarness h(daySetup());
        engine::OffscreenRenderer r(640, 960);
        playWholeDay(state, h, r.renderer(), [&] { r.render(*h.stage); });
    }
}
BENCHMARK(BM_WholeBusinessDayWorstFrame)->Iterations(1)->Unit(benchmark::kSecond);

// The day shown in a 640 x 960 window, with the process's peak memory after it (peak_mb: run
// it alone, --benchmark_filter=InAWindow, for the day's own figure).
void BM_WholeBusinessDayInAWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window = openBenchWindow(state);
        if (!window) return;
        GameHarness h(daySetup());
        playWholeDay(state, h, window->renderer(), [&] {
            window->pumpEvents();
            window->present(*h.stage);
        });
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(window->renderer().sdl(), &info) == 0) state.SetLabel(info.name);
    }
    state.counters["peak_mb"] = peakMegabytes();
}
BENCHMARK(BM_WholeBusinessDayInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
