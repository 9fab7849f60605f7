#include <benchmark/benchmark.h>

#include "BareReplay.h"
#include "BusyFrontDesk.h"

namespace {

// The busiest front-desk frame drawn and shown in a window by the accelerated renderer,
// against a bare SDL loop of the same calls in the same window (BareReplay.h).
void BM_FrontDeskBusiestFrameAccelerated(benchmark::State& state) {
    BusyFrontDesk d;
    if (!d.ready) {
        state.SkipWithError("the front desk did not fill up");
        return;
    }
    auto window = openBenchWindow(state);
    if (!window) return;
    for (int i = 0; i < 10; ++i) {  // the frame the bench stands still on, reached drawing
        d.frame();
        window->present(*d.h.stage);
    }
    if (bare_replay::againstBare(state, *window, *d.h.stage)) reportDraw(state, window->renderer());
}
BENCHMARK(BM_FrontDeskBusiestFrameAccelerated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
