/*
 * Checks how the display tree orders, moves, finds and measures its objects. The container tests
 * give children one-letter names and compare the joined names, so a whole child list is checked as
 * one string. The bounds tests nest boxes under moved, scaled, rotated or mirrored objects and
 * compare the rectangle seen from a chosen ancestor.
 */
#include <gtest/gtest.h>

#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"

using namespace engine;

namespace {

std::shared_ptr<Container> named(const std::string& n) {
    auto c = std::make_shared<Container>();
    c->name = n;
    return c;
}

std::string order(const Container& c) {
    std::string s;
    for (const auto& ch : c.children()) s += ch->name;
    return s;
}

std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    // The rectangle starts at the shape's own origin and the position goes into x and y, so scale
    // and rotation act around its top left corner.
    s->addRect({0, 0, w, h}, 0xFF000000);
    s->x = x;
    s->y = y;
    return s;
}

}  // namespace

TEST(Container, MovingAChildShiftsTheOnesInBetween) {
    struct Case {
        char child;
        int to;
        const char* expect;
    } cases[] = {
        {'a', 3, "bcda"}, {'d', 0, "dabc"},  {'b', 2, "acbd"}, {'c', 1, "acbd"},
        {'a', 9, "bcda"}, {'b', -4, "bacd"}, {'c', 2, "abcd"},
    };
    for (const Case& k : cases) {
        // Each case starts from a fresh abcd, otherwise one move would change the start of the
        // next.
        Container root;
        for (char ch : std::string("abcd")) root.addChild(named(std::string(1, ch)));
        // The index counts in the list without the moved child: taking b out of abcd leaves acd,
        // and putting it back at 2 gives acbd. Index 9 ends up last and -4 first.
        root.setChildIndex(root.getChildByName(std::string(1, k.child)).get(), k.to);
        EXPECT_EQ(order(root), k.expect) << k.child << " -> " << k.to;
    }
}

TEST(Container, AddingReparentsAndInsertClamps) {
    Container a, b;
    auto x = named("x");
    a.addChild(x);
    // Index 7 is past the end of an empty container and becomes 0. The add also takes x out of a.
    b.addChildAt(x, 7);
    EXPECT_EQ(a.numChildren(), 0);
    EXPECT_EQ(x->parent(), &b);
    b.addChildAt(named("y"), -2);
    EXPECT_EQ(order(b), "yx");
    b.raiseToTop(b.getChildByName("y").get());
    EXPECT_EQ(order(b), "xy");
    EXPECT_EQ(b.removeChild(named("z").get()), nullptr);
    EXPECT_EQ(b.removeChildAt(0)->name, "x");
    // The local pointer keeps x alive after its removal, so its cleared parent can still be read.
    EXPECT_EQ(x->parent(), nullptr);
}

TEST(Container, ACycleIsRefused) {
    auto outer = named("outer");
    auto inner = named("inner");
    outer->addChild(inner);
    // Inner already sits inside outer, so this add would close a loop. It leaves both ends as they
    // were.
    inner->addChild(outer);
    EXPECT_EQ(outer->parent(), nullptr);
    EXPECT_EQ(inner->numChildren(), 0);
}

TEST(Container, FindsByDottedPath) {
    auto root = named("root");
    auto window = named("_window");
    auto in = named("_in");
    auto txt = box(0, 0, 1, 1);
    txt->name = "cost_txt";
    root->addChild(window);
    window->addChild(in);
    in->addChild(txt);
    EXPECT_EQ(root->find("_window._in.cost_txt"), txt);
    EXPECT_EQ(root->find("_window._in"), in);
    EXPECT_EQ(root->find("_window.missing.cost_txt"), nullptr);
    EXPECT_EQ(root->find("_window._in.cost_txt.deeper"), nullptr);
    EXPECT_EQ(root->findAs<Shape>("_window._in.cost_txt"), txt);
    // The path does lead to an object, but a plain container is not a Shape, so the typed lookup
    // gives null.
    EXPECT_EQ(root->findAs<Shape>("_window"), nullptr);
}

TEST(Bounds, ScaledRotatedAndNestedObjects) {
    auto root = std::make_shared<Stage>();
    auto holder = named("holder");
    holder->x = 100;
    holder->y = 50;
    holder->scaleX = 2;
    root->addChild(holder);
    auto b = box(10, 0, 20, 10);
    holder->addChild(b);

    // Null measures through all the parents: x is 100 + 2 * 10 = 120 and the width is 2 * 20 = 40.
    Rect r = b->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(r.x, 120);
    EXPECT_DOUBLE_EQ(r.w, 40);
    EXPECT_DOUBLE_EQ(holder->width(), 40);

    b->rotation = 90;  // 20 x 10 turns into 10 x 20 around the origin
    // Measured from holder, its scale of 2 drops out. The turned box reaches 10 to the left of its
    // x of 10, hence 0, give or take rounding in the sine and cosine.
    r = b->getBounds(holder.get());
    EXPECT_NEAR(r.x, 0, 1e-9);
    EXPECT_NEAR(r.w, 10, 1e-9);
    EXPECT_NEAR(r.h, 20, 1e-9);

    b->rotation = 0;
    b->scaleX = -1;  // mirrored: extends to the left of its x
    r = b->boundsInParent();
    EXPECT_DOUBLE_EQ(r.x, -10);
    EXPECT_DOUBLE_EQ(r.w, 20);
}

TEST(Bounds, WidthWriteSetsScale) {
    auto b = box(0, 0, 91, 10);
    b->setWidth(45.5);
    EXPECT_DOUBLE_EQ(b->scaleX, 0.5);
    EXPECT_DOUBLE_EQ(b->width(), 45.5);
}

TEST(Bounds, OverlapCountsHiddenObjectsAndTouchingEdges) {
    auto root = std::make_shared<Stage>();
    auto a = box(0, 0, 10, 10);
    auto b = box(10, 10, 5, 5);
    auto c = box(30, 0, 5, 5);
    root->addChild(a);
    root->addChild(b);
    root->addChild(c);
    b->visible = false;
    // a ends at (10,10), exactly where b begins, so one shared corner is enough, and b being
    // hidden makes no difference.
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_FALSE(a->hitTestObject(*c));
    EXPECT_TRUE(b->hitTestPoint({12, 12}));
    EXPECT_FALSE(c->hitTestPoint({12, 12}));
}
