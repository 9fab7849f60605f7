/*
 * Checks how a walk across the floor is broken into waypoints, and how waypoint names are sorted
 * into classes. The routes are searched on the fixture floor and compared as lists of names; the
 * class tests are static and need no floor. Both matter together, because the row a seat belongs
 * to decides which floor point its route passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/timeline/SymbolLibrary.h"
#include "src/frontdesk/Routes.h"

namespace {

class RoutesTest : public ::testing::Test {
  protected:
    RoutesTest() {
        lib.loadFile(VELMORA_FIXTURE_DIR "/walkers/floor.json");
        floor = lib.create("WalkerFloor");
    }
    // An empty start name becomes a null waypoint. The starting point itself is not part of the
    // returned route, which begins with the first place to walk to. Routes is built anew on each
    // call, so it sees the floor as it is at that moment.
    std::vector<std::string> route(const std::string& from, const std::string& to) {
        Routes r(*floor);
        std::vector<std::string> names;
        for (const Waypoint& w :
             r.root_search(from.empty() ? nullptr : r.waypoint(from), r.waypoint(to)))
            names.push_back(w->name);
        return names;
    }
    // Declared before the floor, so it outlives the clip created from it.
    engine::SymbolLibrary lib;
    engine::ClipPtr floor;
};

using Names = std::vector<std::string>;

TEST_F(RoutesTest, RoutesBetweenDoorSeatsCounterAndExit) {
    struct Case {
        const char* from;
        const char* to;
        Names route;
    };
    // Seats 1 and 3 are reached through floor_2, seats 9 and 10 through floor_1. From chair_9 to
    // the counter the figure leaves by its own approach point, crosses floor_1 and floor_2, then
    // takes seat 2's approach point. To the exit it goes from floor_1 straight to floor_0.
    const Case cases[] = {
        {"floor_0", "front_pt", {"floor_2", "chair_2_inter", "front_pt"}},
        {"floor_0", "chair_3", {"floor_2", "chair_3_inter", "chair_3"}},
        {"floor_0", "chair_1", {"floor_2", "chair_1_inter", "chair_1"}},
        {"floor_0", "chair_9", {"floor_1", "chair_9_inter", "chair_9"}},
        {"floor_0", "chair_10", {"floor_1", "chair_10_inter", "chair_10"}},
        {"chair_3", "front_pt", {"chair_3_inter", "chair_2_inter", "front_pt"}},
        {"chair_9",
         "front_pt",
         {"chair_9_inter", "floor_1", "floor_2", "chair_2_inter", "front_pt"}},
        {"chair_3", "floor_0", {"chair_3_inter", "floor_2", "floor_0"}},
        {"chair_1", "floor_0", {"chair_1_inter", "floor_2", "floor_0"}},
        {"chair_9", "floor_0", {"chair_9_inter", "floor_1", "floor_0"}},
        // chair_10 holds "chair_1": it still belongs to the far row.
        {"chair_10", "floor_0", {"chair_10_inter", "floor_1", "floor_0"}},
        {"front_pt", "floor_0", {"floor_2", "floor_0"}},
        // Seat 2's approach point comes twice; the walk drops the repeat.
        {"chair_2", "front_pt", {"chair_2_inter", "chair_2_inter", "front_pt"}},
        // A figure with no current target counts as standing nowhere in particular.
        {"", "front_pt", {"floor_2", "chair_2_inter", "front_pt"}},
        {"chair_9_inter", "front_pt", {"floor_1", "floor_2", "chair_2_inter", "front_pt"}},
        {"chair_3_inter", "floor_0", {"floor_2", "floor_0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(route(c.from, c.to), c.route) << c.from << " -> " << c.to;
}

TEST_F(RoutesTest, MissingWaypointsAreLeftOut) {
    // The far row normally leaves through floor_1. Without it the route closes up around the gap
    // instead of holding a null entry or coming back empty.
    floor->removeChild(floor->getChildByName("floor_1").get());
    EXPECT_EQ(route("chair_9", "floor_0"), (Names{"chair_9_inter", "floor_0"}));
    Routes r(*floor);
    // Without a goal there is no route at all, even from a valid start.
    EXPECT_TRUE(r.root_search(r.waypoint("floor_0"), nullptr).empty());
}

TEST(RouteNames, NameClasses) {
    struct Case {
        const char* name;
        bool chair, inter, a, b, front, exit;
    };
    // Group A ends at seat 6 and group B starts at 7. An approach point is never a chair, yet
    // chair_10_inter still counts in group B, while chair_1_inter is in neither group. A chair
    // name without a number matches nothing.
    const Case cases[] = {
        {"chair_1", true, false, true, false, false, false},
        {"chair_6", true, false, true, false, false, false},
        {"chair_7", true, false, false, true, false, false},
        {"chair_10", true, false, false, true, false, false},
        {"chair_12", true, false, false, true, false, false},
        {"chair_1_inter", false, true, false, false, false, false},
        {"chair_10_inter", false, true, false, true, false, false},
        {"chair_x", false, false, false, false, false, false},
        {"front_pt", false, false, false, false, true, false},
        {"floor_0", false, false, false, false, false, true},
        {"floor_2", false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Routes::isChair(c.name), c.chair) << c.name;
        EXPECT_EQ(Routes::isIntercepter(c.name), c.inter) << c.name;
        EXPECT_EQ(Routes::isGroupA(c.name), c.a) << c.name;
        EXPECT_EQ(Routes::isGroupB(c.name), c.b) << c.name;
        EXPECT_EQ(Routes::isFront(c.name), c.front) << c.name;
        EXPECT_EQ(Routes::isEXIT(c.name), c.exit) << c.name;
    }
    // The cast selects the overload that takes a display object; a null object is no chair.
    EXPECT_FALSE(Routes::isChair(static_cast<const engine::DisplayObject*>(nullptr)));
}

}  // namespace
