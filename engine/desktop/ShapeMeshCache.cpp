/*
 * Keeps triangles under the shape's address beside a copy of the items they came from; meshes()
 * rebuilds them when the two differ, and evict() drops entries whose shape has died.
 */
#include "engine/desktop/ShapeMeshCache.h"

#include <algorithm>

namespace engine {

namespace {

bool samePoint(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

bool sameItem(const Shape::Item& a, const Shape::Item& b) {
    return a.kind == b.kind && a.box.x == b.box.x && a.box.y == b.box.y && a.box.w == b.box.w &&
           a.box.h == b.box.h && a.radius == b.radius && a.fill == b.fill && a.stroke == b.stroke &&
           a.strokeWidth == b.strokeWidth &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(),
                      samePoint);
}

}  // namespace

const std::vector<ShapeMesh>& ShapeMeshCache::meshes(const std::shared_ptr<const Shape>& shape,
                                                     uint64_t* version) {
    Entry& e = entries_[shape.get()];
    // A new shape can be given a dead one's address, so the owner is compared too; a fresh entry
    // has none and is built.
    bool same = !e.owner.expired() && e.owner.lock() == shape &&
                std::equal(e.items.begin(), e.items.end(), shape->items.begin(), shape->items.end(),
                           sameItem);
    if (!same) {
        e.owner = shape;
        e.items = shape->items;
        e.meshes.clear();
        for (const Shape::Item& it : shape->items)
            for (ShapeMesh& m : shapeMeshes(it)) e.meshes.push_back(std::move(m));
        // The counter is shared by the entries, so an evicted shape's version does not come back.
        e.version = ++made_;
    }
    if (version) *version = e.version;
    return e.meshes;
}

void ShapeMeshCache::evict() {
    std::erase_if(entries_, [](const auto& kv) { return kv.second.owner.expired(); });
}

}  // namespace engine
