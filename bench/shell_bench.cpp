#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/platform/JsonFileStore.h"
#include "src/services/MasterText.h"
#include "src/services/SaveData.h"
#include "src/services/Tables.h"
#include "support/GameHarness.h"

// Launch to the first frame of the title: assets, master data, Main's start-up.
static void BM_ColdStartToFirstTitleFrame(benchmark::State& state) {
    for (auto _ : state) {
        GameHarness h;
        h.step(1);
        benchmark::DoNotOptimize(h.main().titleScene.get());
    }
}
BENCHMARK(BM_ColdStartToFirstTitleFrame)->Unit(benchmark::kMillisecond);

// One flush of a record holding every default key, through the temporary file and rename.
static void BM_SaveFlush(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "velmora-bench-save";
    std::filesystem::create_directories(dir);
    engine::JsonFileStore store(dir.string());
    auto so = store.open("tobrel");
    SaveData::writeDefaults(*so);
    for (auto _ : state) benchmark::DoNotOptimize(so->flush());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveFlush)->Unit(benchmark::kMicrosecond);

// The first lookups of a run: the seekers' names and the debt table parsed from their texts.
static void BM_FirstTableLookups(benchmark::State& state) {
    TextMasta texts = loadTextMasta(VELMORA_ASSET_DIR "/master", Tables::tableKeys());
    for (auto _ : state) {
        Tables t(texts);
        for (int n = 1; n <= Tables::kansei_charNum; ++n)
            benchmark::DoNotOptimize(t.getNameMasta(n));
        benchmark::DoNotOptimize(t.getPaidLvMAX());
    }
}
BENCHMARK(BM_FirstTableLookups)->Unit(benchmark::kMicrosecond);
