#include "engine/desktop/PerspectiveDraw.h"

#include <cmath>

namespace engine {

Projection projectionOf(const PerspectiveView& view, const Affine3& toRoot) {
    Projection p;
    Point3 c = toRoot.apply(view.centre);
    p.centre = {c.x, c.y};
    double scale =
        std::sqrt(std::fabs(toRoot.m[0][0] * toRoot.m[1][1] - toRoot.m[0][1] * toRoot.m[1][0]));
    p.focal = view.focalLength * (scale > 0 ? scale : 1);
    return p;
}

bool showsBack(const Affine3& toRoot, bool projected, const Projection& projection, double w,
               double h) {
    auto screen = [&](double x, double y) {
        Point3 q = toRoot.apply(Point{x, y});
        if (!projected) return Point{q.x, q.y};
        if (!projection.visible(q)) return Point{NAN, NAN};
        return projection.project(q);
    };
    Point a = screen(0, 0), b = screen(w, 0), c = screen(0, h);
    // With y down, a picture facing the eye runs clockwise: top-left, top-right, bottom-left.
    double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::isnan(cross)) return false;  // partly behind the eye: the drawing leaves it out
    return cross <= 1e-9 * w * h;
}

}  // namespace engine
