#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// A run of whole output pixels [x0, x1) on row y.
struct PixelRun {
    int y = 0, x0 = 0, x1 = 0;
};

// The pixels SDL's software renderer fills for one untextured triangle (SDL 2.26,
// SDL_SW_FillTriangle): its corners truncated to whole pixels, a pixel taken when its centre
// is inside by the top-left rule, within the output and the clip (bounds). Appends one run
// per row the triangle touches. False, appending nothing, when a corner lies so far out that
// SDL's own 32-bit arithmetic could overflow: those triangles are left to SDL.
bool triangleRuns(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, const SDL_Rect& bounds,
                  std::vector<PixelRun>& out);

// Whether SDL's software renderer takes a pair of consecutive triangles of one geometry call
// for an upright rectangle, which it fills as a rectangle (with its own rounding and blend)
// rather than as the two triangles: they share exactly two corners and both are right-angled
// on the rectangle their shared corners span (SDL_SW_RenderGeometryRaw).
bool takenAsRectangle(const int prev[3], const int cur[3], const SDL_Vertex* verts);

// Pixel runs of a fill drawn as rectangles, each pixel as many times as the triangles cover
// it. Rows with the same runs as the row above extend its rectangles.
class CoverageRects {
  public:
    // Rectangles of the pixels covered at least `layer` times (1, 2, ...), from runs in any
    // order. Layer 1 is the fill's whole area.
    void build(const std::vector<PixelRun>& runs);
    int layers() const { return int(layers_.size()); }
    const std::vector<SDL_Rect>& layer(int n) const { return layers_[size_t(n - 1)]; }

  private:
    struct Span {
        int x0, x1, layer;
        bool operator==(const Span&) const = default;
    };
    void rowSpans(PixelRun* first, PixelRun* last);
    void close(int y);
    std::vector<std::vector<SDL_Rect>> layers_;
    std::vector<PixelRun> byRow_;
    std::vector<int> rowStart_, next_;
    std::vector<Span> open_, row_;
    std::vector<std::pair<int, int>> edges_;
    int openY_ = 0;
};

}  // namespace engine
