/*
 * Works out the pixels SDL's software triangle fill would cover and packs them into rectangles.
 * triangleRuns() appends one run per covered row of a triangle, while takenAsRectangle() spots
 * neighbours that SDL would draw another way. CoverageRects::build() then groups the runs by row,
 * rowSpans() splits a row into layers, and close() writes out spans that stayed the same over
 * consecutive rows. Layer n holds the pixels covered at least n times.
 */
#include "engine/desktop/TriangleRuns.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// SDL works in half pixels: a corner's whole pixels shifted left by one.
struct Fixed {
    long long x, y;
};

// Beyond this many pixels from the origin SDL's int cross products could overflow.
constexpr float kFarthest = 4096;

long long cross(Fixed a, Fixed b, long long cx, long long cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Decides which triangle owns a pixel centre lying exactly on a shared edge, so that it is drawn
// once. With y pointing down, a clockwise triangle's top edge runs right and its left edges run
// up; the other winding reverses both.
bool topLeft(Fixed a, Fixed b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// C++ division rounds towards zero, but the run limits need rounding down: -1 / 16 has to give -1,
// not 0.
long long floorDiv(long long n, long long d) {  // d > 0
    long long q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

}  // namespace

bool triangleRuns(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, const SDL_Rect& bounds,
                  std::vector<PixelRun>& out) {
    // Written as a negated <= so that NaN is refused too, before the casts to int.
    for (SDL_FPoint p : {a, b, c})
        if (!(std::abs(p.x) <= kFarthest && std::abs(p.y) <= kFarthest)) return false;
    // The fraction is cut off before doubling, so corners are even numbers and pixel centres odd.
    auto fixed = [](SDL_FPoint p) {
        return Fixed{static_cast<long long>(static_cast<int>(p.x)) * 2,
                     static_cast<long long>(static_cast<int>(p.y)) * 2};
    };
    const Fixed d[3] = {fixed(a), fixed(b), fixed(c)};
    long long area = cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return true;  // flat: SDL draws nothing
    const bool clockwise = area > 0;
    // Makes the inside of all three edges positive for either winding.
    const long long sign = clockwise ? 1 : -1;
    auto lowest = [&](auto f) { return std::min({f(d[0]), f(d[1]), f(d[2])}) / 2; };
    auto highest = [&](auto f) { return std::max({f(d[0]), f(d[1]), f(d[2])}) / 2; };
    auto px = [](Fixed p) { return p.x; };
    auto py = [](Fixed p) { return p.y; };
    // The bounding box's pixels [x0, x1) x [y0, y1), within the bounds.
    const long long x0 = std::max<long long>(lowest(px), bounds.x);
    // Widened before adding, so that a bound near the end of int does not overflow.
    const long long x1 = std::min<long long>(highest(px), (long long)bounds.x + bounds.w);
    const long long y0 = std::max<long long>(lowest(py), bounds.y);
    const long long y1 = std::min<long long>(highest(py), (long long)bounds.y + bounds.h);
    if (x0 >= x1 || y0 >= y1) return true;
    // Each edge's test at a pixel centre (2x + 1, 2y + 1) is k(y) + m x >= 0.
    struct Edge {
        Fixed from, to;
        // Zero for an edge that owns its centres. On whole numbers -1 turns the test >= 0 into >
        // 0.
        long long bias;
    };
    const Edge edges[3] = {{d[1], d[2], topLeft(d[1], d[2], clockwise) ? 0 : -1},
                           {d[2], d[0], topLeft(d[2], d[0], clockwise) ? 0 : -1},
                           {d[0], d[1], topLeft(d[0], d[1], clockwise) ? 0 : -1}};
    for (long long y = y0; y < y1; ++y) {
        long long lo = x0, hi = x1;
        for (const Edge& e : edges) {
            // One pixel to the right moves the centre by two half pixels, hence the 2; k is the
            // value at x = 0. For corners (0,0), (4,0), (0,4) at y = 1, the slanted edge has m =
            // -16 and k = 32 - 1 = 31, so hi = 31 / 16 + 1 = 2 and the run is [0, 2). Pixel 2 has
            // its centre on the slant and is left out.
            long long m = -2 * sign * (e.to.y - e.from.y);
            long long k = sign * cross(e.from, e.to, 1, 2 * y + 1) + e.bias;
            // A positive m limits the run on the left, a negative one on the right; a level edge
            // keeps or drops the whole row.
            if (m > 0)
                lo = std::max(lo, -floorDiv(k, m));  // x >= ceil(-k / m)
            else if (m < 0)
                hi = std::min(hi, floorDiv(k, -m) + 1);
            else if (k < 0)
                hi = lo;
        }
        if (lo < hi) out.push_back({int(y), int(lo), int(hi)});
    }
    return true;
}

bool takenAsRectangle(const int prev[3], const int cur[3], const SDL_Vertex* v) {
    // Corners are matched by index, not position: 0 1 2 and 0 2 3 share two.
    int shared = 0;
    for (int j = 0; j < 3; ++j)
        if (prev[j] == cur[0] || prev[j] == cur[1] || prev[j] == cur[2]) ++shared;
    if (shared != 2) return false;
    auto x = [&](int k) { return v[k].position.x; };
    auto y = [&](int k) { return v[k].position.y; };
    const int k0 = cur[0], k1 = cur[1], k2 = cur[2];
    // The corners as SDL names them: its top-left and bottom-right of the current triangle,
    // the current one's third corner and the previous one's.
    int topL, botR;
    // When no corner is both leftmost and topmost one is still named, and the right-angle tests
    // below have to decide.
    if (x(k0) <= x(k1) && y(k0) <= y(k1))
        topL = (x(k0) <= x(k2) && y(k0) <= y(k2)) ? k0 : k2;
    else
        topL = (x(k1) <= x(k2) && y(k1) <= y(k2)) ? k1 : k2;
    if (x(k0) >= x(k1) && y(k0) >= y(k1))
        botR = (x(k0) >= x(k2) && y(k0) >= y(k2)) ? k0 : k2;
    else
        botR = (x(k1) >= x(k2) && y(k1) >= y(k2)) ? k1 : k2;
    auto third = [&](const int t[3]) {
        for (int j = 0; j < 2; ++j)
            if (t[j] != topL && t[j] != botR) return t[j];
        return t[2];
    };
    const int c = third(cur), c2 = third(prev);
    // The corner must take x from one end of the diagonal and y from the other: for (0,0) and
    // (4,3) that is (4,0) or (0,3).
    auto rightAngled = [&](int k) {
        return (x(topL) == x(k) && y(botR) == y(k)) || (y(topL) == y(k) && x(botR) == x(k));
    };
    if (!rightAngled(c) || !rightAngled(c2)) return false;
    auto same = [&](int k) { return std::memcmp(&v[k].color, &v[topL].color, 4) == 0; };
    return same(botR) && same(c) && same(c2);
}

void CoverageRects::build(const std::vector<PixelRun>& runs) {
    layers_.clear();
    open_.clear();
    if (runs.empty()) return;
    auto [lo, hi] = std::minmax_element(
        runs.begin(), runs.end(), [](const PixelRun& a, const PixelRun& b) { return a.y < b.y; });
    const int top = lo->y, rows = hi->y - top + 1;
    // The runs grouped by row, in a counting sort.
    rowStart_.assign(size_t(rows) + 1, 0);
    // Counts go one slot up, so that the running sum turns them into starts: rows of 2, 0 and 3
    // runs give 0, 2, 2, 5.
    for (const PixelRun& r : runs) ++rowStart_[size_t(r.y - top) + 1];
    for (int i = 0; i < rows; ++i) rowStart_[size_t(i) + 1] += rowStart_[size_t(i)];
    byRow_.resize(runs.size());
    // A copy to advance while placing runs, as rowStart_ is still needed to find the rows.
    next_.assign(rowStart_.begin(), rowStart_.end() - 1);
    for (const PixelRun& r : runs) byRow_[size_t(next_[size_t(r.y - top)]++)] = r;
    openY_ = top;
    for (int i = 0; i < rows; ++i) {
        rowSpans(byRow_.data() + rowStart_[size_t(i)], byRow_.data() + rowStart_[size_t(i) + 1]);
        // An unchanged row just lets the open rectangles grow. A row without runs differs from
        // open spans and so ends them.
        if (row_ == open_) continue;
        // Closing comes before openY_ moves, because the heights are measured from it.
        close(top + i);
        std::swap(open_, row_);
        openY_ = top + i;
    }
    close(top + rows);
}

// The row's runs as spans of each layer, merged where they touch, ordered by layer and x.
void CoverageRects::rowSpans(PixelRun* first, PixelRun* last) {
    row_.clear();
    std::sort(first, last, [](const PixelRun& a, const PixelRun& b) { return a.x0 < b.x0; });
    bool overlap = false;
    for (const PixelRun* r = first; r != last; ++r) {
        // Runs are sorted by start and have not overlapped so far, so comparing with the last span
        // is enough.
        if (!row_.empty() && r->x0 < row_.back().x1) {
            overlap = true;
            break;
        }
        if (!row_.empty() && r->x0 == row_.back().x1)
            row_.back().x1 = r->x1;
        else
            row_.push_back({r->x0, r->x1, 1});
    }
    if (!overlap) return;
    // Runs that overlap (a fold in the triangles): count how often each pixel is covered.
    row_.clear();
    edges_.clear();
    for (const PixelRun* r = first; r != last; ++r) {
        edges_.push_back({r->x0, 1});
        edges_.push_back({r->x1, -1});
    }
    std::sort(edges_.begin(), edges_.end());
    int depth = 0;
    for (size_t i = 0; i + 1 < edges_.size(); ++i) {
        // Runs [0, 4) and [2, 6) give depth 1, 2, 1 over 0..2, 2..4 and 4..6: after merging, layer
        // 1 is [0, 6) and layer 2 is [2, 4). The depth is updated before empty stretches are
        // skipped, or their edges would be lost.
        depth += edges_[i].second;
        int xa = edges_[i].first, xb = edges_[i + 1].first;
        if (xa == xb) continue;
        for (int layer = 1; layer <= depth; ++layer) row_.push_back({xa, xb, layer});
    }
    // Stable, so that spans stay ordered by x within a layer, as merging and the comparison with
    // open_ need.
    std::stable_sort(row_.begin(), row_.end(),
                     [](const Span& a, const Span& b) { return a.layer < b.layer; });
    std::vector<Span> merged;
    for (const Span& s : row_) {
        if (!merged.empty() && merged.back().layer == s.layer && merged.back().x1 == s.x0)
            merged.back().x1 = s.x1;
        else
            merged.push_back(s);
    }
    row_ = std::move(merged);
}

// Ends the open spans above row y, which is not part of them. Layers count from 1, their vectors
// from 0.
void CoverageRects::close(int y) {
    for (const Span& s : open_) {
        if (int(layers_.size()) < s.layer) layers_.resize(size_t(s.layer));
        layers_[size_t(s.layer - 1)].push_back({s.x0, openY_, s.x1 - s.x0, y - openY_});
    }
    open_.clear();
}

}  // namespace engine
