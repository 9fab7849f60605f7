#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/desktop/Renderer.h"
#include "src/frontdesk/Arrivals.h"
#include "src/frontdesk/Customer.h"
#include "src/frontdesk/FrontScene.h"
#include "src/shell/GameScene.h"
#include "support/CounterClerk.h"
#include "support/GameHarness.h"

// The real front desk at its busiest: a day in fast mode with the pool of nine filled by the
// arrivals, seekers walking in, sitting, reaching the counter and leaving. The clock is held
// between 19:00 and 22:00 so that arrivals never stop.
struct BusyFrontDesk {
    BusyFrontDesk() : h(setup()) {
        if (!h.waitLoaded()) return;
        h.main().toGame();
        if (!h.waitLoaded() || !h.main().gameScene) return;
        GameScene& g = *h.main().gameScene;
        clerk = std::make_unique<CounterClerk>(h, g);  // else the first applicant holds the day
        g.state.orderList = {{3, 10}, {7, 10}, {5, 10}};
        g.toFront(0);
        if (!h.waitFor([&] { return g.frontScene && g.frontScene->isStart(); }, 200)) return;
        f = g.frontScene.get();
        f->setKskMode(FrontScene::HIGH_SPEED);
        h.waitFor([&] { return f->arrivals().cusArray.size() == FrontScene::MAX_CUSTOMER_NUM; },
                  2000);
        ready = f->arrivals().cusArray.size() == FrontScene::MAX_CUSTOMER_NUM;
    }
    static GameHarness::Setup setup() {
        GameHarness::Setup s;
        s.seed = 3;
        s.record["tutorialEndFlg"] = engine::Value(1);
        return s;
    }
    void frame() {
        if (f->HOUR >= 22) {  // three hours back, the browsers' return times with it
            f->HOUR -= 3;
            for (auto& c : f->arrivals().cusArray) c->returnHour -= 3;
        }
        h.step();
        for (auto& c : f->arrivals().cusArray) {
            visible += c->visible ? 1 : 0;
            walking += c->isMoving() ? 1 : 0;
        }
        ++frames;
    }
    void report(benchmark::State& state) const {
        state.counters["visible"] = frames ? double(visible) / frames : 0;
        state.counters["walking"] = frames ? double(walking) / frames : 0;
    }
    GameHarness h;
    std::unique_ptr<CounterClerk> clerk;
    FrontScene* f = nullptr;
    bool ready = false;
    long visible = 0, walking = 0, frames = 0;
};

// What the renderer made of the last frame.
inline void reportDraw(benchmark::State& state, const engine::Renderer& r) {
    const engine::Renderer::FrameStats& f = r.lastFrame();
    state.counters["items"] = f.items;
    state.counters["drawn"] = f.drawn;
    state.counters["geometry"] = f.geometryCalls;
    state.counters["covered"] = f.skipped.covered;
    state.counters["outside"] = f.skipped.outside;
}
