#include <benchmark/benchmark.h>

#include "BareReplay.h"
#include "engine/desktop/Offscreen.h"
#include "src/game/Container3D.h"
#include "src/game/Kaisou_pop.h"
#include "src/game/OfficeScene.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "support/GameHarness.h"

namespace {

// The renovation shop open in the office with its carousel turning without a pause: a new
// turn starts as soon as the last one has ended, so every measured frame moves six cards in
// depth and sorts them.
struct TurningCarousel {
    TurningCarousel() : h(setup()) {
        if (!h.waitLoaded()) return;
        h.main().toGame();
        if (!h.waitLoaded() || !h.main().gameScene) return;
        OfficeScene& office = *h.main().gameScene->officeScene;
        auto shop = office.findAs<Kaisou_pop>("kaisou_pop");
        if (!shop || !office.openDialog("kaisou_pop")) return;
        carousel = shop->_container.get();
        h.step(30);
        ready = carousel != nullptr;
    }
    static GameHarness::Setup setup() {
        GameHarness::Setup s;
        s.record["tutorialEndFlg"] = engine::Value(1);
        s.record["dayCnt"] = 3;
        return s;
    }
    void frame() {
        if (!carousel->isTweening()) carousel->_next(1);
        h.step();
        turning += carousel->isTweening() ? 1 : 0;
        ++frames;
    }
    void report(benchmark::State& state) const {
        state.counters["turning"] = frames ? double(turning) / frames : 0;
    }
    GameHarness h;
    Container3D* carousel = nullptr;
    bool ready = false;
    long turning = 0, frames = 0;
};

// One logic frame of the whole game (office, shop, carousel) while the cards turn.
void BM_CarouselTurnFrameLogic(benchmark::State& state) {
    TurningCarousel c;
    if (!c.ready) {
        state.SkipWithError("the shop did not open");
        return;
    }
    for (auto _ : state) c.frame();
    c.report(state);
}
BENCHMARK(BM_CarouselTurnFrameLogic)->Unit(benchmark::kMicrosecond);

// The same with the software renderer drawing every frame: the cards under the perspective.
void BM_CarouselTurnFrameWithSoftwareRender(benchmark::State& state) {
    TurningCarousel c;
    if (!c.ready) {
        state.SkipWithError("the shop did not open");
        return;
    }
    engine::OffscreenRenderer r(640, 960);
    for (auto _ : state) {
        c.frame();
        r.render(*c.h.stage);
    }
    c.report(state);
}
BENCHMARK(BM_CarouselTurnFrameWithSoftwareRender)->Unit(benchmark::kMillisecond);

// One frame mid-turn drawn and shown in a window by the accelerated renderer, against a bare
// SDL loop of the same calls (BareReplay.h).
void BM_CarouselTurnFrameAccelerated(benchmark::State& state) {
    TurningCarousel c;
    if (!c.ready) {
        state.SkipWithError("the shop did not open");
        return;
    }
    c.carousel->_next(1);
    c.h.step(4);  // every card on its way
    auto window = openBenchWindow(state);
    if (window) bare_replay::againstBare(state, *window, *c.h.stage);
}
BENCHMARK(BM_CarouselTurnFrameAccelerated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
