#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/desktop/ShapeMesh.h"
#include "engine/display/Shape.h"

namespace engine {

// The triangles of each shape drawn, kept while its items stay the same, so a shape that does
// not change is triangulated once rather than every frame.
class ShapeMeshCache {
  public:
    // The meshes of the shape's items (made again when they changed since the last call).
    // *version, when asked for, changes whenever they are made again.
    const std::vector<ShapeMesh>& meshes(const std::shared_ptr<const Shape>& shape,
                                         uint64_t* version = nullptr);
    // Forgets shapes that are gone.
    void evict();
    size_t size() const { return entries_.size(); }
    // How many times meshes were made (for tests and benches).
    uint64_t made() const { return made_; }

  private:
    struct Entry {
        std::weak_ptr<const Shape> owner;
        std::vector<Shape::Item> items;
        std::vector<ShapeMesh> meshes;
        uint64_t version = 0;
    };
    std::unordered_map<const Shape*, Entry> entries_;
    uint64_t made_ = 0;
};

}  // namespace engine
