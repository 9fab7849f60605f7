#pragma once

#include <cstdint>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

// 0xAARRGGBB.
using Color = uint32_t;

// Vector shapes drawn by code or by a layout: filled and stroked rectangles, rounded
// rectangles, ellipses and polygons, in the shape's own space.
class Shape : public DisplayObject {
  public:
    enum class Kind { Rect, RoundRect, Ellipse, Polygon };
    struct Item {
        Kind kind = Kind::Rect;
        Rect box;                   // rect, round rect, ellipse
        double radius = 0;          // round rect corners
        std::vector<Point> points;  // polygon
        Color fill = 0;             // alpha 0: no fill
        Color stroke = 0;           // alpha 0: no stroke
        double strokeWidth = 0;
    };

    void addRect(Rect r, Color fill, Color stroke = 0, double strokeWidth = 0);
    void addRoundRect(Rect r, double radius, Color fill, Color stroke = 0, double strokeWidth = 0);
    void addEllipse(Rect r, Color fill, Color stroke = 0, double strokeWidth = 0);
    void addPolygon(std::vector<Point> pts, Color fill, Color stroke = 0, double strokeWidth = 0);
    void clear() { items.clear(); }

    std::vector<Item> items;

    Rect contentBounds() const override;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace engine
