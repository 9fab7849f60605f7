#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/desktop/ShapeMesh.h"
#include "engine/desktop/ShapeMeshCache.h"

using namespace engine;

// A shape that stays the same is triangulated once; any change to its items (a colour, a
// corner, a point) makes its meshes again, and a shape that is gone is forgotten.
TEST(ShapeMeshCache, MeshesAreMadeOnceWhileTheShapeStaysTheSame) {
    ShapeMeshCache cache;
    auto s = std::make_shared<Shape>();
    s->addRoundRect({0, 0, 100, 40}, 8, 0xFF336699, 0xFF000000, 2);
    s->addPolygon({{0, 0}, {10, 0}, {5, 8}}, 0xFFFF0000);
    size_t meshes = cache.meshes(s).size();
    EXPECT_GT(meshes, 0u);
    for (int frame = 0; frame < 5; ++frame) cache.meshes(s);
    EXPECT_EQ(cache.made(), 1u);

    struct Change {
        const char* what;
        std::function<void(Shape&)> apply;
    } changes[] = {
        {"fill", [](Shape& x) { x.items[0].fill = 0xFF00FF00; }},
        {"box", [](Shape& x) { x.items[0].box.w = 90; }},
        {"a point", [](Shape& x) { x.items[1].points[2].y = 9; }},
        {"an item more",
         [](Shape& x) {
             x.addRect({0, 0, 1, 1}, 0xFFFFFFFF);
         }},
        {"cleared", [](Shape& x) { x.clear(); }},
    };
    uint64_t made = cache.made();
    for (const Change& c : changes) {
        c.apply(*s);
        const std::vector<ShapeMesh>& m = cache.meshes(s);
        EXPECT_EQ(cache.made(), ++made) << c.what;
        if (!s->items.empty()) {
            EXPECT_EQ(m.front().color, s->items[0].fill) << c.what;
        } else {
            EXPECT_TRUE(m.empty());
        }
    }

    // Another shape at the same address is not mistaken for the old one.
    Shape* old = s.get();
    s.reset();
    cache.evict();
    EXPECT_EQ(cache.size(), 0u);
    auto other = std::make_shared<Shape>();
    other->addRect({0, 0, 5, 5}, 0xFF123456);
    EXPECT_EQ(cache.meshes(other).front().color, 0xFF123456u) << (other.get() == old);
}

// A round rect whose radius is half its height has corners that meet; its outline must not
// repeat a point there, or the stroke's mitre shoots out as a spike past the box.
TEST(ShapeMesh, StrokeStaysNearTheBoxWhenCornersMeet) {
    for (double radius : {8.0, 19.0, 20.0, 50.0}) {
        Shape s;
        s.addRoundRect({0, 0, 100, 40}, radius, 0xFF336699, 0xFF000000, 4);
        const std::vector<Point> outline = shapeOutline(s.items[0]);
        for (size_t i = 0; i < outline.size(); ++i) {
            const Point a = outline[i], b = outline[(i + 1) % outline.size()];
            EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 1e-6) << "radius " << radius;
        }
        for (const ShapeMesh& m : shapeMeshes(s.items[0]))
            for (const Point& p : m.points) {
                EXPECT_GE(p.x, -2 * 1.5) << "radius " << radius;
                EXPECT_LE(p.x, 100 + 2 * 1.5) << "radius " << radius;
                EXPECT_GE(p.y, -2 * 1.5) << "radius " << radius;
                EXPECT_LE(p.y, 40 + 2 * 1.5) << "radius " << radius;
            }
    }
}
