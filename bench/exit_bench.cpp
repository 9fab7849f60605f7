#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchChild.h"
#include "BenchWindow.h"
#include "engine/desktop/SdlAudio.h"
#include "support/FinishedTutorial.h"
#include "support/GameHarness.h"

namespace {

// The game in a window with the desktop's sound device open and a sound playing, in the
// office made ready, ended as the window runner ends a run: the game let go, the sound told
// the run is over, the sound device and then the window closed, the process ended. Prints
// when the end began (exit_from_ms).
int exitChild(const std::vector<std::string>&) {
    GameHarness::Setup setup = newGameAfterOpenings();
    setup.start = false;  // once the window's renderer takes the wants
    auto h = std::make_unique<GameHarness>(setup);
    auto audio = engine::openDesktopAudio(VELMORA_SOUND_DIR, h->platform.mainThread);
    auto window = showInAWindow(*h, [] {});
    if (!window) return 1;
    if (!h->enterGame()) return 1;
    window->renderer().finishWarmup(window->viewport());  // a player quits a settled screen
    audio->play("ClickSound", 100, 1);                    // still playing at the end
    h->step(10);
    childFigure("exit_from_ms", steadyNowMs());
    h.reset();
    audio->endOfRun();
    audio.reset();
    window.reset();
    return 0;
}
ChildRegistration exitChildRegistration("exit", exitChild);

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// From the start of the end of a run to the process's end, in a window with the sound device
// open (exit_ms, the median of the iterations), against a bare SDL program's window and
// renderer (bare_exit_ms). The time reported is the game's.
void BM_ExitInAWindow(benchmark::State& state) {
    std::vector<double> game, bare;
    for (auto _ : state) {
        ChildResult g = runChild("exit");
        ChildResult b = runChild("bare_window", {"1"});
        if (!g.ok || !b.ok) {
            state.SkipWithError((g.ok ? b : g).error.c_str());
            return;
        }
        game.push_back(g.endedMs - g.figures.at("exit_from_ms"));
        bare.push_back(b.endedMs - b.figures.at("exit_from_ms"));
        state.SetIterationTime(game.back() / 1e3);
    }
    state.counters["exit_ms"] = medianOf(game);
    state.counters["bare_exit_ms"] = medianOf(bare);
}
BENCHMARK(BM_ExitInAWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
