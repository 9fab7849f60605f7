#include <gtest/gtest.h>

#include <vector>

#include "engine/desktop/Offscreen.h"
#include "engine/desktop/Renderer.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

using namespace engine;

// A banner's title popping in at 2.2 times its size and shrinking to its own over seven
// frames: drawn from a few snapped rasters while it shrinks instead of one per quarter of a
// scale, and at rest (as when new) pixel for pixel as a renderer that never snaps draws it.
TEST(GrowingTexts, AShrinkingTitleTakesAFewRastersAndRestsOnItsOwn) {
    auto stage = std::make_shared<Stage>();
    auto title = std::make_shared<TextField>();
    title->text = "营业结束";
    title->format.size = 68;
    title->format.bold = true;
    title->format.color = 0xFFFFFFFF;
    title->format.outlineColor = 0xFF2B2233;
    title->format.outlineWidth = 4;
    title->boxWidth = 300;
    title->boxHeight = 80;
    title->x = 170;
    title->y = 440;
    stage->addChild(title);

    OffscreenRenderer snapping(640, 960), exact(640, 960);
    snapping.renderer().snapGrowingTexts();
    const std::vector<double> scales = {2.2, 2.0, 1.8, 1.6, 1.45, 1.3, 1.15, 1.0, 1.0};
    int madeSnapping = 0, madeExact = 0;
    for (size_t i = 0; i < scales.size(); ++i) {
        title->scaleX = title->scaleY = scales[i];
        snapping.render(*stage);
        exact.render(*stage);
        madeSnapping += snapping.renderer().lastFrame().textsMade;
        madeExact += exact.renderer().lastFrame().textsMade;
        if (i == 0) {
            EXPECT_EQ(snapping.pixels().argb, exact.pixels().argb) << "a new text";
        }
    }
    EXPECT_LE(madeSnapping, 4);
    EXPECT_GE(madeExact, 6);
    EXPECT_EQ(snapping.pixels().argb, exact.pixels().argb) << "at rest";
}
