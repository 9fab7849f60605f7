// Web views over a frame: four pages loading (their replies held by the local AppServer, so
// the loads stay in flight) against none. The transfers run on the HTTP client's own thread,
// so the frame itself should cost the same.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/anim/Scheduler.h"
#include "engine/desktop/CurlHttpClient.h"
#include "engine/desktop/Offscreen.h"
#include "engine/desktop/SdlPictureDecoder.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebView.h"
#include "tools/appserver/LocalAppServer.h"

using appserver::LocalAppServer;

namespace {

void frameWithLoads(benchmark::State& state, int loads) {
    LocalAppServer server;
    engine::Stage stage;
    engine::Scheduler sched(stage);
    engine::TaskQueue queue;
    sched.setTaskQueue(&queue);
    engine::CurlHttpClient http(queue);
    engine::SdlPictureDecoder decoder(queue);
    auto bg = std::make_shared<engine::Shape>();
    bg->addRect({0, 0, 640, 960}, 0xFF334455);
    stage.addChild(bg);

    // Four views with a page shown, as the banners are on the front desk.
    std::vector<std::unique_ptr<engine::WebView>> views;
    const char* pages[] = {LocalAppServer::kFooter, LocalAppServer::kIcon,
                           LocalAppServer::kRectangle, LocalAppServer::kHeader};
    for (int i = 0; i < 4; ++i) {
        auto v = std::make_unique<engine::WebView>(stage, &http, &decoder);
        v->setViewport({0, 100.0 + i * 200, 640, 100});
        v->load(server.url(std::string(pages[i]) + "?app_id=84"));
        views.push_back(std::move(v));
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (http.pending() > 0 && std::chrono::steady_clock::now() < until) {
        queue.runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (http.pending() > 0) {
        state.SkipWithError("the pages did not load");
        return;
    }
    for (int i = 0; i < loads; ++i) {
        server.hold(pages[i]);
        views[i]->load(server.url(std::string(pages[i]) + "?app_id=84&again=1"));
    }
    if (loads > 0 && !server.waitForWaiting(pages[loads - 1], 1)) {
        state.SkipWithError("the loads did not reach the server");
        return;
    }

    engine::OffscreenRenderer out(640, 960);
    for (auto _ : state) {
        sched.runFrame(1.0 / 30);
        out.render(stage);
    }
    state.counters["in_flight"] = static_cast<double>(http.pending());
    for (auto& v : views) v->stop();
    for (int i = 0; i < loads; ++i) server.release(pages[i]);
}

void BM_FrameWithWebViewsNoLoads(benchmark::State& state) {
    frameWithLoads(state, 0);
}
BENCHMARK(BM_FrameWithWebViewsNoLoads)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWebViewsFourLoadsInFlight(benchmark::State& state) {
    frameWithLoads(state, 4);
}
BENCHMARK(BM_FrameWithWebViewsFourLoadsInFlight)->Unit(benchmark::kMicrosecond);

// A page whose title, link and picture address are 250 KB of '&' each: the page reader once
// searched to the end of the text for every one.
void BM_ReadPageOf250KBOfAmpersands(benchmark::State& state) {
    const std::string amps(250 * 1024, '&');
    const std::string html =
        "<title>" + amps + "</title><a href=\"" + amps + "\"><img src=\"" + amps + "\">";
    for (auto _ : state) benchmark::DoNotOptimize(engine::WebPage::read(html));
}
BENCHMARK(BM_ReadPageOf250KBOfAmpersands)->Unit(benchmark::kMillisecond);

}  // namespace
