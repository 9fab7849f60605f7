#pragma once

#include <algorithm>

#include "engine/display/Geometry.h"

namespace engine {

// The stage scaled to fit the output without distortion and centred. Points outside the
// stage rectangle map to the letterbox bands and back, never clamped.
struct Viewport {
    double scale = 1;
    double offsetX = 0, offsetY = 0;
    int outputWidth = 640, outputHeight = 960;

    static Viewport fit(int outputWidth, int outputHeight, double stageWidth = 640,
                        double stageHeight = 960) {
        Viewport v;
        v.outputWidth = outputWidth;
        v.outputHeight = outputHeight;
        if (stageWidth <= 0 || stageHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return v;
        v.scale = std::min(outputWidth / stageWidth, outputHeight / stageHeight);
        v.offsetX = (outputWidth - stageWidth * v.scale) / 2;
        v.offsetY = (outputHeight - stageHeight * v.scale) / 2;
        return v;
    }

    Point stageToPixel(Point p) const { return {offsetX + p.x * scale, offsetY + p.y * scale}; }
    Point pixelToStage(Point p) const { return {(p.x - offsetX) / scale, (p.y - offsetY) / scale}; }
    Rect stageToPixel(const Rect& r) const {
        if (r.empty()) return r;
        Point a = stageToPixel(Point{r.x, r.y});
        return {a.x, a.y, r.w * scale, r.h * scale};
    }
};

}  // namespace engine
