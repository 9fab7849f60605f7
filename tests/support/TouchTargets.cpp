/*
 * Walks a display tree to find where touches land. touchTargets first checks what lies above the
 * root, then collect goes down from it and asks pickableArea for the stage rectangle of each
 * listening object. shownArea uses the same walk with the touch flags ignored.
 */
#include "support/TouchTargets.h"

#include <algorithm>

#include "engine/display/Container.h"

namespace {

using engine::DisplayObject;
using engine::Matrix;
using engine::Rect;

// Where a touch in the subtree lands on something, mirroring the dispatcher's pick: a hidden
// subtree takes nothing; with mouseChildren off the container takes what its children show.
Rect pickableArea(const DisplayObject& o, const Matrix& toStage, bool anyContent) {
    if (!o.visible) return {};
    if (!anyContent && !o.mouseEnabled && !o.mouseChildren) return {};
    Rect area;
    if (o.isContainer()) {
        // Once a container takes its children's touches, their own flags no longer matter, and
        // that holds for the whole subtree below.
        bool childrenAny = anyContent || !o.mouseChildren;
        for (const engine::DisplayPtr& c : static_cast<const engine::Container&>(o).children())
            area = area.united(pickableArea(*c, toStage * c->localMatrix(), childrenAny));
    }
    if (anyContent || o.mouseEnabled) {
        Rect own = o.contentBounds();
        // Bounds are in the object's own units until toStage maps them. The result is a single
        // rectangle, so it may span gaps between separate parts.
        if (!own.empty()) area = area.united(toStage.apply(own));
    }
    return area;
}

bool listensForTouch(const DisplayObject& o) {
    using engine::EventType;
    return o.listeners.has(EventType::Press) || o.listeners.has(EventType::Release) ||
           o.listeners.has(EventType::Click);
}

void collect(const DisplayObject& o, std::vector<TouchTarget>& out) {
    if (!o.visible || !o.mouseChildren) {
        // A container taking its subtree's touches itself is a target of its own.
        if (o.visible && o.mouseEnabled && listensForTouch(o)) {
            Rect a = pickableArea(o, o.globalMatrix(), false);
            if (!a.empty()) out.push_back({pathOf(o), a, &o});
        }
        // Nothing below is visited: with mouseChildren off, a listener on a child gets no touch of
        // its own.
        return;
    }
    // mouseEnabled is not asked for here, since a container with it off can still be reached
    // through its children.
    if (listensForTouch(o)) {
        Rect a = pickableArea(o, o.globalMatrix(), false);
        if (!a.empty()) out.push_back({pathOf(o), a, &o});
    }
    if (o.isContainer())
        for (const engine::DisplayPtr& c : static_cast<const engine::Container&>(o).children())
            collect(*c, out);
}

}  // namespace

std::vector<TouchTarget> touchTargets(const DisplayObject& root) {
    std::vector<TouchTarget> out;
    if (root.hiddenBy()) return out;
    // An ancestor with mouseChildren off takes the touches itself, so nothing under it is a
    // target.
    for (const DisplayObject* up = root.parent(); up; up = up->parent())
        if (!up->mouseChildren) return out;
    collect(root, out);
    return out;
}

Rect shownArea(const DisplayObject& o) {
    if (o.hiddenBy()) return {};
    return pickableArea(o, o.globalMatrix(), true);
}

std::string pathOf(const DisplayObject& o) {
    std::string path;
    // Stops at the object without a parent, which is left out: a button "ok" in an unnamed child
    // of the stage gives "?.ok".
    for (const DisplayObject* at = &o; at && at->parent(); at = at->parent())
        path = (at->name.empty() ? std::string("?") : at->name) + (path.empty() ? "" : ".") + path;
    return path;
}

Rect overlapOf(const Rect& a, const Rect& b) {
    Rect r = a.intersected(b);
    if (r.empty() || r.w <= 0 || r.h <= 0) return {};
    return r;
}
