/*
 * Sorts waypoints into classes by their instance names and builds the list of points a figure
 * walks between two of them. root_search tests the classes of start and goal, looks up the points
 * in between among the scene's children, and gotoMove hands the result to the walker. Nothing is
 * stored between calls.
 */
#include "src/frontdesk/Routes.h"

#include <cctype>
#include <string>

namespace {

bool holds(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

bool endsWith(std::string_view name, std::string_view tail) {
    return name.size() >= tail.size() && name.substr(name.size() - tail.size()) == tail;
}

constexpr std::string_view kInter = "_inter";

}  // namespace

bool Routes::isChair(std::string_view name) {
    // An approach point such as chair_2_inter also holds "chair_" and a digit, so it has to be
    // ruled out first.
    if (isIntercepter(name)) return false;
    constexpr std::string_view prefix = "chair_";
    // Later occurrences are tried when the first has no digit after it. The cast to unsigned char
    // is needed because isdigit is undefined for negative values.
    for (size_t at = name.find(prefix); at != std::string_view::npos;
         at = name.find(prefix, at + 1)) {
        size_t d = at + prefix.size();
        if (d < name.size() && std::isdigit(static_cast<unsigned char>(name[d]))) return true;
    }
    return false;
}

bool Routes::isIntercepter(std::string_view name) {
    return endsWith(name, kInter);
}

bool Routes::isGroupA(std::string_view name) {
    // Compared whole, since a search for chair_1 inside the name would also accept chair_10.
    for (int n = 1; n <= 6; ++n)
        if (name == "chair_" + std::to_string(n)) return true;
    return false;
}

bool Routes::isGroupB(std::string_view name) {
    // chair_1 is a part of chair_10..12, but chair_7..12 are parts of nothing in group A.
    for (int n = 7; n <= 12; ++n)
        if (holds(name, "chair_" + std::to_string(n))) return true;
    return false;
}

bool Routes::isFront(std::string_view name) {
    return holds(name, "front_pt");
}

bool Routes::isEXIT(std::string_view name) {
    return holds(name, "floor_0");
}

Waypoint Routes::waypoint(std::string_view name) const {
    return scene_.getChildByName(name);
}

Waypoint Routes::getIntercepter(const engine::DisplayObject* seat) const {
    if (!seat) return nullptr;
    return waypoint(seat->name + std::string(kInter));
}

// From chair_3 to chair_8 the route is chair_3_inter, floor_2, floor_1, chair_8_inter, chair_8.
// From chair_8 to front_pt it is chair_8_inter, floor_1, floor_2, chair_2_inter, front_pt.
std::vector<Waypoint> Routes::root_search(const Waypoint& start, const Waypoint& goal) const {
    const engine::DisplayObject* s = start.get();
    const engine::DisplayObject* g = goal.get();
    std::vector<Waypoint> route;
    auto add = [&route](Waypoint w) {
        if (w) route.push_back(std::move(w));
    };
    const bool goalFront = isFront(g);

    if (isChair(s)) add(getIntercepter(s));
    if (isGroupA(s) && !goalFront) add(waypoint("floor_2"));
    if (isGroupB(s)) {
        add(waypoint("floor_1"));
        if (goalFront) add(waypoint("floor_2"));
    }
    // Group A matches whole names, so the suffix is cut first: chair_4_inter becomes chair_4.
    // Group B matches parts of names, so chair_8_inter was already handled above.
    if (isIntercepter(s) && !goalFront) {
        std::string_view seat = std::string_view(s->name).substr(0, s->name.size() - kInter.size());
        if (isGroupA(seat)) add(waypoint("floor_2"));
    }
    if (isChair(g)) {
        if (isGroupA(g)) add(waypoint("floor_2"));
        if (isGroupB(g)) add(waypoint("floor_1"));
        add(getIntercepter(g));
    }
    // Covers starts such as the door or a null start; seats and approach points have had their
    // floor points added above.
    if (goalFront && !isIntercepter(s) && !isChair(s)) add(waypoint("floor_2"));
    if (isFront(s)) add(waypoint("floor_2"));
    if (goalFront) add(waypoint("chair_2_inter"));
    add(goal);
    return route;
}

void Routes::gotoMove(RouteWalker& tg, const Waypoint& start, const Waypoint& goal) const {
    tg.walkRoute(root_search(start, goal));
}
