#pragma once

#include "engine/desktop/Projection.h"
#include "engine/display/PerspectiveView.h"

namespace engine {

// The projection a PerspectiveView sets for what it holds, in root units: its centre taken to
// the root through toRoot (the view's own transform folded in), its focal length scaled by the
// view's scale.
Projection projectionOf(const PerspectiveView& view, const Affine3& toRoot);

// Whether a w x h picture drawn through the transform (and the projection, when projected)
// shows its back: its corners wind the other way round on the screen, or it stands edge-on.
bool showsBack(const Affine3& toRoot, bool projected, const Projection& projection, double w,
               double h);

}  // namespace engine
