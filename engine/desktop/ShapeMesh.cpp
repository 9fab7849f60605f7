/*
 * Turns a shape item into triangle meshes in three steps. shapeOutline() gives a closed ring of
 * points without neighbouring repeats, triangulate() cuts that ring into the fill, and
 * shapeMeshes() widens the same ring into a stroke band. The order matters: ear clipping and
 * mitres both read directions between neighbouring points, so the repeats have to go first.
 * Nothing is kept between calls.
 */
#include "engine/desktop/ShapeMesh.h"

#include <cmath>

namespace engine {

namespace {

// Twice the signed area of the triangle o, a, b. With y pointing down, a positive value is a
// clockwise turn: (0,0), (1,0), (0,1) gives 1.
double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Zero counts as neither sign, so a point lying on an edge is inside and blocks the ear.
bool inTriangle(Point p, Point a, Point b, Point c) {
    double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Ear clipping; works for any simple polygon, convex or not.
std::vector<int> triangulate(const std::vector<Point>& pts) {
    std::vector<int> out;
    int n = int(pts.size());
    if (n < 3) return out;
    double area = 0;
    // The shoelace sum, twice the signed area; just its sign is used.
    for (int i = 0; i < n; ++i) {
        const Point &a = pts[i], &b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<int> idx(n);
    // A ring running the other way is walked backwards, so that a convex corner has a positive
    // cross product in the test below.
    for (int i = 0; i < n; ++i) idx[i] = area >= 0 ? i : n - 1 - i;
    int guard = 0;
    // A pass clips one corner or ends the loop, so n - 3 passes are enough and the guard is a mere
    // upper bound.
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        int m = int(idx.size());
        for (int i = 0; i < m; ++i) {
            int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            if (cross(pts[a], pts[b], pts[c]) <= 0) continue;  // reflex or flat
            bool empty = true;
            for (int k : idx) {
                // The ear's own corners are told by index, so another corner at the same position
                // still blocks it.
                if (k == a || k == b || k == c) continue;
                if (inTriangle(pts[k], pts[a], pts[b], pts[c])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + i);
            clipped = true;
            // The search starts afresh, since m and the neighbours' positions no longer match the
            // shortened ring.
            break;
        }
        if (!clipped) break;  // not simple: fan the rest
    }
    // With three corners left this adds the last triangle. Whichever way the loop ended, n points
    // give n - 2 triangles.
    for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
    return out;
}

// Adds steps + 1 points, both ends included, so steps must not be zero. Growing angles turn from
// +x towards +y.
void arc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double from,
         double to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        double t = from + (to - from) * i / steps;
        out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
}

// Corners that meet (a round rect whose radius is half its side) repeat a point; a repeated point
// has no direction, and the stroke's mitre there would shoot out as a spike.
void dropRepeats(std::vector<Point>& pts) {
    auto same = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; };
    std::vector<Point> kept;
    for (const Point& p : pts)
        if (kept.empty() || !same(kept.back(), p)) kept.push_back(p);
    while (kept.size() > 1 && same(kept.front(), kept.back())) kept.pop_back();
    pts = std::move(kept);
}

}  // namespace

// One chord per 3 units of the longer side: 150 gives 50, anything under 75 gives 24, and 288 or
// more gives 96.
int ellipseChords(const Rect& box) {
    return std::clamp(int(std::max(box.w, box.h) / 3), 24, 96);
}

std::vector<Point> shapeOutline(const Shape::Item& it) {
    const Rect& b = it.box;
    std::vector<Point> out;
    switch (it.kind) {
        case Shape::Kind::Rect:
            out = {{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}};
            break;
        case Shape::Kind::RoundRect: {
            double r = std::clamp(it.radius, 0.0, std::min(b.w, b.h) / 2);
            // The copy's kind is Rect, so the call goes one level deep.
            if (r <= 0) {
                Shape::Item plain = it;
                plain.kind = Shape::Kind::Rect;
                return shapeOutline(plain);
            }
            const double h = M_PI / 2;
            // Four quarter arcs of 9 points each, from the top-right corner round to the top-left.
            // The straight sides need no points of their own: they join one arc's end to the next
            // one's start.
            arc(out, b.right() - r, b.y + r, r, r, -h, 0, 8);
            arc(out, b.right() - r, b.bottom() - r, r, r, 0, h, 8);
            arc(out, b.x + r, b.bottom() - r, r, r, h, 2 * h, 8);
            arc(out, b.x + r, b.y + r, r, r, 2 * h, 3 * h, 8);
            break;
        }
        case Shape::Kind::Ellipse: {
            arc(out, b.x + b.w / 2, b.y + b.h / 2, b.w / 2, b.h / 2, 0, 2 * M_PI, ellipseChords(b));
            out.pop_back();  // the last point repeats the first
            break;
        }
        case Shape::Kind::Polygon:
            out = it.points;
            break;
    }
    dropRepeats(out);
    return out;
}

std::vector<ShapeMesh> shapeMeshes(const Shape::Item& it) {
    std::vector<ShapeMesh> out;
    std::vector<Point> outline = shapeOutline(it);
    // A lone point has no direction to stroke along; two points can be stroked but not filled.
    if (outline.size() < 2) return out;
    // Alpha is the top byte, and a fully clear colour yields no mesh.
    if ((it.fill >> 24) != 0 && outline.size() >= 3) {
        ShapeMesh fill{outline, triangulate(outline), it.fill};
        out.push_back(std::move(fill));
    }
    if ((it.stroke >> 24) != 0 && it.strokeWidth > 0) {
        ShapeMesh band;
        band.color = it.stroke;
        const double hw = it.strokeWidth / 2;
        int n = int(outline.size());
        for (int i = 0; i < n; ++i) {
            Point prev = outline[(i + n - 1) % n], p = outline[i], next = outline[(i + 1) % n];
            auto normal = [](Point a, Point b) {
                double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
                return l > 0 ? Point{-dy / l, dx / l} : Point{0, 0};
            };
            Point n1 = normal(prev, p), n2 = normal(p, next);
            Point m{n1.x + n2.x, n1.y + n2.y};
            double ml = std::hypot(m.x, m.y);
            // Where the outline turns straight back the two normals cancel out; the next side's
            // normal then stands in, which avoids dividing by almost zero.
            if (ml < 1e-9) m = n2, ml = 1;
            m = {m.x / ml, m.y / ml};
            double cosHalf = m.x * n2.x + m.y * n2.y;
            // Dividing by the cosine keeps the band's edge half a width from both sides: at a
            // right angle 1 / 0.707 = 1.41 half widths. The limit of 3 half widths applies to
            // corners sharper than about 39 degrees.
            double len = hw / std::max(cosHalf, 1.0 / 3);  // mitre, limited
            band.points.push_back({p.x + m.x * len, p.y + m.y * len});
            band.points.push_back({p.x - m.x * len, p.y - m.y * len});
        }
        for (int i = 0; i < n; ++i) {
            // Outline point i owns band points 2i and 2i + 1, one on either side. The modulo joins
            // the last pair to the first: with four points, i = 3 gives 6, 7, 0, 1.
            int a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % n), d = c + 1;
            band.triangles.insert(band.triangles.end(), {a, c, b, b, c, d});
        }
        out.push_back(std::move(band));
    }
    return out;
}

}  // namespace engine
