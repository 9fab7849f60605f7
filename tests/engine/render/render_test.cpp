/*
 * Checks the path from stage to pixels: the letterbox and perspective arithmetic on their own,
 * then whole stages drawn without a window and read back as ARGB. The drawing tests build a stage,
 * render it with OffscreenRenderer and only then take its pixels, sampling points whose colour
 * follows from the geometry. On a 640x960 output the scale is 1 with no offset, so stage units and
 * pixel positions agree. Tolerances on colours and counts leave room for rounding and edge pixels.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/desktop/DrawList.h"
#include "engine/desktop/Fonts.h"
#include "engine/desktop/Offscreen.h"
#include "engine/desktop/Projection.h"
#include "engine/desktop/Viewport.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "engine/display/PictureLibrary.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

using namespace engine;

namespace {

// Its red is only 0x14 = 20, so a threshold on red tells red shapes from the background.
constexpr uint32_t kBackground = 0xFF14213D;

std::shared_ptr<Stage> stageWithBackground() {
    auto stage = std::make_shared<Stage>();
    auto bg = std::make_shared<Shape>();
    bg->addRect({0, 0, 640, 960}, kBackground);
    stage->addChild(bg);
    return stage;
}

// Rows follow each other without padding, and nothing checks the range: x and y must lie inside
// the buffer.
uint32_t at(const PixelBuffer& b, int x, int y) {
    return b.argb[size_t(y) * b.width + x];
}

// Counts over a half-open box, x1 and y1 excluded, and ignores alpha, so only a change of colour
// counts.
int differing(const PixelBuffer& b, int x0, int y0, int x1, int y1, uint32_t from) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if ((at(b, x, y) & 0xFFFFFF) != (from & 0xFFFFFF)) ++n;
    return n;
}

int red(uint32_t c) {
    return (c >> 16) & 255;
}

}  // namespace

TEST(Letterbox, MapsBothWaysIncludingTheBands) {
    struct Case {
        int w, h;
        double scale, ox, oy;
    } cases[] = {
        {640, 960, 1, 0, 0},
        {640, 1136, 1, 0, 88},  // taller phone: bands top and bottom
        {1280, 1920, 2, 0, 0},
        {1920, 1080, 1.125, 960 - 360, 0},  // wider: bands left and right
    };
    for (const Case& c : cases) {
        Viewport v = Viewport::fit(c.w, c.h);
        EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(v.offsetX, c.ox) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(v.offsetY, c.oy) << c.w << "x" << c.h;
        // Two of the points lie outside the 640x960 stage, so the mapping must not clamp to it in
        // either direction.
        for (Point p : {Point{0, 0}, Point{640, 960}, Point{-20, -88}, Point{700, 1000}}) {
            Point back = v.pixelToStage(v.stageToPixel(p));
            EXPECT_NEAR(back.x, p.x, 1e-9);
            EXPECT_NEAR(back.y, p.y, 1e-9);
        }
    }
    // The top band of a 640x1136 screen is at negative stage y, kept as it is.
    Viewport tall = Viewport::fit(640, 1136);
    // The offset is 88 at scale 1, so pixel row 0 gives 0 - 88 = -88 and row 1136 gives 1048.
    EXPECT_DOUBLE_EQ(tall.pixelToStage({10, 0}).y, -88);
    EXPECT_DOUBLE_EQ(tall.pixelToStage({10, 1136}).y, 1048);
    Viewport wide = Viewport::fit(1920, 1080);
    // The left band is 600 pixels wide at scale 1.125, which puts the screen's edge at about -533
    // on the stage.
    EXPECT_LT(wide.pixelToStage({0, 0}).x, 0);
}

TEST(Projection, DepthDrawsSmallerTowardsTheCentre) {
    Projection p;
    EXPECT_NEAR(p.focalLength(), 528.27, 0.01);
    EXPECT_NEAR(p.project({275, 200, 500}).x, 275, 1e-9);  // the centre stays put
    // Depth 0 is the plane drawn at its own size, so the point does not move.
    Point near = p.project({475, 400, 0});
    EXPECT_DOUBLE_EQ(near.x, 475);
    Point far = p.project({475, 400, 200});
    EXPECT_LT(far.x, 475);
    EXPECT_GT(far.x, 275);
    EXPECT_LT(far.y, 400);
    // The distance from the centre shrinks by focal / (focal + z): 528.27 / 728.27 is about 0.725,
    // so 200 units become about 145.
    EXPECT_NEAR((far.x - 275) / 200, p.focalLength() / (p.focalLength() + 200), 1e-12);

    // Through the renderer: a square pushed back covers fewer pixels, nearer the centre.
    auto shoot = [](double z) {
        auto stage = stageWithBackground();
        auto sq = std::make_shared<Shape>();
        sq->addRect({0, 0, 100, 100}, 0xFFFF0000);
        // Placed right of and below the projection centre (275, 200), so that shrinking towards it
        // moves the square left and up.
        sq->x = 400;
        sq->y = 500;
        sq->z = z;
        stage->addChild(sq);
        OffscreenRenderer r(640, 960);
        r.render(*stage);
        PixelBuffer b = r.pixels();
        long n = 0;
        double sx = 0, sy = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (red(at(b, x, y)) > 200) ++n, sx += x, sy += y;
        // With no red pixel found, the divisor of 1 gives a centre of 0 instead of dividing by
        // zero.
        return std::tuple<long, double, double>{n, sx / std::max(n, 1L), sy / std::max(n, 1L)};
    };
    auto [flatCount, fx, fy] = shoot(0);
    auto [farCount, gx, gy] = shoot(300);
    EXPECT_NEAR(flatCount, 10000, 300);
    // At depth 300 each side scales by about 0.638, so the area falls to about 0.41 of the flat
    // one, well below the limit.
    EXPECT_LT(farCount, flatCount * 0.6);
    EXPECT_LT(gx, fx);
    EXPECT_LT(gy, fy);
    EXPECT_GT(gx, 275);
    EXPECT_GT(gy, 200);
}

TEST(Projection, RotationYTurnsTheFarEdgeShorter) {
    // A card turned about its centre: the edge that goes away is drawn shorter.
    auto card = std::make_shared<Container>();
    card->x = 400;
    card->y = 500;
    card->rotationY = 40;
    auto stage = std::make_shared<Stage>();
    stage->addChild(card);
    auto face = std::make_shared<Shape>();
    // Centred on the card's origin, so the turn moves the two side edges by equal depths in
    // opposite directions.
    face->addRect({-50, -70, 100, 140}, 0xFFFFFFFF);
    card->addChild(face);
    DrawList l = buildDrawList(*stage);
    ASSERT_EQ(l.items.size(), 1u);
    ASSERT_TRUE(l.items[0].projected);
    const Affine3& t = l.items[0].transform;
    // Projected height of the vertical line at x. Sin 40° moves the edges about 32 units in depth,
    // so 140 becomes roughly 149 at the near edge and 132 at the far one.
    auto edge = [&](double x) {
        Point a = l.projection.project(t.apply(Point{x, -70}));
        Point b = l.projection.project(t.apply(Point{x, 70}));
        return b.y - a.y;
    };
    // Positive rotationY brings the right edge nearer: longer; the left edge shorter.
    EXPECT_GT(edge(50), 140);
    EXPECT_LT(edge(-50), 140);
}

TEST(Screenshot, HeadlessRenderShowsTextPicturesAndDimming) {
    std::string err;
    ASSERT_TRUE(installFontTextMetrics(&err)) << err;
    auto stage = stageWithBackground();
    auto text = std::make_shared<TextField>();
    text->x = 40;
    text->y = 100;
    text->boxWidth = 400;
    text->boxHeight = 60;
    text->format.size = 40;
    text->format.color = 0xFFFFFFFF;
    text->format.outlineColor = 0xFF000000;
    text->format.outlineWidth = 2;
    text->text = "职业介绍所";
    stage->addChild(text);

    PictureLibrary lib(std::string(VELMORA_FIXTURE_DIR) + "/render/pictures");
    auto plain = std::make_shared<Bitmap>(lib.get("fx_block"));
    plain->x = 100;
    plain->y = 400;
    auto dim = std::make_shared<Bitmap>(lib.get("fx_block"));
    dim->x = 300;
    dim->y = 400;
    dim->scaleX = dim->scaleY = 3;  // drawn larger: rasterised again, still sharp red
    dim->colorTransform = ColorTransform::dimmed(0.5);
    stage->addChild(plain);
    stage->addChild(dim);

    OffscreenRenderer r(640, 960);
    r.render(*stage);
    PixelBuffer b = r.pixels();
    // The text's area has many pixels that are not background; an empty area has none.
    int inText = differing(b, 40, 100, 40 + int(text->textWidth()) + 4, 160, kBackground);
    EXPECT_GT(inText, 800);
    // This strip starts below the text box, which ends at y = 160, so it must still be plain
    // background.
    EXPECT_EQ(differing(b, 40, 200, 440, 260, kBackground), 0);
    EXPECT_NEAR(red(at(b, 120, 410)), 255, 2);
    // Pixel (360, 430) is 60 and 30 from the corner, which at scale 3 is the same picture point
    // (20, 10) as sampled in the plain one. Half of 255 is 127.5, hence 128.
    EXPECT_NEAR(red(at(b, 360, 430)), 128, 3);
    EXPECT_EQ(at(b, 360, 430) & 0xFFFF, 0u);  // no green or blue crept in

    auto path = std::filesystem::temp_directory_path() / "velmora_render_test.png";
    ASSERT_TRUE(r.savePng(path.string(), &err)) << err;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    std::filesystem::remove(path);
    // The metrics are shared by all text fields, so the font ones must not stay installed for
    // tests that follow.
    installTextMetrics(nullptr);
}

TEST(Screenshot, BandsOfATallScreenAreDrawnNotClipped) {
    auto stage = std::make_shared<Stage>();
    auto header = std::make_shared<Shape>();
    header->addRect({0, -88, 640, 88}, 0xFFFF0000);  // lies wholly in the top band
    stage->addChild(header);
    OffscreenRenderer r(640, 1136);
    r.render(*stage);
    PixelBuffer b = r.pixels();
    EXPECT_NEAR(red(at(b, 320, 40)), 255, 1);
    // Row 100 is stage y = 12, just below the header, which fills pixel rows 0 to 87.
    EXPECT_EQ(red(at(b, 320, 100)), 0);
}

TEST(Screenshot, MaskClipsAndInMemoryPicturesDraw) {
    auto stage = std::make_shared<Stage>();
    auto px = std::make_shared<PixelBuffer>();
    px->width = 4;
    px->height = 4;
    // The buffer must hold width times height values: 4 x 4 = 16.
    px->argb.assign(16, 0xFFFF0000);
    auto bmp = std::make_shared<Bitmap>(Picture::fromPixels("mem", px, 100, 100));
    auto mask = std::make_shared<Shape>();
    mask->addRect({0, 0, 50, 100}, 0xFFFFFFFF);
    stage->addChild(bmp);
    stage->addChild(mask);
    bmp->mask = mask;
    OffscreenRenderer r(640, 960);
    r.render(*stage);
    PixelBuffer b = r.pixels();
    // Both samples lie within the 100-unit picture, but only x = 25 is inside the mask, which ends
    // at 50.
    EXPECT_NEAR(red(at(b, 25, 50)), 255, 1);
    EXPECT_EQ(red(at(b, 75, 50)), 0);  // clipped away, and the mask itself is not drawn
}
