#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/desktop/Renderer.h"
#include "engine/desktop/Window.h"

// A 640 x 960 window on the display the bench runs under; null, with the reason in *error,
// when none opens.
inline std::unique_ptr<engine::Window> openBenchWindow(std::string* error) {
    std::string err;
    engine::WindowOptions wo;
    wo.title = "bench";
    auto window = engine::Window::open(wo, &err);
    if (!window && error) *error = "no window: " + err;
    return window;
}

// The same, with the benchmark marked as failed when none opens.
inline std::unique_ptr<engine::Window> openBenchWindow(benchmark::State& state) {
    std::string err;
    auto window = openBenchWindow(&err);
    if (!window) state.SkipWithError(err.c_str());
    return window;
}

// A bench child's window, shown in the window the way the window runner shows the game: the
// renderer makes wanted pictures ready (a harness made with setup.start false starts here,
// after the renderer took them, as the runner starts the game), and every frame the harness
// runs is presented after `each` has seen it. Null, with the reason on stderr, when none
// opens.
template <class Harness, class Each>
std::unique_ptr<engine::Window> showInAWindow(Harness& h, Each each) {
    std::string err;
    auto window = openBenchWindow(&err);
    if (!window) {
        std::fprintf(stderr, "%s\n", err.c_str());
        return window;
    }
    window->renderer().takeWarmup(&h.platform.pictureWarmup);
    engine::Window* w = window.get();
    h.afterFrame = [&h, w, each] {
        w->pumpEvents();
        w->present(*h.stage);
        each();
    };
    if (!h.app->started() && !h.app->start()) {
        std::fprintf(stderr, "the game did not start\n");
        return nullptr;
    }
    return window;
}
