#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "BenchChild.h"
#include "BenchWindow.h"
#include "engine/desktop/SdlAudio.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/ResultMC.h"
#include "src/shell/GameScene.h"
#include "src/shell/TitleScene.h"
#include "support/FastDay.h"
#include "support/FinishedTutorial.h"
#include "support/GameHarness.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the player sees, to name the frame where the worst one fell.
enum Screen { kLoading, kTitle, kOffice, kFrontDesk, kResult, kScreens };
const char* const kScreenNames[kScreens] = {"loading", "title", "office", "front_desk", "result"};

Screen screenOf(GameHarness& h) {
    Main& m = h.main();
    if (m.sceneInLoading()) return kLoading;
    if (m.titleScene) return kTitle;
    GameScene* g = m.gameScene.get();
    if (g && g->frontScene)
        return g->frontScene->_rsMC && g->frontScene->_rsMC->visible ? kResult : kFrontDesk;
    return kOffice;
}

// Times every frame from its start to its picture shown (logic, drawing and presenting),
// keeping the slowest per screen and the frame of its screen it was (1: the screen's first).
// Paced, frames start at the stage's frame rate as the window runner starts them, the time
// between left to the renderer's thread as on a device; else one follows the other at once.
struct FrameLog {
    bool paced = false;
    Clock::time_point start = Clock::now(), next = start;
    double worst[kScreens] = {};
    int worstAt[kScreens] = {};
    Screen shown = kLoading;
    int inScreen = 0, frames = 0;

    void frame(Screen s, double frameRate) {
        auto now = Clock::now();
        double ms = std::chrono::duration<double, std::milli>(now - start).count();
        if (s != shown) inScreen = 0;
        shown = s;
        ++inScreen;
        ++frames;
        if (ms > worst[s]) {
            worst[s] = ms;
            worstAt[s] = inScreen;
        }
        if (paced && frameRate > 0) {
            next += std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / frameRate));
            if (next < now) next = now;
            std::this_thread::sleep_until(next);
        }
        start = Clock::now();
    }
};

// One session in a 640 x 960 window: the title, the office, a business day in fast mode with
// every seeker refused, its result, and the office again, every frame drawn and presented,
// with the sounds on the desktop's mixer as the game plays them (they stay loaded).
int playSession(const std::vector<std::string>& args) {
    GameHarness::Setup setup = newGameAfterOpenings();
    setup.makeAudio = [](engine::TaskQueue& mainThread) {
        return engine::openDesktopAudio(VELMORA_SOUND_DIR, mainThread);
    };
    setup.seed = 3;
    setup.record["tutorialEndFlg"] = engine::Value(1);
    setup.start = false;  // once the window's renderer takes the wants
    GameHarness h(setup);
    FrameLog log;
    log.paced = !args.empty() && args[0] == "paced";
    auto window = showInAWindow(h, [&] { log.frame(screenOf(h), h.stage->frameRate); });
    if (!window) return 1;
    log.start = log.next = Clock::now();
    bool ok = h.waitLoaded();
    h.step(30);
    GameScene* game = ok ? h.enterGame() : nullptr;
    if (game) {
        h.step(30);
        game->state.orderList = {{3, 10}, {7, 10}, {5, 10}};
        ok = playFastDay(h, *game);
        h.step(30);
    }
    h.afterFrame = nullptr;
    if (!game || !ok) {
        std::fprintf(stderr, "the session did not reach its end\n");
        return 1;
    }
    childFigure("frames", log.frames);
    for (int s = 0; s < kScreens; ++s) {
        childFigure(std::string("worst_") + kScreenNames[s] + "_ms", log.worst[s]);
        childFigure(std::string("worst_") + kScreenNames[s] + "_at", log.worstAt[s]);
    }
    return 0;
}
ChildRegistration sessionChild("session", playSession);

// Whole sessions in the window, each in a process of its own (the arguments: how many, the
// figures being their median, and whether their frames are paced as the window paces them:
// about 110 s a session; one paced session for a quicker look): the slowest frame of a session,
// every screen's first frame included (worst_frame_ms, and the screen's own worst), the session's
// peak memory (peak_rss_mb) against a bare SDL window with the same renderer (bare_window_rss_mb)
// and against the same window drawing a picture and a fill each frame (bare_drawing_rss_mb),
// all measured in this run.
void BM_WholeSessionWindow(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<ChildResult> sessions;
        for (int i = 0; i < state.range(0); ++i) {
            sessions.push_back(runChild("session", {state.range(1) ? "paced" : "unpaced"}));
            if (!sessions.back().ok) {
                state.SkipWithError(sessions.back().error.c_str());
                return;
            }
        }
        ChildResult bare = runChild("bare_window");
        ChildResult drawing = runChild("bare_window", {"30", "draw"});
        if (!bare.ok || !drawing.ok) {
            state.SkipWithError((bare.ok ? drawing : bare).error.c_str());
            return;
        }
        auto worstOf = [](const ChildResult& r) {
            double w = 0;
            for (int s = 0; s < kScreens; ++s)
                w = std::max(w, r.figures.at(std::string("worst_") + kScreenNames[s] + "_ms"));
            return w;
        };
        std::sort(
            sessions.begin(), sessions.end(),
            [&](const ChildResult& a, const ChildResult& b) { return worstOf(a) < worstOf(b); });
        const ChildResult& median = sessions[sessions.size() / 2];
        state.counters["worst_frame_ms"] = worstOf(median);
        std::string where;
        for (int s = 0; s < kScreens; ++s) {
            std::string key = std::string("worst_") + kScreenNames[s];
            state.counters[key + "_ms"] = median.figures.at(key + "_ms");
            if (median.figures.at(key + "_ms") == worstOf(median))
                where = std::string(kScreenNames[s]) + " frame " +
                        std::to_string(static_cast<int>(median.figures.at(key + "_at")));
        }
        std::vector<double> peaks;
        for (const ChildResult& r : sessions) peaks.push_back(r.peakRssMb);
        std::sort(peaks.begin(), peaks.end());
        state.counters["frames"] = median.figures.at("frames");
        state.counters["peak_rss_mb"] = peaks[peaks.size() / 2];
        state.counters["bare_window_rss_mb"] = bare.peakRssMb;
        state.counters["rss_ratio"] = peaks[peaks.size() / 2] / bare.peakRssMb;
        state.counters["bare_drawing_rss_mb"] = drawing.peakRssMb;
        state.counters["rss_ratio_to_drawing"] = peaks[peaks.size() / 2] / drawing.peakRssMb;
        state.SetLabel("worst: " + where);
    }
}
BENCHMARK(BM_WholeSessionWindow)
    ->ArgNames({"sessions", "paced"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
