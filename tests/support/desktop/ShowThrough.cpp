/*
 * Renders the stage twice, with and without the given objects, and counts the pixels that differ
 * inside a rectangle. childrenBelow supplies the objects to hide and inset trims the rectangle.
 */
#include "support/desktop/ShowThrough.h"

#include <algorithm>
#include <cmath>

#include "engine/desktop/Offscreen.h"
#include "engine/display/Container.h"
#include "support/GameHarness.h"

int pixelsShowingThrough(const GameHarness& h, const engine::Rect& stageArea,
                         const std::vector<engine::DisplayObject*>& under) {
    const int w = h.platform.device.screenWidth, ht = h.platform.device.screenHeight;
    engine::OffscreenRenderer r(w, ht);
    r.render(*h.stage, h.stage->stageWidth, h.stage->stageHeight);
    engine::PixelBuffer before = r.pixels();
    std::vector<bool> shown;
    for (auto* o : under) {
        // The former state is kept so that an object hidden beforehand stays hidden afterwards.
        shown.push_back(o->visible);
        o->visible = false;
    }
    r.render(*h.stage, h.stage->stageWidth, h.stage->stageHeight);
    engine::PixelBuffer after = r.pixels();
    for (size_t i = 0; i < under.size(); ++i) under[i]->visible = shown[i];

    engine::Rect px = r.viewport().stageToPixel(stageArea);
    // Rounds inwards and clips to the screen, so a pixel only partly inside is not counted: from
    // 10.3 to 15.7 the columns are 11 to 14.
    const int x0 = std::max(0, static_cast<int>(std::ceil(px.x)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(px.y)));
    const int x1 = std::min(w, static_cast<int>(std::floor(px.x + px.w)));
    const int y1 = std::min(ht, static_cast<int>(std::floor(px.y + px.h)));
    int changed = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            // Any difference in colour counts, however faint. The index is row by row, w pixels to
            // a row.
            if (before.argb[i] != after.argb[i]) ++changed;
        }
    return changed;
}

std::vector<engine::DisplayObject*> childrenBelow(const engine::DisplayObject& child) {
    std::vector<engine::DisplayObject*> below;
    engine::Container* parent = child.parent();
    // An object without a parent has nothing below it.
    if (!parent) return below;
    for (int i = 0; i < parent->numChildren(); ++i) {
        engine::DisplayObject* c = parent->getChildAt(i).get();
        if (c == &child) break;
        below.push_back(c);
    }
    return below;
}

engine::Rect inset(engine::Rect r, double d) {
    // The size stops at 0 when d is too large: a width of 10 with d 6 gives 0, not -2.
    return {r.x + d, r.y + d, std::max(0.0, r.w - 2 * d), std::max(0.0, r.h - 2 * d)};
}
