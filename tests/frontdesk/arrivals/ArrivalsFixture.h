#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/Offscreen.h"
#include "src/frontdesk/Arrivals.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/CounterDesk.h"
#include "src/frontdesk/Customer.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/LayerCheck.h"
#include "src/frontdesk/ResultMC.h"
#include "src/frontdesk/Service_pop.h"
#include "src/services/Tables.h"
#include "src/shell/GameScene.h"
#include "support/CounterClerk.h"
#include "support/FrontFigures.h"
#include "support/GameHarness.h"

inline GameHarness::Setup arrivalsSetup(uint64_t seed = 1) {
    return finishedTutorial(seed);
}

// The whole game brought to the office; openDay starts a business day on a stock of the
// test's choosing. A clerk answers the counter dialog (support/CounterClerk.h).
class ArrivalsDay : public ::testing::Test {
  protected:
    explicit ArrivalsDay(uint64_t seed = 1) : h(arrivalsSetup(seed)) {}

    void SetUp() override {
        game = h.enterGame();
        ASSERT_NE(game, nullptr);
        clerk = std::make_unique<CounterClerk>(h, *game);
    }

    void TearDown() override { clerk.reset(); }

    // Waits for the result's next-day button and taps it; false when it never showed.
    bool leaveResult(FrontScene& f, int maxFrames = 600) {
        std::shared_ptr<ResultMC> rs = f._rsMC;
        // The button shows once the screen is up and its reveal is over.
        if (!rs ||
            !h.waitFor([&] { return rs->visible && rs->_animation->day_btn->visible; }, maxFrames))
            return false;
        engine::Rect b = rs->_animation->day_btn->getBounds(nullptr);
        h.tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
        return true;
    }

    FrontScene& openDay(std::vector<OrderEntry> stock = {{3, 4}, {7, 2}}) {
        FrontScene* f = ::openDay(h, *game, std::move(stock));
        EXPECT_NE(f, nullptr) << "the day did not start";
        return *game->frontScene;
    }

    // Replaces the room's encounter list (the shell's tables stay alive for what holds them).
    void useEncounterList(const std::string& row) {
        TextMasta t = h.main().textMasta;
        t["encountMasta"] = row;
        *h.main()._tables = Tables(t);
    }

    // A figure of the pool that walks in now, applicant or browser, as an arrival does.
    std::shared_ptr<Customer> enter(FrontScene& f, int tableNo, bool applicant) {
        auto c = placeFigure(h, f, tableNo, "floor_0");
        c->toFrontFlg = applicant;
        f.gotoFront(*c);
        return c;
    }

    // The waypoint the figure's route ends at (its current target when nothing is reserved).
    static std::string goalOf(const Customer& c) {
        const Waypoint& w =
            c.mokutekichiYoyakuArray.empty() ? c.mokutekichiMC : c.mokutekichiYoyakuArray.back();
        return w ? w->name : "";
    }

    static int chairOf(const FrontScene& f, const Customer& c) {
        for (int n = 1; n <= FrontScene::CHAIR_NUM; ++n)
            if (f.arrivals().chair_statusArray[static_cast<size_t>(n)].get() == &c) return n;
        return 0;
    }

    static bool holds(const std::vector<std::shared_ptr<Customer>>& list, const Customer& c) {
        return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.get() == &c; });
    }

    static int visibleCount(const FrontScene& f) {
        return static_cast<int>(std::count_if(f.arrivals().cusArray.begin(),
                                              f.arrivals().cusArray.end(),
                                              [](const auto& c) { return c->visible; }));
    }

    // Whether the figures, chairs and door stand in the scene's depth order by their y. The
    // order is made at the start of a frame and figures walk after it, so two that cross may
    // be a frame's walk (two at 200 px/s) out of order.
    static bool depthInOrder(FrontScene& f) {
        std::vector<engine::DisplayPtr> all(f.arrivals().cusArray.begin(),
                                            f.arrivals().cusArray.end());
        for (auto& c : f.isuMC) all.push_back(c);
        all.push_back(f._autoDoor);
        for (auto& a : all)
            for (auto& b : all)
                if (a->y + 14 < b->y && f.getChildIndex(a.get()) > f.getChildIndex(b.get()))
                    return false;
        return true;
    }

    void screenshot(const std::string& file) { EXPECT_TRUE(h.shot(file)); }

    GameHarness h;
    GameScene* game = nullptr;
    std::unique_ptr<CounterClerk> clerk;
};
