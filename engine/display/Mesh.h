#pragma once

#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Shape.h"

namespace engine {

// Flat triangles with a colour at each corner, optionally textured with a picture of another
// display tree. The source tree is not on the stage: the renderer draws it off screen once a
// frame (its own position, scale and rotation left out) and maps the part sourceArea of its
// space onto the triangles through each corner's uv, given in the source's own units. Without
// a source the triangles are filled with their corners' colours, blended across each triangle.
class Mesh : public DisplayObject {
  public:
    struct Vertex {
        Point pos;                 // own space
        Point uv;                  // source units
        Color color = 0xFFFFFFFF;  // multiplies the texture; the fill without one
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;  // three a triangle
    DisplayPtr source;
    Rect sourceArea;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    // A convex polygon, corners in order, cut into a fan of triangles.
    void addPolygon(const std::vector<Vertex>& corners);

    Rect contentBounds() const override;
};

}  // namespace engine
