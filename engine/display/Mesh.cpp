/*
 * Appends convex polygons to a mesh as fans of indexed triangles, and measures the box around all
 * stored corner positions.
 */
#include "engine/display/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::addPolygon(const std::vector<Vertex>& corners) {
    if (corners.size() < 3) return;
    // Taken before the insert, so the indices start at the new corners: a quad added after four
    // vertices gives 4,5,6 and 4,6,7.
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i)
        indices.insert(indices.end(), {base, base + i, base + i + 1});
}

Rect Mesh::contentBounds() const {
    if (vertices.empty()) return {};
    double x0 = vertices[0].pos.x, x1 = x0, y0 = vertices[0].pos.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.pos.x);
        x1 = std::max(x1, v.pos.x);
        y0 = std::min(y0, v.pos.y);
        y1 = std::max(y1, v.pos.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
