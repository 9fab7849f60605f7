#pragma once

#include <SDL.h>

#include <functional>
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

// Output pixels of a point of the area at (u, v) in 0..1, or false when it cannot be drawn
// (behind the eye).
using MeshCorner = std::function<bool(double u, double v, SDL_FPoint& out)>;

// Fills verts and indices for the area in `cells` x `cells` cells (one for Quad); false when a
// point cannot be drawn.
bool texturedMesh(MeshCut cut, int cells, const MeshCorner& corner, SDL_Color color,
                  std::vector<SDL_Vertex>& verts, std::vector<int>& indices);

}  // namespace engine
