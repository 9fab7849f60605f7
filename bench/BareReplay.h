#pragma once

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "engine/desktop/Renderer.h"
#include "engine/desktop/Window.h"

// The frame a stage shows, drawn and presented by the engine in a window, against a bare SDL
// loop of the very same geometry calls with the same textures and clips: the least any engine
// could ask of the renderer for that frame. The stage stands still meanwhile. Reports the
// engine's wall time as the benchmark's time, `bare_ms`, `ratio` (engine over bare, wall
// time), and the main thread's CPU time of each (`engine_cpu_ms`, `bare_cpu_ms`: their
// difference is the engine's own work, whatever the driver's threads do). The two take turns
// going first, so that neither always waits for the other's frame to be finished.
namespace bare_replay {

using Clock = std::chrono::steady_clock;

inline double threadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

inline void drawBare(SDL_Renderer* sdl, const std::vector<engine::Renderer::GeometryCall>& calls) {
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

struct Times {
    double wall = 0, cpu = 0;
    template <class F>
    void add(F&& f) {
        auto w0 = Clock::now();
        double c0 = threadSeconds();
        f();
        cpu += threadSeconds() - c0;
        wall += std::chrono::duration<double>(Clock::now() - w0).count();
    }
};

// Needs a display with OpenGL: xvfb-run gives one. False, with the benchmark skipped, when
// the window has no accelerated renderer.
inline bool againstBare(benchmark::State& state, engine::Window& window,
                        const engine::DisplayObject& stage) {
    SDL_Renderer* sdl = window.renderer().sdl();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) {
        state.SkipWithError("no accelerated renderer: run under a display (xvfb-run)");
        return false;
    }
    for (int i = 0; i < 10; ++i) window.present(stage);  // every picture and text made
    std::vector<engine::Renderer::GeometryCall> calls;
    window.renderer().record(&calls);
    window.present(stage);
    window.renderer().record(nullptr);

    Times engine, bare;
    bool engineFirst = true;
    for (auto _ : state) {
        double before = engine.wall;
        if (engineFirst) engine.add([&] { window.present(stage); });
        bare.add([&] { drawBare(sdl, calls); });
        if (!engineFirst) engine.add([&] { window.present(stage); });
        state.SetIterationTime(engine.wall - before);
        engineFirst = !engineFirst;
        SDL_PumpEvents();
    }
    double n = double(state.iterations());
    if (n > 0) {
        state.counters["bare_ms"] = bare.wall / n * 1e3;
        state.counters["ratio"] = bare.wall > 0 ? engine.wall / bare.wall : 0;
        state.counters["engine_cpu_ms"] = engine.cpu / n * 1e3;
        state.counters["bare_cpu_ms"] = bare.cpu / n * 1e3;
    }
    state.counters["calls"] = double(calls.size());
    state.SetLabel(info.name);
    return true;
}

}  // namespace bare_replay
