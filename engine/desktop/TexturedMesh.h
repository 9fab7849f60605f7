#pragma once

#include <SDL.h>

#include <vector>

#include "engine/display/Geometry.h"

namespace engine {

// How a textured area is cut into triangles for SDL_RenderGeometry.
enum class MeshCut {
    // One quad, corners top-left, top-right, bottom-right, bottom-left and indices 0 1 2 0 2 3:
    // the software renderer sees an axis-aligned quad in that order as a rectangle and blits it.
    Quad,
    // n x n cells, for a perspective (the texture follows the depth) or for a large rotated
    // quad on the software renderer, whose triangle fill overflows on triangles of a few
    // hundred pixels a side (SDL 2.26).
    Grid,
};

// Fills verts and indices for the area in `cells` x `cells` cells (one for Quad); false when a
// point cannot be drawn. corner(u, v, out) gives the output pixels of the area's point at
// (u, v) in 0..1, or false when it cannot be drawn (behind the eye); it is called for each
// corner of the cells, every frame, so it is taken as it is rather than as a std::function.
template <class Corner>
bool texturedMesh(MeshCut cut, int cells, Corner&& corner, SDL_Color color,
                  std::vector<SDL_Vertex>& verts, std::vector<int>& indices) {
    verts.clear();
    indices.clear();
    auto add = [&](double u, double v) {
        SDL_FPoint p;
        if (!corner(u, v, p)) return false;
        verts.push_back({p, color, {float(u), float(v)}});
        return true;
    };
    if (cut == MeshCut::Quad) {
        if (!add(0, 0) || !add(1, 0) || !add(1, 1) || !add(0, 1)) return false;
        indices = {0, 1, 2, 0, 2, 3};
        return true;
    }
    int n = cells < 1 ? 1 : cells;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            if (!add(double(i) / n, double(j) / n)) return false;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            indices.insert(indices.end(), {a, b, c, b, d, c});
        }
    }
    return true;
}

}  // namespace engine
