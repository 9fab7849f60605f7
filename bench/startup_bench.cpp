#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchChild.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the game binary to its first presented frame and its exit, a fresh process each time
// (fonts, pictures and the sound device opened cold, the files in the system's cache). The
// record has seen both openings, as a returning player's has. With a peer, each run is
// followed by a bare SDL window's to its first frame and its exit (bare_window_ms, ratio).
void startToFirstFrame(benchmark::State& state, std::vector<std::string> args,
                       bool barePeer = false) {
    fs::path dir = fs::temp_directory_path() / "velmora-bench-start";
    fs::create_directories(dir);
    std::ofstream(dir / "tobrel.json") << R"({"played_openningA":1,"played_openningB":1})";
    args.insert(args.begin(), VELMORA_BINARY);
    args.insert(args.end(), {"--frames", "1", "--save-dir", dir.string()});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    double gameMs = 0, bareMs = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        pid_t pid = 0;
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        int status = 0;
        if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not start and end cleanly");
            break;
        }
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        gameMs += seconds * 1e3;
        if (!barePeer) continue;
        ChildResult bare = runChild("bare_window", {"1"});
        if (!bare.ok) {
            state.SkipWithError(bare.error.c_str());
            break;
        }
        bareMs += bare.elapsedMs;
    }
    if (barePeer && bareMs > 0) {
        state.counters["bare_window_ms"] = bareMs / double(state.iterations());
        state.counters["ratio"] = gameMs / bareMs;
    }
    fs::remove_all(dir);
}

// Headless: the first frame drawn by the software renderer into a screenshot.
void BM_StartToFirstFrameHeadless(benchmark::State& state) {
    fs::path shot = fs::temp_directory_path() / "velmora-bench-start.png";
    startToFirstFrame(state, {"--headless", "--screenshot", shot.string()});
    fs::remove(shot);
}
BENCHMARK(BM_StartToFirstFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond);

// In a window (on the display the bench runs under): the first frame presented, against a
// bare SDL window's.
void BM_StartToFirstFrameInAWindow(benchmark::State& state) {
    startToFirstFrame(state, {}, true);
}
BENCHMARK(BM_StartToFirstFrameInAWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
