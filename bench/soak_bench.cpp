#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>

#include "engine/platform/HeadlessAudio.h"
#include "src/shell/GameScene.h"
#include "support/FastDay.h"
#include "support/GameHarness.h"
#include "support/ScratchDir.h"

namespace {

// Bytes the program holds on the heap right now, small blocks and mapped big ones.
double heapBytes() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

}  // namespace

// Business days one after another, as a long headless run plays them: saves to a real folder,
// sounds that end by themselves and are not recorded. The figure that matters is the heap at
// the end against the heap after the first day (growth_pct); a leak per day shows there.
static void BM_FastBusinessDays(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ScratchDir dir;
        ScratchDir::write(dir.file("tobrel.json"),
                          R"({"played_openningA": 1, "played_openningB": 1, "tutorialEndFlg": 1})");
        GameHarness::Setup s;
        s.saveDir = dir.path();
        GameHarness h(s);
        h.audio->setRecording(false);
        h.audio->endOnTime(*h.clock, engine::HeadlessAudio::wavLengths(VELMORA_SOUND_DIR));
        GameScene* game = h.enterGame();
        if (!game) {
            state.SkipWithError("the office did not open");
            return;
        }
        double afterFirst = 0;
        for (int d = 0; d < days; ++d) {
            if (!playFastDay(h, *game)) {
                state.SkipWithError(
                    ("day " + std::to_string(d + 1) + " could not be played").c_str());
                return;
            }
            if (d == 0) afterFirst = heapBytes();
        }
        const double atEnd = heapBytes();
        state.counters["first_day_kb"] = afterFirst / 1024;
        state.counters["end_kb"] = atEnd / 1024;
        state.counters["growth_pct"] = (atEnd - afterFirst) * 100 / afterFirst;
        state.counters["day"] = game->state.days();
    }
}
// 10 days for the quick run of every benchmark, 1,000 for the figure.
BENCHMARK(BM_FastBusinessDays)->Arg(10)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);
