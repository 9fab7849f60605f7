#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/desktop/Window.h"

// A 640 x 960 window on the display the bench runs under; null, with the benchmark marked
// as failed, when none opens.
inline std::unique_ptr<engine::Window> openBenchWindow(benchmark::State& state) {
    std::string err;
    engine::WindowOptions wo;
    wo.title = "bench";
    auto window = engine::Window::open(wo, &err);
    if (!window) state.SkipWithError(("no window: " + err).c_str());
    return window;
}
