#pragma once

#include <memory>
#include <string>

#include "src/frontdesk/Customer.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/LayerCheck.h"
#include "support/GameHarness.h"

// A figure of the front desk's pool made as an arrival makes it (below the door, in the pool's
// list), standing on a waypoint of the floor ("floor_0" at the door, "front_pt" at the counter).
inline std::shared_ptr<Customer> placeFigure(GameHarness& h, FrontScene& f, int tableNo,
                                             const std::string& waypoint) {
    auto c = h.main().library().createWith<Customer>("Customer", f, h.main());
    f.cusArray.push_back(c);
    c->setTableNo(tableNo);
    addBelowDoor(f, c, f._autoDoor.get());
    Waypoint at = f.routes->waypoint(waypoint);
    c->x = at->x;
    c->y = at->y;
    c->mokutekichiMC = at;
    return c;
}
