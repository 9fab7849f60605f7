/*
 * Checks that the cache turning a draw item into vertices and indices redoes its work only when
 * needed. The first test repeats an unchanged placement and watches the cache's counter, then
 * applies changes one by one and compares each result with that of an empty cache. The draw list
 * is rebuilt for every placement, so changes on the stage reach the cache through the item.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/desktop/DrawList.h"
#include "engine/desktop/PlacedShapes.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"

using namespace engine;

namespace {

const DrawItem& itemOf(const DrawList& l, const DisplayObject* o) {
    for (const DrawItem& i : l.items)
        if (i.object.get() == o) return i;
    // Static, because the caller gets a reference that must stay valid when nothing matched. A
    // match refers into the list, which therefore has to outlive it.
    static DrawItem none;
    ADD_FAILURE() << "not in the list";
    return none;
}

}  // namespace

// A shape that neither changes nor moves is placed once; anything that moves or tints it
// places it again, and the placement then is the one a fresh cache makes.
TEST(PlacedShapes, PlacedAgainOnlyWhenShapePlacementOrColourChange) {
    auto stage = std::make_shared<Stage>();
    auto s = std::make_shared<Shape>();
    s->addRoundRect({0, 0, 120, 60}, 10, 0xFF336699, 0xFF000000, 2);
    s->x = 20.5;
    stage->addChild(s);
    Viewport vp = Viewport::fit(640, 960);
    PlacedShapes cache;
    // Returns a copy, since the deduced return type drops the reference; the draw list ends with
    // the call, the placement does not.
    auto place = [&](const Viewport& v) {
        DrawList l = buildDrawList(*stage);
        return cache.place(itemOf(l, s.get()), v);
    };
    PlacedShapes::Placed first = place(vp);
    ASSERT_TRUE(first.drawable);
    for (int frame = 0; frame < 4; ++frame) place(vp);
    EXPECT_EQ(cache.placedAnew(), 1u);

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool viewport = false;
    } changes[] = {
        {"moved", [&] { s->y += 0.25; }},
        {"turned", [&] { s->rotation = 3; }},
        {"faded", [&] { s->alpha = 0.5; }},
        {"tinted", [&] { s->colorTransform.redOffset = 30; }},
        {"its parent moved", [&] { stage->x = 4; }},
        {"an item changed", [&] { s->items[0].fill = 0xFF00FF00; }},
        {"in depth", [&] { s->z = 40; }},
        {"another output", [] {}, true},
    };
    uint64_t placed = cache.placedAnew();
    // Changes pile up on the same stage and are not undone, so each must add exactly one to the
    // count.
    for (const Change& c : changes) {
        c.apply();
        Viewport v = c.viewport ? Viewport::fit(640, 1136) : vp;
        const PlacedShapes::Placed& now = place(v);
        EXPECT_EQ(cache.placedAnew(), ++placed) << c.what;
        PlacedShapes fresh;
        DrawList l = buildDrawList(*stage);
        const PlacedShapes::Placed& expected = fresh.place(itemOf(l, s.get()), v);
        ASSERT_EQ(now.verts.size(), expected.verts.size()) << c.what;
        for (size_t i = 0; i < now.verts.size(); ++i) {
            EXPECT_EQ(now.verts[i].position.x, expected.verts[i].position.x) << c.what;
            EXPECT_EQ(now.verts[i].position.y, expected.verts[i].position.y) << c.what;
            EXPECT_EQ(std::memcmp(&now.verts[i].color, &expected.verts[i].color, 4), 0) << c.what;
        }
        EXPECT_EQ(now.indices, expected.indices) << c.what;
        vp = v;
    }
}

// A shape reaching behind the eye is not drawn at all, and says so.
TEST(PlacedShapes, AShapeBehindTheEyeIsNotDrawable) {
    auto stage = std::make_shared<Stage>();
    auto s = std::make_shared<Shape>();
    s->addRect({0, 0, 100, 100}, 0xFFFFFFFF);
    // A default Projection has a focal length of about 528.27, which puts this depth at 528.27 -
    // 600 = -71.73 from the eye.
    s->z = -600;  // nearer than the eye
    stage->addChild(s);
    PlacedShapes cache;
    DrawList l = buildDrawList(*stage);
    EXPECT_FALSE(cache.place(itemOf(l, s.get()), Viewport::fit(640, 960)).drawable);
}
