/*
 * Lays vertices over the unit square, placed by the corner callback, and joins them into
 * triangles; a refused point ends it with false and the lists part-filled.
 */
#include "engine/desktop/TexturedMesh.h"

namespace engine {

bool texturedMesh(MeshCut cut, int cells, const MeshCorner& corner, SDL_Color color,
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
            // Vertices lie row by row, n + 1 to a row: for n = 2, cell (1, 1) has corners 4, 5, 7,
            // 8.
            int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            indices.insert(indices.end(), {a, b, c, b, d, c});
        }
    }
    return true;
}

}  // namespace engine
