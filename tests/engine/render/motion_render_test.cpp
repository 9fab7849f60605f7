#include <gtest/gtest.h>

#include <algorithm>

#include "engine/desktop/DrawList.h"
#include "engine/desktop/Offscreen.h"
#include "engine/desktop/Renderer.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/timeline/SymbolLibrary.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

constexpr uint32_t kRed = 0xFFFF0000;

// One 100 x 60 red piece turning about its middle at (300, 400): flat on frame 1, turned
// 60 degrees about y on frame 2, and on frame 3 turned 90 and moved to x 275, under the eye:
// its plane then holds the line of sight, so it is seen edge-on.
const char* kTurning = R"({"symbols": [{"name": "Turn", "frames": 3, "motion": [
  {"name": "_p", "picture": "red", "pivot": [50, 30], "start": [300, 400], "length": 3,
   "tracks": {"x": [0, 0, -25], "rotationY": [0, 60, 90]}}]}]})";

struct Scene {
    SymbolLibrary lib;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    ClipPtr fx;

    Scene() {
        auto px = std::make_shared<PixelBuffer>();
        px->width = 100;
        px->height = 60;
        px->argb.assign(100 * 60, kRed);
        auto red = Picture::fromPixels("red", px);
        lib.setPictureResolver([red](const std::string& n) { return n == "red" ? red : nullptr; });
        lib.loadString(kTurning, "inline.json");
        auto bg = std::make_shared<Shape>();
        bg->addRect({0, 0, 640, 960}, 0xFF000000);
        stage->addChild(bg);
        fx = lib.create("Turn");
        stage->addChild(fx);
    }
};

bool isRed(uint32_t c) {
    return ((c >> 16) & 255) > 200 && ((c >> 8) & 255) < 60;
}

struct RedArea {
    int count = 0, left = 9999, right = -1, top = 9999, bottom = -1;
    int columnHeight(const PixelBuffer& b, int x) const {
        int n = 0;
        for (int y = 0; y < b.height; ++y) n += isRed(b.argb[size_t(y) * b.width + x]);
        return n;
    }
};

RedArea redArea(const PixelBuffer& b) {
    RedArea a;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (isRed(b.argb[size_t(y) * b.width + x])) {
                ++a.count;
                a.left = std::min(a.left, x), a.right = std::max(a.right, x);
                a.top = std::min(a.top, y), a.bottom = std::max(a.bottom, y);
            }
    return a;
}

}  // namespace

TEST(MotionDrawing, PiecesDrawThroughTheOneProjection) {
    Scene s;
    OffscreenRenderer out(640, 960);
    LogCapture logged;

    // Unrotated at z 0: exactly where its flat transform puts it, the pivot at the start.
    out.render(*s.stage);
    PixelBuffer flat = out.pixels();
    RedArea f = redArea(flat);
    EXPECT_NEAR(f.left, 250, 1);
    EXPECT_NEAR(f.right, 349, 1);
    EXPECT_NEAR(f.top, 370, 1);
    EXPECT_NEAR(f.bottom, 429, 1);

    // Turned 60 degrees about y: about half as wide, and in perspective: the left edge, turned
    // away from the eye, is drawn shorter than the right one, turned towards it.
    s.fx->gotoAndStop(2);
    out.render(*s.stage);
    PixelBuffer turned = out.pixels();
    RedArea t = redArea(turned);
    EXPECT_GT(t.right - t.left, 40);
    EXPECT_LT(t.right - t.left, 62);
    int farEdge = t.columnHeight(turned, t.left + 2),
        nearEdge = t.columnHeight(turned, t.right - 2);
    EXPECT_LT(farEdge, nearEdge - 4) << farEdge << " against " << nearEdge;
    EXPECT_LT(farEdge, 60);
    EXPECT_GT(nearEdge, 60);

    // Edge-on it draws nothing, and says nothing about it.
    s.fx->gotoAndStop(3);
    out.render(*s.stage);
    EXPECT_EQ(redArea(out.pixels()).count, 0);
    EXPECT_EQ(out.renderer().lastFrame().skipped.edgeOn, 1);
    EXPECT_EQ(logged.take(), "");
}

TEST(MotionDrawing, AHiddenEffectCostsNoDrawing) {
    Scene s;
    Projection projection;
    EXPECT_EQ(buildDrawList(*s.stage, projection).items.size(), 2u);  // background and piece
    s.fx->visible = false;
    s.fx->play();
    for (int i = 0; i < 5; ++i) s.stage->advanceTimeline();
    EXPECT_EQ(buildDrawList(*s.stage, projection).items.size(), 1u);
    // It keeps counting its frames meanwhile: the first tick enters frame 1, four more loop
    // 1, 2, 3 and on to 2.
    EXPECT_EQ(s.fx->currentFrame(), 2);
}
