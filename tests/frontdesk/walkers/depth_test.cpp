/*
 * Checks the drawing order of the shop floor on a bare container. Objects are added back to front,
 * the order is changed by layerCheck or addBelowDoor, and the child names are then read back as
 * one string.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "src/frontdesk/LayerCheck.h"

namespace {

engine::DisplayPtr at(engine::Container& c, const std::string& name, double y) {
    auto o = std::make_shared<engine::DisplayObject>();
    o->name = name;
    o->y = y;
    c.addChild(o);
    return o;
}

std::string order(const engine::Container& c) {
    std::string s;
    for (const auto& ch : c.children()) s += ch->name + " ";
    return s;
}

TEST(DepthOrder, LowerOnScreenIsDrawnInFrontOthersKeepTheirPlaces) {
    engine::Container scene;
    at(scene, "bg", 0);
    auto door = at(scene, "door", 430);
    auto a = at(scene, "a", 700);
    at(scene, "header", 0);
    auto chair = at(scene, "chair", 500);
    auto b = at(scene, "b", 450);
    auto police = at(scene, "police", 300);
    at(scene, "top", 0);
    // The sorted objects share the slots they already held, here 1, 2, 4, 5 and 6. By rising y
    // they are police 300, door 430, b 450, chair 500 and a 700, so header keeps slot 3. Null
    // entries are skipped.
    layerCheck(scene, std::vector<engine::DisplayPtr>{a, nullptr, b}, {chair, nullptr}, police,
               door);
    EXPECT_EQ(order(scene), "bg police door header b chair a top ");

    // Already in order: nothing moves.
    const std::vector<engine::DisplayPtr> before = scene.children();
    layerCheck(scene, std::vector<engine::DisplayPtr>{a, b}, {chair}, police, door);
    EXPECT_EQ(scene.children(), before);

    // At 800 b passes a at 700, so the last three sorted slots become chair, a, b.
    b->y = 800;  // walks down past everyone
    layerCheck(scene, std::vector<engine::DisplayPtr>{a, b}, {chair}, police, door);
    EXPECT_EQ(order(scene), "bg police door header chair a b top ");
}

TEST(DepthOrder, NewFigureGoesJustBelowTheDoor) {
    engine::Container scene;
    at(scene, "bg", 0);
    auto door = at(scene, "door", 430);
    at(scene, "top", 0);
    auto fig = std::make_shared<engine::DisplayObject>();
    fig->name = "fig";
    addBelowDoor(scene, fig, door.get());
    EXPECT_EQ(order(scene), "bg fig door top ");
    // Gives bg, door, fig, top, so the next call has to move a child the scene already holds.
    scene.setChildIndex(fig.get(), 2);  // a reused figure somewhere above the door
    addBelowDoor(scene, fig, door.get());
    EXPECT_EQ(order(scene), "bg fig door top ");
}

}  // namespace
