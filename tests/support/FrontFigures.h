#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/frontdesk/Arrivals.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/Customer.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/LayerCheck.h"
#include "src/frontdesk/Service_pop.h"
#include "src/shell/GameScene.h"
#include "support/FinishedTutorial.h"
#include "support/GameHarness.h"

// Two orders with openings to spare.
inline const std::vector<OrderEntry> kTwoOrders = {{3, 4}, {7, 2}};

// A figure of the front desk's pool made as an arrival makes it (below the door, in the pool's
// list), standing on a waypoint of the floor ("floor_0" at the door, "front_pt" at the counter).
inline std::shared_ptr<Customer> placeFigure(GameHarness& h, FrontScene& f, int tableNo,
                                             const std::string& waypoint) {
    auto c = h.main().library().createWith<Customer>("Customer", f, h.main().services());
    f.arrivals().cusArray.push_back(c);
    c->setTableNo(tableNo);
    addBelowDoor(f, c, f._autoDoor.get());
    Waypoint at = f.arrivals().routes->waypoint(waypoint);
    c->x = at->x;
    c->y = at->y;
    c->mokutekichiMC = at;
    return c;
}

// Puts the stock in place and opens a business day from the office; the front desk once its
// day has started (before its first active frame), or null when it did not start in time.
inline FrontScene* openDay(GameHarness& h, GameScene& game, std::vector<OrderEntry> stock,
                           int boost = 0, int maxFrames = 200) {
    game.state.orderList = std::move(stock);
    game.toFront(boost);
    bool started =
        h.waitFor([&] { return game.frontScene && game.frontScene->isStart(); }, maxFrames);
    return started ? game.frontScene.get() : nullptr;
}

// A seeker served at the counter and introduced to the stock's first entry, as the chooser
// does; the talk ends in the same frame. False when the counter's dialog did not open.
inline bool introduceAtCounter(GameHarness& h, GameScene& game, FrontScene& f, int tableNo) {
    auto c = placeFigure(h, f, tableNo, "front_pt");
    f.service_start(c);
    if (!f.service_pop || !f.service_pop->isServicing()) return false;
    game.state.useStock(0);
    f.service_pop->selectNo = 1;
    f.service_pop->_end(1);
    return true;
}
