/*
 * Times one scheduler tick over a scene that is filled once and then kept moving. Each pass queues
 * a pointer move and ticks; the move is dispatched through the scheduler's input phase, not called
 * from the loop. The tweens are made very long, so the load stays level from pass to pass.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/Scheduler.h"
#include "engine/display/Clip.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/input/InputDispatcher.h"

using namespace engine;

namespace {

// One logic frame of a busy screen: 500 objects, 50 running tweens, 20 playing clips (each
// with a keyframed child), a few frame handlers, a repeating timer and a pointer move.
void BM_LogicTick500Objects50Tweens20Clips(benchmark::State& state) {
    auto stage = std::make_shared<Stage>();
    Scheduler sched(*stage);
    InputDispatcher input(*stage);
    // The lambda holds the dispatcher by reference, so no tick may run once it is gone.
    sched.setInputPhase([&] { input.dispatchQueued(); });

    std::vector<DisplayPtr> shapes;
    int objects = 0;
    for (int g = 0; g < 10; ++g) {
        auto layer = std::make_shared<Container>();
        layer->y = g * 90;
        stage->addChild(layer);
        ++objects;
        for (int i = 0; i < 45; ++i) {
            auto s = std::make_shared<Shape>();
            s->addRect({0, 0, 30, 30}, 0xFF336699);
            s->x = i * 14;
            layer->addChild(s);
            shapes.push_back(s);
            ++objects;
        }
    }
    for (int c = 0; c < 20; ++c) {
        auto clip = std::make_shared<Clip>(40);
        auto child = std::make_shared<Shape>();
        child->addRect({0, 0, 10, 10}, 0xFFFFFFFF);
        child->name = "dot";
        Keyframe a, b;
        a.frame = 1;
        a.tween = true;
        b.frame = 40;
        b.state.x = 100;
        b.state.alpha = 0.2;
        clip->addTimelineChild(child, 1, 40, {a, b});
        clip->play();
        // The layers are the stage's first ten children, two clips going to each. The cast is
        // unchecked, so adding anything but a container to the stage ahead of them would break it.
        std::static_pointer_cast<Container>(stage->getChildAt(c % 10))->addChild(clip);
        objects += 2;
    }
    // 10 layers, 450 shapes and 20 clips with a child each already make 500, so this adds plain
    // objects only if one of those numbers is lowered.
    while (objects < 500) {
        stage->addChild(std::make_shared<DisplayObject>());
        ++objects;
    }
    std::vector<TweenPtr> tweens;
    for (int t = 0; t < 50; ++t) {
        // Every seventh shape gets a tween, so no shape has two; the last index is 49 * 7 = 343,
        // inside the 450.
        auto tw = sched.tweens().tween(shapes[t * 7], 1e6, t % 2 ? ease::cubicOut : ease::linear);
        tw->to(Prop::X, 600).to(Prop::Alpha, 0.5);
        tw->play();
        tweens.push_back(tw);
    }
    int counter = 0;
    for (int h = 0; h < 5; ++h) sched.addFrameHandler([&] { ++counter; });
    auto timer = sched.timers().create(1, 0, [&](Timer&) { ++counter; });
    timer->start();

    double x = 0;
    for (auto _ : state) {
        input.enqueue({RawPointer::Kind::Move, {x, 400}, 0});
        // Sweeps x from 0 to 603 in steps of 3, then starts again at 0.
        x = x > 600 ? 0 : x + 3;
        sched.tick();
    }
    benchmark::DoNotOptimize(counter);
    state.counters["objects"] = objects;
}
BENCHMARK(BM_LogicTick500Objects50Tweens20Clips)->Unit(benchmark::kMicrosecond);

}  // namespace
