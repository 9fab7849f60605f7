#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/desktop/DrawList.h"
#include "engine/desktop/ShapeMeshCache.h"
#include "engine/desktop/Viewport.h"

namespace engine {

// Each drawn shape's triangles on the output: its meshes (ShapeMeshCache.h) taken to output
// pixels by the item's transform, projection and the viewport, and tinted by its colour
// transform and alpha. Kept while all of that stays the same, so a shape that neither
// changes nor moves is not placed again: most of a frame's shapes are such.
class PlacedShapes {
  public:
    struct Placed {
        std::vector<SDL_Vertex> verts;
        std::vector<int> indices;      // three a triangle, into verts
        std::vector<size_t> meshEnds;  // where each mesh's triangles end in indices
        bool drawable = false;         // false: a point lies behind the eye, none of it shows
    };
    // The triangles of a shape item of the draw list.
    const Placed& place(const DrawItem& item, const Viewport& vp);
    // Forgets shapes that are gone.
    void evict();
    // How many times a shape was placed anew, rather than taken as it was (for tests).
    uint64_t placedAnew() const { return anew_; }

  private:
    // Everything a placement is made from but the meshes.
    using Inputs = std::array<double, 30>;
    static Inputs inputsOf(const DrawItem& item, const Viewport& vp);
    struct Entry {
        std::weak_ptr<const Shape> owner;
        uint64_t meshes = 0;  // the meshes' version
        Inputs inputs{};
        Placed placed;
    };
    ShapeMeshCache meshes_;
    std::unordered_map<const Shape*, Entry> entries_;
    uint64_t anew_ = 0;
};

}  // namespace engine
