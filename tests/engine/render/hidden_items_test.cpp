#include <gtest/gtest.h>

#include <random>

#include "engine/desktop/DrawList.h"
#include "engine/desktop/HiddenItems.h"
#include "engine/desktop/Offscreen.h"
#include "engine/desktop/Renderer.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"

using namespace engine;

namespace {

std::shared_ptr<Shape> rect(Rect r, Color fill) {
    auto s = std::make_shared<Shape>();
    s->addRect(r, fill);
    return s;
}

PicturePtr solidPicture(int w, int h, uint32_t argb) {
    auto px = std::make_shared<PixelBuffer>();
    px->width = w;
    px->height = h;
    px->argb.assign(size_t(w) * h, argb);
    return Picture::fromPixels("solid", px);
}

bool hidden(const DrawList& l, const DisplayObject* o) {
    for (const DrawItem& i : l.items)
        if (i.object.get() == o) return i.hidden;
    ADD_FAILURE() << "not in the list";
    return false;
}

}  // namespace

// Items wholly off the output or their clip are skipped; touching it by a pixel is enough to
// be drawn.
TEST(HiddenItems, WhollyOutsideTheOutputOrTheClipIsSkipped) {
    struct Case {
        const char* what;
        Rect box;
        bool clipped;
        bool hidden;
    } cases[] = {
        {"on the screen", {100, 100, 50, 50}, false, false},
        {"left of it", {-80, 100, 50, 50}, false, true},
        {"below it", {100, 960, 50, 50}, false, true},
        {"its last pixel row on it", {100, 959.5, 50, 50}, false, false},
        {"across the edge", {-40, 100, 50, 50}, false, false},
        {"outside its mask", {300, 300, 50, 50}, true, true},
        {"inside its mask", {10, 10, 50, 50}, true, false},
    };
    for (const Case& c : cases) {
        auto stage = std::make_shared<Stage>();
        auto s = rect(c.box, 0x80FF0000);
        stage->addChild(s);
        auto mask = rect({0, 0, 100, 100}, 0xFFFFFFFF);
        if (c.clipped) {
            stage->addChild(mask);
            s->mask = mask;
        }
        DrawList l = buildDrawList(*stage);
        skipHidden(l, Viewport::fit(640, 960), nullptr);
        EXPECT_EQ(hidden(l, s.get()), c.hidden) << c.what;
        EXPECT_EQ(l.skipped.outside, c.hidden ? 1 : 0) << c.what;
    }
}

// Only an upright, wholly opaque cover drawn later hides what lies wholly under it.
TEST(HiddenItems, WhollyUnderAnOpaqueCoverDrawnLaterIsSkipped) {
    struct Case {
        const char* what;
        Rect under;
        Color coverFill;
        double coverAlpha, coverRotation;
        bool coverBelow;
        bool hidden;
    } cases[] = {
        {"under an opaque cover", {20, 20, 50, 50}, 0xFFFFFFFF, 1, 0, false, true},
        {"the cover's own edges", {10, 10, 100, 100}, 0xFFFFFFFF, 1, 0, false, true},
        {"a pixel past the cover", {10, 10, 101, 100}, 0xFFFFFFFF, 1, 0, false, false},
        {"under a see-through fill", {20, 20, 50, 50}, 0xFEFFFFFF, 1, 0, false, false},
        {"under a faded cover", {20, 20, 50, 50}, 0xFFFFFFFF, 0.99, 0, false, false},
        {"under a turned cover", {50, 50, 10, 10}, 0xFFFFFFFF, 1, 10, false, false},
        {"over the cover", {20, 20, 50, 50}, 0xFFFFFFFF, 1, 0, true, false},
    };
    for (const Case& c : cases) {
        auto stage = std::make_shared<Stage>();
        auto under = rect(c.under, 0xFF00FF00);
        auto cover = rect({10, 10, 100, 100}, c.coverFill);
        cover->alpha = c.coverAlpha;
        cover->rotation = c.coverRotation;
        stage->addChild(c.coverBelow ? cover : under);
        stage->addChild(c.coverBelow ? under : cover);
        DrawList l = buildDrawList(*stage);
        skipHidden(l, Viewport::fit(640, 960), nullptr);
        EXPECT_EQ(hidden(l, under.get()), c.hidden) << c.what;
        EXPECT_EQ(l.skipped.covered, c.hidden ? 1 : 0) << c.what;
    }
}

