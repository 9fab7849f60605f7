#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchChild.h"

namespace {

namespace fs = std::filesystem;

// Runs the game binary for one frame, a fresh process each time (fonts, pictures and the
// sound device opened cold, the files in the system's cache). The record has seen both
// openings, as a returning player's has. The time is the process's, from its start to its
// end, unless the game tells when its first frame was presented (in a window).
struct GameRun {
    bool ok = false;
    double firstFrameMs = 0, toEndMs = 0;
    std::string error;
};

GameRun runGameOneFrame(std::vector<std::string> args, const fs::path& saveDir) {
    args.insert(args.begin(), VELMORA_BINARY);
    args.insert(args.end(), {"--frames", "1", "--save-dir", saveDir.string()});
    ChildResult r = runProgram(args, {"VELMORA_BENCH_FIRST_FRAME=1"});
    GameRun run;
    run.ok = r.ok;
    run.error = "the game " + r.error;
    run.toEndMs = r.elapsedMs;
    auto told = r.figures.find("first_frame_at_ms");
    run.firstFrameMs = told != r.figures.end() ? told->second - r.startedMs : r.elapsedMs;
    return run;
}

fs::path savedRecordAfterOpenings() {
    fs::path dir = fs::temp_directory_path() / "velmora-bench-start";
    fs::create_directories(dir);
    std::ofstream(dir / "tobrel.json") << R"({"played_openningA":1,"played_openningB":1})";
    return dir;
}

// Headless: the first frame drawn by the software renderer into a screenshot, to the
// process's end.
void BM_StartToFirstFrameHeadless(benchmark::State& state) {
    fs::path dir = savedRecordAfterOpenings();
    fs::path shot = fs::temp_directory_path() / "velmora-bench-start.png";
    for (auto _ : state) {
        GameRun game = runGameOneFrame({"--headless", "--screenshot", shot.string()}, dir);
        if (!game.ok) {
            state.SkipWithError(game.error.c_str());
            break;
        }
        state.SetIterationTime(game.toEndMs / 1e3);
    }
    fs::remove(shot);
    fs::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond);

// In a window (on the display the bench runs under): from the process's start to its first
// frame presented, each run followed by a bare SDL window's to its first frame
// (bare_window_ms, ratio); the same to the processes' ends beside them (to_end_ms,
// bare_to_end_ms), exits included.
void BM_StartToFirstFrameInAWindow(benchmark::State& state) {
    fs::path dir = savedRecordAfterOpenings();
    double gameMs = 0, bareMs = 0, gameEndMs = 0, bareEndMs = 0;
    for (auto _ : state) {
        GameRun game = runGameOneFrame({}, dir);
        if (!game.ok) {
            state.SkipWithError(game.error.c_str());
            break;
        }
        ChildResult bare = runChild("bare_window", {"1"});
        if (!bare.ok) {
            state.SkipWithError(bare.error.c_str());
            break;
        }
        state.SetIterationTime(game.firstFrameMs / 1e3);
        gameMs += game.firstFrameMs;
        gameEndMs += game.toEndMs;
        bareMs += bare.figures.at("first_frame_at_ms") - bare.startedMs;
        bareEndMs += bare.elapsedMs;
    }
    if (bareMs > 0) {
        double n = double(state.iterations());
        state.counters["bare_window_ms"] = bareMs / n;
        state.counters["ratio"] = gameMs / bareMs;
        state.counters["to_end_ms"] = gameEndMs / n;
        state.counters["bare_to_end_ms"] = bareEndMs / n;
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrameInAWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
