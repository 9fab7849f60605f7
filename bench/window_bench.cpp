#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "BusyFrontDesk.h"
#include "engine/desktop/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// The same geometry calls with the same textures straight to SDL: the least any engine
// could ask of the renderer for this frame.
void drawBare(SDL_Renderer* sdl, const std::vector<engine::Renderer::GeometryCall>& calls) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderClear(sdl);
    bool clipped = false;
    for (const auto& c : calls) {
        if (c.clipped || clipped) SDL_RenderSetClipRect(sdl, c.clipped ? &c.clip : nullptr);
        clipped = c.clipped;
        SDL_RenderGeometry(sdl, c.texture, c.verts.data(), int(c.verts.size()), c.indices.data(),
                           int(c.indices.size()));
    }
    SDL_RenderPresent(sdl);
}

// The busiest front-desk frame drawn and shown in a window by the accelerated renderer,
// against a bare SDL loop of the same calls in the same window (bare_ms, ratio). Needs a
// display with OpenGL: xvfb-run gives one.
void BM_FrontDeskBusiestFrameAccelerated(benchmark::State& state) {
    BusyFrontDesk d;
    if (!d.ready) {
        state.SkipWithError("the front desk did not fill up");
        return;
    }
    auto window = openBenchWindow(state);
    if (!window) return;
    SDL_Renderer* sdl = window->renderer().sdl();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) {
        state.SkipWithError("no accelerated renderer: run under a display (xvfb-run)");
        return;
    }
    for (int i = 0; i < 10; ++i) {  // every picture and text of the frame rasterised
        d.frame();
        window->present(*d.h.stage);
    }
    std::vector<engine::Renderer::GeometryCall> calls;
    window->renderer().record(&calls);
    window->present(*d.h.stage);
    window->renderer().record(nullptr);

    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        window->present(*d.h.stage);
        auto t1 = Clock::now();
        drawBare(sdl, calls);
        auto t2 = Clock::now();
        engineSeconds += secondsBetween(t0, t1);
        bareSeconds += secondsBetween(t1, t2);
        state.SetIterationTime(secondsBetween(t0, t1));
        SDL_PumpEvents();
    }
    double n = double(state.iterations());
    state.counters["bare_ms"] = n > 0 ? bareSeconds / n * 1e3 : 0;
    state.counters["ratio"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
    state.SetLabel(info.name);
    reportDraw(state, window->renderer());
}
BENCHMARK(BM_FrontDeskBusiestFrameAccelerated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
