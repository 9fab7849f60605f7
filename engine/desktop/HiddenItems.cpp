#include "engine/desktop/HiddenItems.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/desktop/ShapeMesh.h"

namespace engine {

namespace {

// Whole output pixels [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool inside(const PixelBox& o) const {
        return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1;
    }
    PixelBox intersected(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

int clampInt(double v) {
    constexpr double lim = 1 << 28;
    return static_cast<int>(std::clamp(v, -lim, lim));
}

// Every pixel the rectangle touches.
PixelBox outer(const Rect& r) {
    return {clampInt(std::floor(r.x)), clampInt(std::floor(r.y)), clampInt(std::ceil(r.right())),
            clampInt(std::ceil(r.bottom()))};
}

// Only pixels wholly inside the rectangle (their centres are inside whatever the fill rule).
PixelBox inner(const Rect& r) {
    return {clampInt(std::ceil(r.x)), clampInt(std::ceil(r.y)), clampInt(std::floor(r.right())),
            clampInt(std::floor(r.bottom()))};
}

bool upright(const DrawItem& item) {
    const auto& m = item.transform.m;
    return m[0][1] == 0 && m[1][0] == 0 && m[0][0] > 0 && m[1][1] > 0;
}

// The item's own rectangle (strokes and mitres included, generously), or none when it is
// not judged.
std::optional<Rect> areaOf(const DrawItem& item) {
    if (item.kind == DrawItem::Kind::Picture) {
        const Picture& p = *item.bitmap->picture;
        return Rect{0, 0, p.width, p.height};
    }
    if (item.kind != DrawItem::Kind::Shape) return std::nullopt;
    double stroke = 0;
    for (const Shape::Item& it : item.shape->items)
        if ((it.stroke >> 24) != 0) stroke = std::max(stroke, it.strokeWidth);
    Rect b = item.shape->contentBounds();
    if (b.empty()) return std::nullopt;
    double m = stroke > 0 ? 2 * stroke : 0;  // mitred corners reach past half the stroke
    return Rect{b.x - m, b.y - m, b.w + 2 * m, b.h + 2 * m};
}

// As areaOf, for flat items only: the projection's bounds are not judged.
std::optional<Rect> ownArea(const DrawItem& item) {
    if (item.projected) return std::nullopt;
    return areaOf(item);
}

// Whether a projected item is seen edge-on: its rectangle covers less than half an output
// pixel. The triangle fill would still paint a seam of pixels along such a sliver.
bool edgeOn(const DrawItem& item, const Projection& proj, const Viewport& vp) {
    if (!item.projected) return false;
    std::optional<Rect> a = areaOf(item);
    if (!a) return false;
    Point q[4];
    int i = 0;
    for (Point p : {Point{a->x, a->y}, Point{a->right(), a->y}, Point{a->right(), a->bottom()},
                    Point{a->x, a->bottom()}}) {
        Point3 w = item.transform.apply(p);
        if (!proj.visible(w)) return false;  // left to the renderer, which draws none of it
        q[i++] = vp.stageToPixel(proj.project(w));
    }
    double twice = 0;
    for (int k = 0; k < 4; ++k) twice += q[k].x * q[(k + 1) % 4].y - q[(k + 1) % 4].x * q[k].y;
    return std::abs(twice) / 2 < 0.5;
}

// The output rectangle of an area of the item's own space (the bounding box when turned).
Rect onOutput(const DrawItem& item, const Rect& a, const Viewport& vp) {
    double l = std::numeric_limits<double>::max(), t = l, r = -l, b = -l;
    for (Point p : {Point{a.x, a.y}, Point{a.right(), a.y}, Point{a.right(), a.bottom()},
                    Point{a.x, a.bottom()}}) {
        Point3 w = item.transform.apply(p);
        Point q = vp.stageToPixel(Point{w.x, w.y});
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        r = std::max(r, q.x);
        b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
}

// A rectangle of the item's own space that it paints solid; `margin` output pixels of it
// are not vouched for (the fill's outline there is a chord that whole-pixel corners move).
struct Solid {
    Rect area;
    int margin = 0;
};

// The solid parts of a shape item with an opaque fill: a rectangle's box; a rounded
// rectangle's box less its corners, as two bands whose sides lie on its straight edges; the
// rectangle within an ellipse's outline of chords.
void solidParts(const Shape::Item& it, std::vector<Solid>& out) {
    const Rect& b = it.box;
    if ((it.fill >> 24) != 255 || b.empty()) return;
    switch (it.kind) {
        case Shape::Kind::Rect:
            out.push_back({b});
            break;
        case Shape::Kind::RoundRect: {
            double r = std::clamp(it.radius, 0.0, std::min(b.w, b.h) / 2);
            for (Rect band :
                 {Rect{b.x + r, b.y, b.w - 2 * r, b.h}, Rect{b.x, b.y + r, b.w, b.h - 2 * r}})
                if (!band.empty()) out.push_back({band});
            break;
        }
        case Shape::Kind::Ellipse: {
            // Its n chords hold an ellipse cos(pi / n) of its size.
            double k = std::cos(M_PI / ellipseChords(b)) / std::sqrt(2.0);
            double hw = b.w / 2 * k, hh = b.h / 2 * k;
            out.push_back({{b.x + b.w / 2 - hw, b.y + b.h / 2 - hh, 2 * hw, 2 * hh}, 2});
            break;
        }
        case Shape::Kind::Polygon:
            break;
    }
}

// The areas an opaque item paints solid, in its own space.
void solidAreas(const DrawItem& item, const OpaquePicture& opaquePicture, std::vector<Solid>& out) {
    out.clear();
    if (item.projected || !upright(item) || item.alpha < 1) return;
    if (item.kind == DrawItem::Kind::Picture) {
        if (!opaquePicture || !opaquePicture(item)) return;
        const Picture& p = *item.bitmap->picture;
        out.push_back({{0, 0, p.width, p.height}});
        return;
    }
    if (item.kind != DrawItem::Kind::Shape) return;
    for (const Shape::Item& it : item.shape->items) solidParts(it, out);
}

}  // namespace

void skipHidden(DrawList& list, const Viewport& vp, const OpaquePicture& opaquePicture) {
    const PixelBox screen{0, 0, vp.outputWidth, vp.outputHeight};
    // The few largest solid boxes drawn after the item being judged.
    constexpr size_t kMostCovers = 8;
    std::vector<PixelBox> covers;
    std::vector<Solid> solids;
    auto area = [](const PixelBox& b) { return double(b.x1 - b.x0) * (b.y1 - b.y0); };
    for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
        DrawItem& item = *it;
        if (edgeOn(item, item.projection, vp)) {
            item.hidden = true;
            ++list.skipped.edgeOn;
            continue;
        }
        std::optional<Rect> own = ownArea(item);
        if (!own) continue;
        PixelBox shown = outer(onOutput(item, *own, vp)).intersected(screen);
        PixelBox clip = screen;
        if (item.clipped) clip = outer(vp.stageToPixel(item.clip)).intersected(screen);
        shown = shown.intersected(clip);
        if (shown.empty()) {
            item.hidden = true;
            ++list.skipped.outside;
            continue;
        }
        if (std::any_of(covers.begin(), covers.end(),
                        [&](const PixelBox& c) { return shown.inside(c); })) {
            item.hidden = true;
            ++list.skipped.covered;
            continue;
        }
        solidAreas(item, opaquePicture, solids);
        for (const Solid& solid : solids) {
            PixelBox box = inner(onOutput(item, solid.area, vp));
            box = PixelBox{box.x0 + solid.margin, box.y0 + solid.margin, box.x1 - solid.margin,
                           box.y1 - solid.margin}
                      .intersected(clip);
            if (box.empty()) continue;
            if (covers.size() < kMostCovers) {
                covers.push_back(box);
            } else {
                auto smallest =
                    std::min_element(covers.begin(), covers.end(),
                                     [&](auto& a, auto& b) { return area(a) < area(b); });
                if (area(*smallest) < area(box)) *smallest = box;
            }
        }
    }
}

}  // namespace engine