// A cover on fractional pixels hides only what lies within its whole pixels; on a scaled
// output the cover is judged in output pixels.
TEST(HiddenItems, FractionalCoversHideOnlyTheirWholePixels) {
    struct Case {
        Rect under;
        int outW, outH;
        bool hidden;
    } cases[] = {
        {{11, 11, 89, 89}, 640, 960, true},      // within [10.5, 100.5): pixels 11..99
        {{10, 11, 90, 89}, 640, 960, false},     // pixel 10 is half covered
        {{11, 11, 89.6, 89}, 640, 960, false},   // reaches into pixel 100
        {{11, 11, 89, 89}, 1280, 1920, true},    // pixels 22..199 of [21, 201)
        {{10.5, 11, 90, 89}, 1280, 1920, true},  // pixel 21 is wholly covered there
    };
    for (const Case& c : cases) {
        auto stage = std::make_shared<Stage>();
        auto under = rect(c.under, 0xFF00FF00);
        stage->addChild(under);
        stage->addChild(rect({10.5, 10.5, 90, 90}, 0xFFFFFFFF));
        DrawList l = buildDrawList(*stage);
        skipHidden(l, Viewport::fit(c.outW, c.outH), nullptr);
        EXPECT_EQ(hidden(l, under.get()), c.hidden)
            << c.under.x << "," << c.under.w << " at " << c.outW;
    }
}

// A picture covers only when it is vouched opaque; a faded one never does.
TEST(HiddenItems, PicturesCoverWhenKnownOpaque) {
    for (bool opaque : {true, false}) {
        for (double alpha : {1.0, 0.5}) {
            auto stage = std::make_shared<Stage>();
            auto under = rect({20, 20, 40, 40}, 0xFF00FF00);
            auto pic = std::make_shared<Bitmap>(solidPicture(100, 100, 0xFF0000FF));
            pic->alpha = alpha;
            stage->addChild(under);
            stage->addChild(pic);
            DrawList l = buildDrawList(*stage);
            skipHidden(l, Viewport::fit(640, 960), [&](const DrawItem&) { return opaque; });
            EXPECT_EQ(hidden(l, under.get()), opaque && alpha == 1)
                << (opaque ? "opaque" : "not opaque") << " at alpha " << alpha;
        }
    }
}

TEST(HiddenItems, ItemsTooFaintToChangeAPixelAreLeftOutAndCounted) {
    auto stage = std::make_shared<Stage>();
    auto faint = rect({0, 0, 10, 10}, 0xFFFFFFFF);
    faint->alpha = 0.001;  // its alpha byte is 0
    auto light = rect({0, 0, 10, 10}, 0xFFFFFFFF);
    light->alpha = 0.003;  // 1 of 255
    stage->addChild(faint);
    stage->addChild(light);
    DrawList l = buildDrawList(*stage);
    ASSERT_EQ(l.items.size(), 1u);
    EXPECT_EQ(l.items[0].object.get(), light.get());
    EXPECT_EQ(l.skipped.transparent, 1);
}

// Drawn, the skipping shows nothing different: a picture is known opaque once it has been
// drawn, so the second frame skips what is under it and gives the same pixels.
TEST(HiddenItems, TheRendererSkipsUnderAnOpaquePictureWithTheSamePixels) {
    auto stage = std::make_shared<Stage>();
    for (int i = 0; i < 5; ++i) {
        auto s = rect({40.0 + i * 20, 40, 30, 30}, 0xFF00FF00 + i);
        stage->addChild(s);
    }
    auto cover = std::make_shared<Bitmap>(solidPicture(200, 100, 0xFF336699));
    cover->x = 30.5;
    cover->y = 30;
    stage->addChild(cover);
    auto over = rect({60, 60, 20, 20}, 0x80FF0000);  // drawn after the cover: always drawn
    stage->addChild(over);
    auto see = std::make_shared<Bitmap>(solidPicture(50, 50, 0x80FFFFFF));  // not opaque
    see->x = 300;
    stage->addChild(see);
    stage->addChild(rect({310, 10, 20, 20}, 0xFF0000FF));  // over the see-through one

    OffscreenRenderer r(640, 960);
    r.render(*stage);
    PixelBuffer first = r.pixels();
    EXPECT_EQ(r.renderer().lastFrame().skipped.covered, 0);  // not known opaque yet
    r.render(*stage);
    EXPECT_EQ(r.renderer().lastFrame().skipped.covered, 5);
    EXPECT_EQ(r.renderer().lastFrame().drawn, 4);
    EXPECT_EQ(r.pixels().argb, first.argb);
}

