/*
 * Times the two halves of showing a stage: a full software draw of many overlapping pictures, and
 * the walk that turns nested containers into a draw list without drawing it. Each benchmark builds
 * its scene once, before the loop, so the timed passes repeat the same work on an unchanging
 * stage. Both share a picture made in memory, so no asset file is read.
 */
#include <benchmark/benchmark.h>

#include "engine/desktop/DrawList.h"
#include "engine/desktop/Offscreen.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"

using namespace engine;

namespace {

PicturePtr memoryPicture() {
    auto px = std::make_shared<PixelBuffer>();
    px->width = px->height = 48;
    px->argb.assign(48 * 48, 0xFFE0A526);
    return Picture::fromPixels("bench", px);
}

// 200 pictures spread over the stage, as a busy screen has.
void BM_DrawFrameOf200Pictures(benchmark::State& state) {
    auto stage = std::make_shared<Stage>();
    auto bg = std::make_shared<Shape>();
    bg->addRect({0, 0, 640, 960}, 0xFF14213D);
    stage->addChild(bg);
    PicturePtr pic = memoryPicture();
    for (int i = 0; i < 200; ++i) {
        auto b = std::make_shared<Bitmap>(pic);
        // The steps share no factor with 600 or 920, so no two of the 200 pictures get the same x
        // or y; number 17 lands at x = 629 % 600 = 29.
        b->x = (i * 37) % 600;
        b->y = (i * 53) % 920;
        b->alpha = 0.5 + (i % 2) * 0.5;
        stage->addChild(b);
    }
    OffscreenRenderer r(640, 960);
    for (auto _ : state) r.render(*stage);
}
BENCHMARK(BM_DrawFrameOf200Pictures)->Unit(benchmark::kMillisecond);

// 500 objects: 50 containers of 9 pictures and a shape each, no drawing.
void BM_BuildDrawListOf500Objects(benchmark::State& state) {
    auto stage = std::make_shared<Stage>();
    PicturePtr pic = memoryPicture();
    // Each group counts ten objects, the container, eight bitmaps and a shape, which makes 50 * 10
    // = 500.
    for (int g = 0; g < 50; ++g) {
        auto group = std::make_shared<Container>();
        group->x = g * 10;
        group->alpha = 0.9;
        for (int i = 0; i < 8; ++i) {
            auto b = std::make_shared<Bitmap>(pic);
            b->x = i * 5;
            group->addChild(b);
        }
        auto s = std::make_shared<Shape>();
        s->addRect({0, 0, 10, 10}, 0xFFFFFFFF);
        group->addChild(s);
        stage->addChild(group);
    }
    DrawList list;
    for (auto _ : state) {
        buildDrawList(*stage, Projection{}, list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = double(list.items.size());
}
BENCHMARK(BM_BuildDrawListOf500Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
