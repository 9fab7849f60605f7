#include <benchmark/benchmark.h>

#include <chrono>
#include "BareReplay.h"

#include "engine/desktop/Offscreen.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/timeline/SymbolLibrary.h"
#include "src/services/Services.h"
#include "support/GameHarness.h"

namespace {

// The three canned effects playing at once over a plain background, where their owners put
// them: the confetti across the stage, the wads over the middle, the spent bills at the
// header's money. The spent bills are flung again whenever they have hidden themselves.
struct ThreeEffects {
    GameHarness h;
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>();
    engine::ClipPtr confetti, wads, bills;

    ThreeEffects() {
        const engine::SymbolLibrary& lib = h.main().services().library;
        auto bg = std::make_shared<engine::Shape>();
        bg->addRect({0, 0, 640, 960}, 0xFF14213D);
        stage->addChild(bg);
        confetti = lib.create("Blizzard");
        confetti->y = 60;
        wads = lib.create("BillShowerMC");
        wads->x = 320;
        wads->y = 440;
        bills = lib.create("SpentBillsMC");
        bills->x = 420;
        bills->y = 50;
        for (auto& fx : {confetti, wads, bills}) stage->addChild(fx);
    }

    void frame() {
        if (!bills->visible) {
            bills->visible = true;
            bills->gotoAndPlay(1);
        }
        stage->advanceTimeline();
    }
};

// One logic frame of the three effects: every piece moved to its frame. Target: under 0.1 ms.
void BM_ThreeEffectsLogicFrame(benchmark::State& state) {
    ThreeEffects fx;
    for (auto _ : state) fx.frame();
    state.counters["pieces"] = 8 + 6 + 3;
}
BENCHMARK(BM_ThreeEffectsLogicFrame)->Unit(benchmark::kMicrosecond);

// The same with the software renderer drawing every frame at 640 x 960 (headless runs and
// screenshots): the pieces are projected meshes. Reports the logic's share beside the total.
void BM_ThreeEffectsWithSoftwareRender(benchmark::State& state) {
    ThreeEffects fx;
    engine::OffscreenRenderer out(640, 960);
    for (int i = 0; i < 130; ++i) {  // every piece's picture rasterised once, first
        fx.frame();
        out.render(*fx.stage);
    }
    double logicMs = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        fx.frame();
        auto t1 = std::chrono::steady_clock::now();
        out.render(*fx.stage);
        logicMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
    }
    state.counters["logic_ms"] = benchmark::Counter(logicMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ThreeEffectsWithSoftwareRender)->Unit(benchmark::kMillisecond);

// The three effects at one frame drawn and shown in a window by the accelerated renderer,
// against a bare SDL loop of the same calls (BareReplay.h).
void BM_ThreeEffectsAccelerated(benchmark::State& state) {
    ThreeEffects fx;
    for (int i = 0; i < 40; ++i) fx.frame();  // every piece on its way
    auto window = openBenchWindow(state);
    if (window) bare_replay::againstBare(state, *window, *fx.stage);
}
BENCHMARK(BM_ThreeEffectsAccelerated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
