#include <gtest/gtest.h>

#include <cmath>

#include "engine/desktop/DrawList.h"
#include "engine/display/Bitmap.h"
#include "engine/display/PerspectiveView.h"
#include "engine/display/Stage.h"

#include "tests/engine/render/SizedPicture.h"

using namespace engine;

namespace {

// A 140 x 196 card centred on (cx, cy) inside a view of focal length 1000 centred on (320, 480).
struct Card {
    StagePtr stage = std::make_shared<Stage>();
    PerspectiveViewPtr view = std::make_shared<PerspectiveView>();
    ContainerPtr plane = std::make_shared<Container>();
    BitmapPtr face = std::make_shared<Bitmap>(sizedPicture(140, 196));

    Card(double cx, double cy) {
        view->centre = {320, 480};
        view->focalLength = 1000;
        stage->addChild(view);
        view->addChild(plane);
        plane->x = cx;
        plane->y = cy;
        face->x = -70;
        face->y = -98;
        face->singleSided = true;
        plane->addChild(face);
    }
    const DrawItem* item() const {
        list = buildDrawList(*stage);
        return list.items.empty() ? nullptr : &list.items[0];
    }
    Point corner(const DrawItem& i, double x, double y) const {
        return i.projection.project(i.transform.apply(Point{x, y}));
    }
    mutable DrawList list;
};

}  // namespace

TEST(PerspectiveView, ItsItemsUseItsCentreAndFocalLengthNotTheStages) {
    Card card(200, 300);
    card.view->x = 10;  // the centre goes with the view
    card.view->scaleX = card.view->scaleY = 2;
    card.plane->rotationY = 10;
    const DrawItem* i = card.item();
    ASSERT_NE(i, nullptr);
    EXPECT_TRUE(i->projected);
    EXPECT_DOUBLE_EQ(i->projection.centre.x, 650);
    EXPECT_DOUBLE_EQ(i->projection.centre.y, 960);
    EXPECT_DOUBLE_EQ(i->projection.focalLength(), 2000);
    // Outside the view the stage's projection stands.
    EXPECT_DOUBLE_EQ(card.list.projection.centre.x, 275);
}

TEST(PerspectiveView, ACardAtRestShowsAtItsPictureSizeAndATurnedOneHasTheNearEdgeTaller) {
    Card card(230, 352);
    card.plane->rotationY = 360;  // a full turn: at rest, yet drawn through the projection
    const DrawItem* rest = card.item();
    ASSERT_NE(rest, nullptr);
    Point a = card.corner(*rest, 0, 0), b = card.corner(*rest, 140, 196);
    EXPECT_NEAR(a.x, 160, 1e-6);
    EXPECT_NEAR(a.y, 254, 1e-6);
    EXPECT_NEAR(b.x - a.x, 140, 1e-6);
    EXPECT_NEAR(b.y - a.y, 196, 1e-6);

    card.plane->rotationY = -60;
    const DrawItem* turned = card.item();
    ASSERT_NE(turned, nullptr);
    auto edge = [&](double x) {
        return card.corner(*turned, x, 196).y - card.corner(*turned, x, 0).y;
    };
    // Negative rotationY takes the right edge away: the left one is nearer and taller.
    EXPECT_GT(edge(0), 196);
    EXPECT_LT(edge(140), 196);
    EXPECT_NEAR(card.corner(*turned, 140, 0).x - card.corner(*turned, 0, 0).x, 70, 12);
}

TEST(PerspectiveView, ASingleSidedPictureIsLeftOutWhileItsBackIsTurned) {
    struct Case {
        double rotationY;
        bool drawn;
    };
    for (Case c : {Case{0, true}, Case{60, true}, Case{-89, true}, Case{90, false},
                   Case{100, false}, Case{180, false}, Case{-120, false}, Case{-170, false}}) {
        Card card(230, 352);
        card.plane->rotationY = c.rotationY;
        EXPECT_EQ(card.item() != nullptr, c.drawn) << "at " << c.rotationY << " degrees";
    }
    // Mirrored flat is turned away too; a double-sided picture shows its back.
    Card mirrored(230, 352);
    mirrored.plane->scaleX = -1;
    EXPECT_EQ(mirrored.item(), nullptr);
    mirrored.face->singleSided = false;
    EXPECT_NE(mirrored.item(), nullptr);
}
