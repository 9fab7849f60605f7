/*
 * Builds small display trees, flattens them with buildDrawList and checks the resulting items. A
 * list holds what is to be drawn, in drawing order, with position, alpha, colour and clip already
 * combined from the parents. It is built from the tree as it stands at the call, so each test
 * finishes its changes first.
 */
#include <gtest/gtest.h>

#include "engine/desktop/DrawList.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"

#include "tests/engine/render/SizedPicture.h"

using namespace engine;

namespace {

// Finds an object's item by identity, or gives null if the object is not drawn. The pointer leads
// into the list, so it is good only while that list lives.
const DrawItem* itemOf(const DrawList& l, const DisplayObject* o) {
    for (const DrawItem& i : l.items)
        if (i.object.get() == o) return &i;
    return nullptr;
}

}  // namespace

TEST(DrawList, AlphaAndColourMultiplyDownTheTree) {
    auto stage = std::make_shared<Stage>();
    auto outer = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    auto bmp = std::make_shared<Bitmap>(sizedPicture(10, 10));
    stage->addChild(outer);
    outer->addChild(inner);
    inner->addChild(bmp);
    outer->alpha = 0.5;
    outer->colorTransform = ColorTransform::dimmed(0.5);
    inner->alpha = 0.5;
    inner->colorTransform.redOffset = 20;
    bmp->colorTransform.greenMultiplier = 0.5;

    DrawList l = buildDrawList(*stage);
    ASSERT_EQ(l.items.size(), 1u);
    const DrawItem& it = l.items[0];
    EXPECT_DOUBLE_EQ(it.alpha, 0.25);
    EXPECT_DOUBLE_EQ(it.color.redMultiplier, 0.5);
    // The outer dimming gives 0.5 for each colour, and the bitmap halves green once more: 0.5 *
    // 0.5 = 0.25.
    EXPECT_DOUBLE_EQ(it.color.greenMultiplier, 0.25);
    EXPECT_DOUBLE_EQ(it.color.blueMultiplier, 0.5);
    // The inner offset passes through the outer multiplier.
    EXPECT_DOUBLE_EQ(it.color.redOffset, 10);
}

TEST(DrawList, PositionsComposeAndOrderFollowsChildren) {
    auto stage = std::make_shared<Stage>();
    auto box = std::make_shared<Container>();
    box->x = 100;
    box->y = 50;
    box->scaleX = 2;
    auto a = std::make_shared<Bitmap>(sizedPicture(10, 10));
    auto b = std::make_shared<Bitmap>(sizedPicture(10, 10));
    a->x = 5;
    box->addChild(a);
    box->addChild(b);
    stage->addChild(box);
    // Moves b in front of a in the child order, so b is drawn first and a becomes item 1.
    box->setChildIndex(b.get(), 0);

    DrawList l = buildDrawList(*stage);
    ASSERT_EQ(l.items.size(), 2u);
    EXPECT_EQ(l.items[0].object.get(), b.get());
    Matrix m = l.items[1].transform.flat();
    Point p = m.apply(Point{10, 10});
    // The child's own offset is added before the parent's scale: (10 + 5) * 2 + 100 = 130. The
    // height is not scaled: 10 + 50 = 60.
    EXPECT_DOUBLE_EQ(p.x, 100 + 2 * 15);
    EXPECT_DOUBLE_EQ(p.y, 60);
    EXPECT_FALSE(l.items[1].projected);
}

TEST(DrawList, SkipsHiddenSubtreesTransparentItemsAndEmptyPictures) {
    auto stage = std::make_shared<Stage>();
    auto hidden = std::make_shared<Container>();
    hidden->visible = false;
    hidden->addChild(std::make_shared<Bitmap>(sizedPicture(10, 10)));
    auto clear = std::make_shared<Bitmap>(sizedPicture(10, 10));
    clear->alpha = 0;
    auto empty = std::make_shared<Bitmap>();
    auto shown = std::make_shared<Bitmap>(sizedPicture(10, 10));
    // Three of the four must drop out, each for its own reason: a hidden parent, an alpha of 0 and
    // a bitmap without a picture.
    for (auto o : std::vector<DisplayPtr>{hidden, clear, empty, shown}) stage->addChild(o);

    DrawList l = buildDrawList(*stage);
    ASSERT_EQ(l.items.size(), 1u);
    EXPECT_EQ(l.items[0].object.get(), shown.get());
}

