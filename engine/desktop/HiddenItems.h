#pragma once

#include <functional>

#include "engine/desktop/DrawList.h"
#include "engine/desktop/Viewport.h"

namespace engine {

// Whether a picture item is known to paint every pixel of its rectangle opaque (its raster
// has no transparent pixel). Shapes are judged from their items.
using OpaquePicture = std::function<bool(const DrawItem&)>;

// Marks the items of the list that cannot be seen and counts them in list.skipped: items
// wholly outside the output (or their clip), and items wholly under an upright opaque area
// drawn after them, at full alpha: a picture opaquePicture vouches for, or what a shape item
// with an opaque fill paints solid (a rectangle; a rounded rectangle but its corners; the
// rectangle within an ellipse). Only flat pictures and shapes are judged for
// these; text is always drawn. A picture or shape under the 3D projection is left out only
// when it is seen edge-on (it would cover less than half a pixel).
void skipHidden(DrawList& list, const Viewport& viewport, const OpaquePicture& opaquePicture);

}  // namespace engine
