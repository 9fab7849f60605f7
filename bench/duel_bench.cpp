#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include "BareReplay.h"

#include "engine/desktop/Offscreen.h"
#include "engine/timeline/SymbolLibrary.h"
#include "src/frontdesk/DuelCaller.h"
#include "src/frontdesk/HighLow_pop.h"
#include "src/shell/Main.h"
#include "support/GameHarness.h"

namespace {

struct NoCall : DuelCaller {
    void battleEndFadeOut(std::function<void()>, std::function<void()>) override {}
    void after_win() override {}
    void after_win_standby() override {}
    void after_lose() override {}
    bool check_tutorial(const std::string&, std::function<void()>) override { return true; }
    void call_tutorial(const std::string&) override {}
};

// The duel alone on the stage, dealing 7 against 7 for ever: every deal is a draw, and the
// redeal's early bet turns both cards at once.
struct DuelOnStage {
    DuelOnStage() {
        h.waitLoaded();
        h.stage->removeAllChildren();
        Main& m = h.main();
        pop = m.library().createAs<HighLow_pop>("HighLow_pop");
        pop->name = "highlow_pop";
        h.stage->addChild(pop);
        pop->setDraw([](int, int highest) { return highest == 52 ? 2 : 7; });
        pop->_init(call, m.services(), 0);
        pop->_start(1);
        pop->duel_start();
        h.tap(engine::Point{560, 560});
        h.waitFor([&] { return pop->currentFrame() == HighLow_pop::DUEL_FRAME; }, 30);
        h.tap("highlow_pop.versusMC");
    }
    // The duel goes before the game does: its listeners live in the game's scheduler.
    ~DuelOnStage() {
        h.stage->removeChild(pop.get());
        pop.reset();
    }
    bool bothTurning() const { return pop->myCardTurnFlg && !pop->reverseEndFlg; }
    // Plays on to the next frame in which both cards turn.
    void toBothTurning() {
        while (!bothTurning()) {
            if (pop->SELECT_BUTTON.empty() && pop->high_btn->visible)
                h.tap("highlow_pop.high_btn");
            else
                h.step();
        }
    }
    GameHarness h;
    NoCall call;
    std::shared_ptr<HighLow_pop> pop;
};

void duelFrames(benchmark::State& state, bool draw) {
    DuelOnStage duel;
    std::unique_ptr<engine::OffscreenRenderer> r;
    if (draw) r = std::make_unique<engine::OffscreenRenderer>(640, 960);
    int frames = 0;
    for (auto _ : state) {
        if (!duel.bothTurning()) {
            state.PauseTiming();
            duel.toBothTurning();
            state.ResumeTiming();
        }
        duel.h.step();
        if (r) r->render(*duel.h.stage);
        ++frames;
    }
    state.counters["renders"] = duel.pop->cardView().renders();
    state.counters["frames"] = frames;
}

// One frame of the duel while both cards turn: the game's logic (timelines, the duel loop,
// the card view's render into the display tree).
void BM_DuelFrameBothCardsTurning(benchmark::State& state) {
    duelFrames(state, false);
}
BENCHMARK(BM_DuelFrameBothCardsTurning)->Unit(benchmark::kMicrosecond);

// The same with the software renderer drawing the whole stage each frame.
void BM_DuelFrameBothCardsTurningDrawn(benchmark::State& state) {
    duelFrames(state, true);
}
BENCHMARK(BM_DuelFrameBothCardsTurningDrawn)->Unit(benchmark::kMillisecond);

// A frame with both cards turning drawn and shown in a window by the accelerated renderer,
// against a bare SDL loop of the same calls (BareReplay.h).
void BM_DuelFrameBothCardsTurningAccelerated(benchmark::State& state) {
    DuelOnStage duel;
    duel.toBothTurning();
    duel.h.step();
    auto window = openBenchWindow(state);
    if (window) bare_replay::againstBare(state, *window, *duel.h.stage);
}
BENCHMARK(BM_DuelFrameBothCardsTurningAccelerated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
