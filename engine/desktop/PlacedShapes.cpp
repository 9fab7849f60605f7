/*
 * Keeps each shape's output triangles under the shape's address and hands them back while its
 * owner, mesh version and placement inputs all match; otherwise they are rebuilt in place. Callers
 * get a reference into the map, so evict must not run while one is in use.
 */
#include "engine/desktop/PlacedShapes.h"

#include "engine/desktop/ColorChannel.h"

namespace engine {

PlacedShapes::Inputs PlacedShapes::inputsOf(const DrawItem& item, const Viewport& vp) {
    const Affine3& a = item.transform;
    const Projection& p = item.projection;
    const ColorTransform& c = item.color;
    // A value the placement reads but this list leaves out could change without the triangles
    // being made again.
    return {a.m[0][0],
            a.m[0][1],
            a.m[0][2],
            a.m[1][0],
            a.m[1][1],
            a.m[1][2],
            a.m[2][0],
            a.m[2][1],
            a.m[2][2],
            a.t[0],
            a.t[1],
            a.t[2],
            item.projected ? 1.0 : 0.0,
            p.fieldOfView,
            p.centre.x,
            p.centre.y,
            p.stageWidth,
            p.focal,
            vp.scale,
            vp.offsetX,
            vp.offsetY,
            c.redMultiplier,
            c.greenMultiplier,
            c.blueMultiplier,
            c.redOffset,
            c.greenOffset,
            c.blueOffset,
            c.alphaMultiplier,
            c.alphaOffset,
            item.alpha};
}

const PlacedShapes::Placed& PlacedShapes::place(const DrawItem& item, const Viewport& vp) {
    auto shape = std::static_pointer_cast<const Shape>(item.object);
    uint64_t version = 0;
    const std::vector<ShapeMesh>& meshes = meshes_.meshes(shape, &version);
    Inputs inputs = inputsOf(item, vp);
    Entry& e = entries_[shape.get()];
    // A new shape may get a freed one's address; the old owner then locks to null, so its
    // triangles are not reused.
    if (e.owner.lock() == shape && e.meshes == version && e.inputs == inputs) return e.placed;
    e.owner = shape;
    e.meshes = version;
    e.inputs = inputs;
    ++anew_;
    Placed& out = e.placed;
    out.verts.clear();
    out.indices.clear();
    out.meshEnds.clear();
    out.drawable = false;
    const ColorTransform& t = item.color;
    for (const ShapeMesh& mesh : meshes) {
        const Color c = mesh.color;
        // Red 200 with multiplier 0.5 and offset 20 gives 120.
        const SDL_Color col{colorChannel(((c >> 16) & 255) * t.redMultiplier + t.redOffset),
                            colorChannel(((c >> 8) & 255) * t.greenMultiplier + t.greenOffset),
                            colorChannel((c & 255) * t.blueMultiplier + t.blueOffset),
                            colorChannel((c >> 24) / 255.0 * item.alpha * 255)};
        // Mesh indices count from the mesh's own first point: after a mesh of 4 points, index 0 of
        // the next becomes 4.
        const int base = int(out.verts.size());
        bool ok = true;
        for (Point p : mesh.points) {
            Point q = outputPoint(item, vp, p, ok);
            out.verts.push_back({{float(q.x), float(q.y)}, col, {0, 0}});
        }
        // One failed point also drops the meshes placed before it. The empty result is cached like
        // any other, until an input or the meshes change.
        if (!ok) {
            out.verts.clear();
            out.indices.clear();
            out.meshEnds.clear();
            return out;
        }
        for (int i : mesh.triangles) out.indices.push_back(base + i);
        out.meshEnds.push_back(out.indices.size());
    }
    out.drawable = true;
    return out;
}

void PlacedShapes::evict() {
    meshes_.evict();
    std::erase_if(entries_, [](const auto& kv) { return kv.second.owner.expired(); });
}

}  // namespace engine
