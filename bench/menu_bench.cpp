#include <benchmark/benchmark.h>

#include "BareReplay.h"
#include "engine/desktop/Offscreen.h"
#include "src/menu/DiaryScene.h"
#include "src/menu/SettingPanel.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "support/GameHarness.h"

namespace {

// The register open on spread 1 with a leaf held half turned by the finger.
struct HeldLeaf {
    GameHarness h{setup()};
    static GameHarness::Setup setup() {
        GameHarness::Setup s;
        s.record["tutorialEndFlg"] = engine::Value(1);
        engine::ValueList met(51, engine::Value(1));
        s.record["char_kaihou"] = engine::Value(met);
        return s;
    }
    HeldLeaf() {
        GameScene* g = h.enterGame();
        g->call_setting();
        h.step(25);
        h.tap("main.GameScene._setting._container.list_btn");
        h.step(12);
        g->setting_pop->zukan_pop->pageNo(2);
        h.step(30);
        h.press({470, 700});
        h.move({300, 650});
    }
    // One frame with the finger moving on, back and forth over the spine.
    void frame(int i) {
        h.move({i % 2 ? 180.0 : 140.0, 640});
        h.step(1);
    }
};

void BM_PageTurnFrameLogic(benchmark::State& state) {
    HeldLeaf b;
    int i = 0;
    for (auto _ : state) b.frame(i++);
}
BENCHMARK(BM_PageTurnFrameLogic)->Unit(benchmark::kMillisecond);

void BM_PageTurnFrameLogicAndSoftwareDrawing(benchmark::State& state) {
    HeldLeaf b;
    engine::OffscreenRenderer r(640, 960);
    int i = 0;
    for (auto _ : state) {
        b.frame(i++);
        r.render(*b.h.stage);
    }
}
BENCHMARK(BM_PageTurnFrameLogicAndSoftwareDrawing)->Unit(benchmark::kMillisecond);

// The same screen with the book at rest, for comparison.
void BM_RegisterAtRestSoftwareDrawing(benchmark::State& state) {
    HeldLeaf b;
    b.h.release({140, 640});
    b.h.step(30);
    engine::OffscreenRenderer r(640, 960);
    for (auto _ : state) {
        b.h.step(1);
        r.render(*b.h.stage);
    }
}
BENCHMARK(BM_RegisterAtRestSoftwareDrawing)->Unit(benchmark::kMillisecond);

// The leaf held half turned, drawn and shown in a window by the accelerated renderer, against
// a bare SDL loop of the same calls (BareReplay.h).
void BM_PageTurnFrameAccelerated(benchmark::State& state) {
    HeldLeaf b;
    b.frame(0);
    auto window = openBenchWindow(state);
    if (window) bare_replay::againstBare(state, *window, *b.h.stage);
}
BENCHMARK(BM_PageTurnFrameAccelerated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