// A shape covers with what its opaque items paint solid: a rounded rectangle but its corners,
// the rectangle within an ellipse. Nothing see-through covers, however little.
TEST(HiddenItems, ShapesCoverWithWhatTheyPaintSolid) {
    Shape rounded, ellipse, twoItems, nearlyOpaque, outline;
    rounded.addRoundRect({10, 10, 200, 100}, 20, 0xFF102030);
    ellipse.addEllipse({100, 100, 200, 100}, 0xFFE0E0E0);
    twoItems.addRect({0, 0, 300, 300}, 0x80FFFFFF);
    twoItems.addRect({50, 50, 100, 100}, 0xFF00FF00);
    nearlyOpaque.addRoundRect({10, 10, 200, 100}, 20, 0xFE102030);
    outline.addRoundRect({10, 10, 200, 100}, 20, 0, 0xFF000000, 4);
    struct Case {
        const char* what;
        const Shape* cover;
        double coverAlpha;
        Rect under;
        bool hidden;
    } cases[] = {
        {"the upright band of a rounded rectangle", &rounded, 1, {40, 11, 100, 98}, true},
        {"its level band", &rounded, 1, {11, 40, 198, 40}, true},
        {"one of its corners", &rounded, 1, {12, 12, 20, 20}, false},
        {"the middle of an ellipse", &ellipse, 1, {135, 120, 130, 60}, true},
        {"the edge of an ellipse", &ellipse, 1, {110, 130, 40, 40}, false},
        {"the opaque one of two items", &twoItems, 1, {60, 60, 50, 50}, true},
        {"a fill short of opaque", &nearlyOpaque, 1, {40, 40, 50, 50}, false},
        {"a faded cover", &ellipse, 0.99, {180, 140, 20, 20}, false},
        {"an outline only", &outline, 1, {40, 40, 50, 50}, false},
    };
    for (const Case& c : cases) {
        auto stage = std::make_shared<Stage>();
        auto under = rect(c.under, 0xFF00FF00);
        auto cover = std::make_shared<Shape>();
        cover->items = c.cover->items;
        cover->alpha = c.coverAlpha;
        stage->addChild(under);
        stage->addChild(cover);
        DrawList l = buildDrawList(*stage);
        skipHidden(l, Viewport::fit(640, 960), nullptr);
        EXPECT_EQ(hidden(l, under.get()), c.hidden) << c.what;
    }
}

// Skipped under shapes, nothing changes a pixel: many small items strewn along the edges of
// rounded rectangles and ellipses on fractional pixels, at three output sizes, drawn with the
// skipping and without it.
TEST(HiddenItems, SkippingUnderShapesChangesNoPixel) {
    std::mt19937 rng(11);
    auto real = [&](double lo, double hi) { return lo + (hi - lo) * (rng() % 10000) / 10000.0; };
    for (auto [w, h] : {std::pair{640, 960}, {640, 1136}, {1280, 1920}}) {
        auto stage = std::make_shared<Stage>();
        stage->addChild(rect({0, 0, 640, 960}, 0xFF14213D));
        std::vector<std::shared_ptr<Shape>> covers;
        for (int i = 0; i < 6; ++i) {
            auto s = std::make_shared<Shape>();
            Rect box{real(0, 400), real(0, 800), real(40, 240), real(30, 160)};
            if (i % 2)
                s->addEllipse(box, 0xFF000000 | rng());
            else
                s->addRoundRect(box, real(0, 40), 0xFF000000 | rng(), 0x80FFFFFF, 3);
            s->x = real(-0.5, 0.5);
            s->scaleX = real(0.9, 1.1);
            covers.push_back(s);
        }
        for (const auto& cover : covers) {
            Rect b = cover->contentBounds();
            for (int i = 0; i < 30; ++i) {
                double x = real(b.x - 10, b.right()), y = real(b.y - 10, b.bottom());
                auto s = std::make_shared<Shape>();
                s->addRect({x, y, real(1, 30), real(1, 30)}, i % 3 ? 0xFF00FF00 : 0x8000FFFF);
                stage->addChild(s);
            }
            stage->addChild(cover);
        }
        OffscreenRenderer skipping(w, h), all(w, h);
        skipping.render(*stage);
        SDL_Renderer* sdl = all.renderer().sdl();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        all.renderer().draw(buildDrawList(*stage), all.viewport());
        SDL_RenderFlush(sdl);
        EXPECT_GT(skipping.renderer().lastFrame().skipped.covered, 20) << w << "x" << h;
        std::vector<uint32_t> a = skipping.pixels().argb, b = all.pixels().argb;
        long differing = 0;
        for (size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
        EXPECT_EQ(differing, 0) << w << "x" << h;
    }
}
