#pragma once

#include <vector>

#include "engine/desktop/Projection.h"
#include "engine/desktop/Viewport.h"
#include "engine/display/Bitmap.h"
#include "engine/display/ColorTransform.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Mesh.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"

namespace engine {

// One thing to draw, with everything its ancestors contribute already folded in.
struct DrawItem {
    enum class Kind { Picture, Shape, Text, Mesh };
    Kind kind = Kind::Picture;
    DisplayPtr object;  // keeps the object alive until the list is drawn
    const Bitmap* bitmap = nullptr;
    const Shape* shape = nullptr;
    const TextField* text = nullptr;
    const Mesh* mesh = nullptr;

    Affine3 transform;       // own space -> root space (with depth)
    bool projected = false;  // itself or an ancestor has a z or a 3D rotation
    Projection projection;   // the list's, or that of the nearest PerspectiveView above
    double alpha = 1;        // final opacity, colour transform included
    ColorTransform color;    // concatenated down the tree (its alpha is in `alpha`)
    bool clipped = false;
    Rect clip;  // root units, from the masks above
    bool smoothing = true;
    bool hidden = false;  // nothing of it would show (skipHidden)
};

struct DrawList {
    std::vector<DrawItem> items;
    Projection projection;
    // What was left out or marked hidden, and why.
    struct Skipped {
        int transparent = 0;  // alpha too small to change a pixel (never in items)
        int outside = 0;      // wholly off the output or its clip
        int covered = 0;      // wholly under an opaque item drawn later
        int edgeOn = 0;       // a projected item seen edge-on: no area to fill
    } skipped;
};

// Walks a snapshot of the tree under root: hidden objects and objects used as masks are
// skipped with their children, alpha and colour transforms multiply down, a mask clips its
// subtree to the mask's bounds in root space. Items too transparent to change a pixel are left
// out (and counted in skipped.transparent). A Stage root with quality "low" turns smoothing off
// everywhere. Below a PerspectiveView items take its projection; a single-sided picture that
// shows its back is left out.
DrawList buildDrawList(const DisplayObject& root, const Projection& projection = {});
void buildDrawList(const DisplayObject& root, const Projection& projection, DrawList& out);

// Where a point of the item's own space lands in output pixels (through its projection when
// projected). A point behind the eye cannot be drawn: ok becomes false.
Point outputPoint(const DrawItem& item, const Viewport& vp, Point p, bool& ok);

}  // namespace engine
