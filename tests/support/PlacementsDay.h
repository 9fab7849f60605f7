#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/anim/Scheduler.h"
#include "engine/anim/Timers.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/Service_pop.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "support/GameHarness.h"

// The game on the real data, entered on its second day after one with five placements
// (seekers 1 to 5 with companies 1 to 5 in lendArray), the tutorial done; seed 4 queues two
// company calls for them. A clerk refuses every seeker at the counter in the frame the talk
// opened, so the counter never holds the day.
class PlacementsDayTest : public ::testing::Test {
  protected:
    PlacementsDayTest() : h(setup()) {}

    static GameHarness::Setup setup() {
        GameHarness::Setup s;
        s.seed = 4;
        s.record["tutorialEndFlg"] = engine::Value(1);
        s.record["dayCnt"] = engine::Value(2);
        std::vector<engine::Value> pairs;
        for (auto [seeker, company] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}})
            pairs.push_back(GameState::intPair(seeker, company));
        s.record["lendArray"] = engine::Value::list(std::move(pairs));
        return s;
    }

    void SetUp() override {
        game = h.enterGame();
        ASSERT_NE(game, nullptr);
        clerk = h.main().scheduler().timers().create(0.001, 0, [this](engine::Timer&) {
            FrontScene* f = game->frontScene.get();
            if (!f || !f->service_pop || !f->service_pop->isServicing()) return;
            f->service_pop->selectNo = Service_pop::DENIED;
            f->service_pop->_end(0);
        });
        clerk->start();
    }
    void TearDown() override { clerk->stop(); }

    // A tap on the centre of a shown object.
    void tap(const engine::DisplayPtr& obj) {
        ASSERT_TRUE(obj && obj->visible);
        engine::Rect b = obj->getBounds(nullptr);
        h.tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    }

    GameHarness h;
    GameScene* game = nullptr;
    engine::TimerPtr clerk;
};
