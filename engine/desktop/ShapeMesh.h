#pragma once

#include <vector>

#include "engine/display/Shape.h"

namespace engine {

// Solid triangles of one colour, in the shape's own space.
struct ShapeMesh {
    std::vector<Point> points;
    std::vector<int> triangles;  // three indices per triangle
    Color color = 0;
};

// How many chords an ellipse of that box is drawn with.
int ellipseChords(const Rect& box);
// The closed outline of a shape item (rectangles and polygons as given, curves as segments).
std::vector<Point> shapeOutline(const Shape::Item& item);
// Fill first, then stroke (a band of strokeWidth centred on the outline, mitred corners).
std::vector<ShapeMesh> shapeMeshes(const Shape::Item& item);

}  // namespace engine
