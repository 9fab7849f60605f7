#include <gtest/gtest.h>

#include <fstream>

#include "engine/desktop/Offscreen.h"
#include "engine/desktop/Renderer.h"
#include "engine/display/Bitmap.h"
#include "engine/display/PictureLibrary.h"
#include "engine/display/PictureWarmup.h"
#include "engine/display/Stage.h"
#include "support/ScratchDir.h"

using namespace engine;

namespace {

uint32_t at(const PixelBuffer& b, int x, int y) {
    return b.argb[size_t(y) * b.width + x];
}

// A picture whose every column has its own red value (and every row its own blue), opaque.
PicturePtr ramp(int w, int h) {
    auto px = std::make_shared<PixelBuffer>();
    px->width = w;
    px->height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px->argb.push_back(0xFF000000u | uint32_t(x % 256) << 16 | uint32_t(y % 256));
    return Picture::fromPixels("ramp", px);
}

PicturePtr solid(int side, uint32_t argb) {
    auto px = std::make_shared<PixelBuffer>();
    px->width = px->height = side;
    px->argb.assign(size_t(side) * side, argb);
    return Picture::fromPixels("solid", px);
}

}  // namespace

// Drawn upright at its own size, a picture lands pixel for pixel: no column is doubled or
// dropped, whatever the smoothing.
TEST(FlatQuads, AnUprightPictureAtItsOwnSizeIsCopiedPixelForPixel) {
    for (bool smooth : {true, false}) {
        for (int side : {40, 300}) {  // below and above the size where rotated ones are cut
            auto stage = std::make_shared<Stage>();
            auto b = std::make_shared<Bitmap>(ramp(side, side));
            b->x = 17;
            b->y = 23;
            b->smoothing = smooth;
            stage->addChild(b);
            OffscreenRenderer r(640, 960);
            r.render(*stage);
            PixelBuffer out = r.pixels();
            int wrong = 0;
            for (int y = 0; y < side; y += 7)
                for (int x = 0; x < side; ++x)
                    if ((at(out, 17 + x, 23 + y) & 0xFFFFFF) !=
                        (uint32_t(x % 256) << 16 | uint32_t(y % 256)))
                        ++wrong;
            EXPECT_EQ(wrong, 0) << "side " << side << (smooth ? " smooth" : " sharp");
            EXPECT_EQ(at(out, 16, 30) & 0xFFFFFF, 0u);  // nothing spills left
            EXPECT_EQ(at(out, 17 + side, 30) & 0xFFFFFF, 0u);
        }
    }
}

// The software renderer's triangle fill overflows (and crashes) on triangles of a few hundred
// pixels a side, and a quad it cannot blit (turned, mirrored) is filled as triangles: such a
// quad must come out whole, cut small enough.
TEST(FlatQuads, LargeTurnedAndMirroredPicturesDrawWithoutFault) {
    struct Case {
        const char* what;
        double rotation, scaleX;
    } cases[] = {
        {"turned", 30, 1},
        {"mirrored", 0, -1},
        {"turned and mirrored", -20, -1},
    };
    for (const Case& c : cases) {
        auto stage = std::make_shared<Stage>();
        // 900 pixels a side, drawn at that size.
        auto b = std::make_shared<Bitmap>(solid(900, 0xFFFF0000));
        b->scaleX = c.scaleX;
        b->rotation = c.rotation;
        b->x = c.scaleX < 0 ? 770 : -130;
        b->y = 30;
        stage->addChild(b);
        OffscreenRenderer r(640, 960);
        r.render(*stage);
        PixelBuffer out = r.pixels();
        EXPECT_EQ(at(out, 320, 480) & 0xFFFFFF, 0xFF0000u) << c.what;
    }
}

// Wanted pictures are rasterised after a frame, two a frame, at the size their first unscaled
// draw would make, so that draw rasterises nothing and shows the same pixels.
TEST(PictureWarmupDrawing, TwoWantedPicturesAreMadeReadyAfterEachFrame) {
    ScratchDir dir;
    for (const char* name : {"first", "second", "third"})
        std::ofstream(dir.file(std::string(name) + ".svg"))
            << "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'>"
               "<circle cx='15' cy='10' r='9' fill='#3a7'/></svg>";
    PictureLibrary lib(dir.path());
    PicturePtr first = lib.get("first"), second = lib.get("second"), third = lib.get("third");

    auto stage = std::make_shared<Stage>();
    OffscreenRenderer cold(1280, 1920), warm(1280, 1920);  // twice the stage: scaled rasters
    PictureWarmup wanted;
    warm.renderer().takeWarmup(&wanted);
    for (const PicturePtr& p : {first, second, third}) wanted.want(p);
    warm.render(*stage);
    EXPECT_TRUE(warm.renderer().hasTexture(*first));
    EXPECT_TRUE(warm.renderer().hasTexture(*second));
    EXPECT_FALSE(warm.renderer().hasTexture(*third)) << "two a frame";
    warm.render(*stage);
    EXPECT_TRUE(warm.renderer().hasTexture(*third));

    auto b = std::make_shared<Bitmap>(first);
    b->x = 10;
    b->y = 20;
    stage->addChild(b);
    warm.render(*stage);
    EXPECT_EQ(warm.renderer().lastFrame().rasterised, 0);
    cold.render(*stage);
    EXPECT_EQ(cold.renderer().lastFrame().rasterised, 1);
    EXPECT_EQ(warm.pixels().argb, cold.pixels().argb);
}
