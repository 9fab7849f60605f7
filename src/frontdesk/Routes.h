#pragma once

#include <string_view>
#include <vector>

#include "engine/display/Container.h"

// A walking waypoint (a WaypointMC of the front-desk layout); only its position and instance
// name count.
using Waypoint = engine::DisplayPtr;

// What walks a route (the walking figures): it shows itself and takes the legs in order.
class RouteWalker {
  public:
    virtual void walkRoute(const std::vector<Waypoint>& legs) = 0;

  protected:
    ~RouteWalker() = default;
};

// Routes between the front-desk waypoints, found by instance name among the children of the
// scene: floor_0 (the door), floor_1 and floor_2 (the floor), front_pt (before the counter),
// chair_1..chair_12 (seats) and chair_N_inter (each seat's approach point).
class Routes {
  public:
    explicit Routes(const engine::Container& scene) : scene_(scene) {}

    // Name classes. A missing waypoint (null) is of no class.
    static bool isChair(std::string_view name);        // "chair_" + digit, not "_inter"
    static bool isIntercepter(std::string_view name);  // ends in "_inter"
    static bool isGroupA(std::string_view name);       // exactly chair_1 .. chair_6
    static bool isGroupB(std::string_view name);       // holds chair_7 .. chair_12
    static bool isFront(std::string_view name);        // holds "front_pt"
    static bool isEXIT(std::string_view name);         // holds "floor_0"
    static bool isChair(const engine::DisplayObject* w) { return w && isChair(w->name); }
    static bool isIntercepter(const engine::DisplayObject* w) {
        return w && isIntercepter(w->name);
    }
    static bool isGroupA(const engine::DisplayObject* w) { return w && isGroupA(w->name); }
    static bool isGroupB(const engine::DisplayObject* w) { return w && isGroupB(w->name); }
    static bool isFront(const engine::DisplayObject* w) { return w && isFront(w->name); }
    static bool isEXIT(const engine::DisplayObject* w) { return w && isEXIT(w->name); }

    // The waypoint of that instance name, or null.
    Waypoint waypoint(std::string_view name) const;
    // The approach point of a seat ("<seat>_inter"), or null.
    Waypoint getIntercepter(const engine::DisplayObject* seat) const;

    // The waypoints to walk from start (the figure's current target; null counts as a
    // waypoint of no class) to goal, the goal last. Missing waypoints are left out.
    std::vector<Waypoint> root_search(const Waypoint& start, const Waypoint& goal) const;

    // Hands the walker the route from start to goal.
    void gotoMove(RouteWalker& tg, const Waypoint& start, const Waypoint& goal) const;

  private:
    const engine::Container& scene_;
};