TEST(DrawList, MaskClipsToItsStageBoundsAndIsNotDrawn) {
    auto stage = std::make_shared<Stage>();
    auto gauge = std::make_shared<Container>();
    gauge->x = 100;
    gauge->y = 200;
    auto bar = std::make_shared<Bitmap>(sizedPicture(200, 20));
    auto masker = std::make_shared<Shape>();
    masker->addRect({0, 0, 100, 20}, 0xFFFFFFFF);
    gauge->addChild(bar);
    gauge->addChild(masker);
    bar->mask = masker;
    // Set after the mask was assigned, so the clip has to come from the mask's state when the list
    // is built.
    masker->scaleX = 0.455;  // code sets the mask's width
    stage->addChild(gauge);

    DrawList l = buildDrawList(*stage);
    ASSERT_EQ(l.items.size(), 1u);
    const DrawItem* it = itemOf(l, bar.get());
    ASSERT_NE(it, nullptr);
    ASSERT_TRUE(it->clipped);
    EXPECT_DOUBLE_EQ(it->clip.x, 100);
    EXPECT_DOUBLE_EQ(it->clip.y, 200);
    // 100 * 0.455 = 45.5, compared with a tolerance because 0.455 has no exact binary form.
    EXPECT_NEAR(it->clip.w, 45.5, 1e-9);
    EXPECT_DOUBLE_EQ(it->clip.h, 20);
}

// An object stays out of the list as long as some object, shown or not, uses it as its mask.
TEST(DrawList, AMaskIsDrawnAgainOnceNothingUsesIt) {
    struct Case {
        const char* name;
        // The users come as references to the test's own pointers, so that a case can reset them
        // and really destroy the object. The lambdas capture nothing, which lets them convert to
        // this plain function pointer.
        void (*change)(DisplayPtr& a, DisplayPtr& b, const DisplayPtr& m, Container& holder);
        bool maskDrawn;
    };
    const Case cases[] = {
        {"in use", [](DisplayPtr&, DisplayPtr&, const DisplayPtr&, Container&) {}, false},
        {"its user hidden",
         [](DisplayPtr& a, DisplayPtr& b, const DisplayPtr&, Container&) {
             a->visible = b->visible = false;
         },
         false},
        {"one user lets go, the other keeps it",
         [](DisplayPtr& a, DisplayPtr&, const DisplayPtr&, Container&) { a->mask.reset(); }, false},
        {"both let go",
         [](DisplayPtr& a, DisplayPtr& b, const DisplayPtr&, Container&) {
             a->mask = nullptr;
             b->mask.reset();
         },
         true},
        {"both masked by another",
         [](DisplayPtr& a, DisplayPtr& b, const DisplayPtr&, Container& holder) {
             auto other = std::make_shared<Shape>();
             holder.addChild(other);
             a->mask = other;
             // Copying a link makes b a user of the new mask and ends its use of the old one.
             b->mask = a->mask;
         },
         true},
        {"one user gone, the other copies its link",
         [](DisplayPtr& a, DisplayPtr& b, const DisplayPtr&, Container&) {
             // Assigning the mask b already has, and later b's link to itself, must neither add
             // nor lose a use: with a destroyed, b still counts as the one user.
             b->mask = a->mask;
             a->removeFromParent();
             a.reset();
             b->mask = b->mask;
         },
         false},
        {"both users gone",
         [](DisplayPtr& a, DisplayPtr& b, const DisplayPtr&, Container&) {
             a->removeFromParent();
             b->removeFromParent();
             // Leaving the parent drops the stage's reference and this drops the last one. The
             // mask links are not cleared by hand, so destroying the users must release the mask.
             a.reset();
             b.reset();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto stage = std::make_shared<Stage>();
        DisplayPtr a = std::make_shared<Bitmap>(sizedPicture(10, 10));
        DisplayPtr b = std::make_shared<Bitmap>(sizedPicture(10, 10));
        auto m = std::make_shared<Shape>();
        m->addRect({0, 0, 5, 5}, 0xFFFFFFFF);
        stage->addChild(a);
        stage->addChild(b);
        stage->addChild(m);
        a->mask = m;
        b->mask = m;
        c.change(a, b, m, *stage);
        // The temporary list lives until the comparison with null is done, so the pointer is not
        // used after it.
        EXPECT_EQ(itemOf(buildDrawList(*stage), m.get()) != nullptr, c.maskDrawn);
        // The object's own flag must agree with the list: in use means not drawn.
        EXPECT_EQ(m->usedAsMask(), !c.maskDrawn);
    }
}

TEST(DrawList, ThreeDMarksTheWholeSubtreeAndLowQualityTurnsSmoothingOff) {
    auto stage = std::make_shared<Stage>();
    auto card = std::make_shared<Container>();
    // Only the parent gets a z; the face inside must take over both the 3D mark and the depth of
    // 100.
    card->z = 100;
    auto face = std::make_shared<Bitmap>(sizedPicture(10, 10));
    card->addChild(face);
    auto flat = std::make_shared<Bitmap>(sizedPicture(10, 10));
    stage->addChild(card);
    stage->addChild(flat);
    stage->quality = "low";

    DrawList l = buildDrawList(*stage);
    ASSERT_EQ(l.items.size(), 2u);
    // The lookups are used without a null check: the stage holds just two bitmaps, and the size
    // check above stops the test if one is missing.
    EXPECT_TRUE(itemOf(l, face.get())->projected);
    EXPECT_DOUBLE_EQ(itemOf(l, face.get())->transform.t[2], 100);
    EXPECT_FALSE(itemOf(l, flat.get())->projected);
    EXPECT_FALSE(itemOf(l, flat.get())->smoothing);
}
