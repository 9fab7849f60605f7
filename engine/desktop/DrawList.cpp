#include "engine/desktop/DrawList.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/desktop/PerspectiveDraw.h"
#include "engine/display/Container.h"
#include "engine/display/Stage.h"

namespace engine {

namespace {

struct State {
    Affine3 transform;
    bool projected = false;
    Projection projection;
    ColorTransform color;
    bool clipped = false;
    Rect clip;
};

// What an object draws as, by its class. Found by dynamic_cast once per class: the casts were
// the costliest step of the walk, and the classes are few.
enum class DrawnAs { Nothing, Picture, Shape, Text, Mesh, Container, Perspective };

DrawnAs drawnAs(const DisplayObject& o) {
    thread_local std::unordered_map<const std::type_info*, DrawnAs> known;
    const std::type_info* type = &typeid(o);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    DrawnAs as = DrawnAs::Nothing;
    if (dynamic_cast<const PerspectiveView*>(&o))
        as = DrawnAs::Perspective;
    else if (dynamic_cast<const Container*>(&o))
        as = DrawnAs::Container;
    else if (dynamic_cast<const Bitmap*>(&o))
        as = DrawnAs::Picture;
    else if (dynamic_cast<const Shape*>(&o))
        as = DrawnAs::Shape;
    else if (dynamic_cast<const TextField*>(&o))
        as = DrawnAs::Text;
    else if (dynamic_cast<const Mesh*>(&o))
        as = DrawnAs::Mesh;
    known.emplace(type, as);
    return as;
}

// The projection with its focal length worked out once, rather than from the field of view
// (a tangent) at every point drawn through it.
Projection focalSet(Projection p) {
    if (p.focal <= 0) p.focal = p.focalLength();
    return p;
}

struct Walker {
    DrawList& out;
    bool smoothing = true;

    void walk(const DisplayPtr& o, const State& parent, bool isRoot) {
        if (!o->visible || (!isRoot && o->usedAsMask())) return;
        const DrawnAs as = drawnAs(*o);
        State s;
        s.projected = parent.projected || o->is3D();
        // Many containers only group: left where they are, they leave the transform as it is.
        const bool placed = o->x != 0 || o->y != 0 || o->z != 0 || o->scaleX != 1 ||
                            o->scaleY != 1 || o->rotation != 0 || o->rotationX != 0 ||
                            o->rotationY != 0;
        s.transform = placed ? parent.transform * Affine3::of(*o) : parent.transform;
        s.projection = parent.projection;
        if (as == DrawnAs::Perspective)
            s.projection =
                focalSet(projectionOf(static_cast<const PerspectiveView&>(*o), s.transform));
        ColorTransform local = o->colorTransform;
        local.alphaMultiplier *= o->alpha;
        s.color = parent.color.concat(local);
        s.clipped = parent.clipped;
        s.clip = parent.clip;
        if (o->mask) {
            Rect m = o->mask->getBounds(nullptr);
            s.clip = s.clipped ? s.clip.intersected(m) : m;
            s.clipped = true;
            if (s.clip.empty()) return;  // nothing of it shows
        }
        if (as != DrawnAs::Container && as != DrawnAs::Perspective) return emit(o, s, as);
        // Nothing the walk calls changes the tree: the list itself is walked, not a copy.
        for (const DisplayPtr& c : static_cast<const Container&>(*o).children()) walk(c, s, false);
    }

    void emit(const DisplayPtr& o, const State& s, DrawnAs as) {
        // Made in place in the list (whose storage is kept from frame to frame), taken back when
        // it is not to be drawn.
        DrawItem& item = out.items.emplace_back();
        if (!fill(item, o, s, as)) out.items.pop_back();
    }

    bool fill(DrawItem& item, const DisplayPtr& o, const State& s, DrawnAs as) {
        if (as == DrawnAs::Picture) {
            auto* b = static_cast<const Bitmap*>(o.get());
            if (!b->picture || b->picture->width <= 0 || b->picture->height <= 0) return false;
            item.kind = DrawItem::Kind::Picture;
            item.bitmap = b;
            item.smoothing = smoothing && b->smoothing;
            if (b->singleSided && showsBack(s.transform, s.projected, s.projection,
                                            b->picture->width, b->picture->height))
                return false;
        } else if (as == DrawnAs::Shape) {
            auto* sh = static_cast<const Shape*>(o.get());
            if (sh->items.empty()) return false;
            item.kind = DrawItem::Kind::Shape;
            item.shape = sh;
        } else if (as == DrawnAs::Text) {
            auto* t = static_cast<const TextField*>(o.get());
            if (t->text.empty()) return false;
            item.kind = DrawItem::Kind::Text;
            item.text = t;
            item.smoothing = smoothing;
        } else if (as == DrawnAs::Mesh) {
            auto* m = static_cast<const Mesh*>(o.get());
            if (m->indices.empty()) return false;
            item.kind = DrawItem::Kind::Mesh;
            item.mesh = m;
            item.smoothing = smoothing;
        } else {
            return false;
        }
        double a = s.color.alphaMultiplier + s.color.alphaOffset / 255.0;
        item.alpha = std::clamp(a, 0.0, 1.0);
        if (item.alpha * 255 < 0.5) {  // its alpha byte rounds to 0: blending changes nothing
            ++out.skipped.transparent;
            return false;
        }
        item.object = o;
        item.transform = s.transform;
        item.projected = s.projected;
        item.projection = s.projection;
        item.color = s.color;
        item.clipped = s.clipped;
        item.clip = s.clip;
        return true;
    }
};

}  // namespace

void buildDrawList(const DisplayObject& root, const Projection& projection, DrawList& out) {
    out.items.clear();
    out.skipped = {};
    out.projection = projection;
    Walker w{out, true};
    if (auto* st = dynamic_cast<const Stage*>(&root)) w.smoothing = st->quality != "low";
    // The root is walked through a shared pointer like its children.
    DisplayPtr self = std::const_pointer_cast<DisplayObject>(root.weak_from_this().lock());
    if (!self) self = DisplayPtr(DisplayPtr(), const_cast<DisplayObject*>(&root));
    State start;
    start.projection = focalSet(projection);
    w.walk(self, start, true);
}

Point outputPoint(const DrawItem& item, const Viewport& vp, Point p, bool& ok) {
    Point3 w = item.transform.apply(p);
    if (!item.projected) return vp.stageToPixel(Point{w.x, w.y});
    if (!item.projection.visible(w)) {
        ok = false;
        return {};
    }
    return vp.stageToPixel(item.projection.project(w));
}

DrawList buildDrawList(const DisplayObject& root, const Projection& projection) {
    DrawList out;
    buildDrawList(root, projection, out);
    return out;
}

}  // namespace engine
