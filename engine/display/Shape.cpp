/*
 * Collects vector shapes as a list of items and measures the area they cover. Each add call stores
 * a box with its item, and contentBounds unites those boxes without looking at polygon points.
 */
#include "engine/display/Shape.h"

namespace engine {

void Shape::addRect(Rect r, Color fill, Color stroke, double strokeWidth) {
    items.push_back({Kind::Rect, r, 0, {}, fill, stroke, strokeWidth});
}

void Shape::addRoundRect(Rect r, double radius, Color fill, Color stroke, double strokeWidth) {
    items.push_back({Kind::RoundRect, r, radius, {}, fill, stroke, strokeWidth});
}

void Shape::addEllipse(Rect r, Color fill, Color stroke, double strokeWidth) {
    items.push_back({Kind::Ellipse, r, 0, {}, fill, stroke, strokeWidth});
}

void Shape::addPolygon(std::vector<Point> pts, Color fill, Color stroke, double strokeWidth) {
    Rect box;
    // The box must be built before pts is moved into the item.
    for (Point p : pts) box = box.united(Rect{p.x, p.y, 0, 0});
    items.push_back({Kind::Polygon, box, 0, std::move(pts), fill, stroke, strokeWidth});
}

Rect Shape::contentBounds() const {
    Rect r;
    for (const Item& it : items) {
        Rect b = it.box;
        // Half the stroke lies outside the edge: a box 10 wide with a stroke of 4 measures 14 and
        // starts 2 earlier. A stroke with zero alpha adds nothing.
        if ((it.stroke >> 24) != 0 && it.strokeWidth > 0) {
            double h = it.strokeWidth / 2;
            b = {b.x - h, b.y - h, b.w + 2 * h, b.h + 2 * h};
        }
        r = r.united(b);
    }
    return r;
}

}  // namespace engine
