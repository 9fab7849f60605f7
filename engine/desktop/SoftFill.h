#pragma once

#include <SDL.h>

#include <vector>

#include "engine/desktop/TriangleRuns.h"

namespace engine {

// Fills of one colour on SDL's software renderer, drawn as rectangles of whole pixels with
// the pixels its triangle fill would give (TriangleRuns.h). The triangle fill walks each
// triangle's whole bounding box, and blended it fills a scratch surface of that box and
// blits it; a shape's fan of thin triangles walks its area many times over. Here an opaque
// fill is a plain rectangle fill, and a see-through one is blitted from a strip of its
// colour, the very blit the triangle fill ends with.
class SoftFill {
  public:
    explicit SoftFill(SDL_Renderer* sdl);  // not owned
    ~SoftFill();
    SoftFill(const SoftFill&) = delete;
    SoftFill& operator=(const SoftFill&) = delete;

    // Works out the pixels of the triangles (three indices into verts each, corners all of
    // one colour) within area (the output and its clip). False when they could come out
    // otherwise than SDL's fill of the same triangles in one call: corners of several colours,
    // a corner too far out, two triangles SDL would take for a rectangle.
    bool prepare(const SDL_Vertex* verts, const int* indices, int count, const SDL_Rect& area);
    // Draws what was last prepared; false, having drawn nothing, when it cannot (no texture
    // for a see-through colour): SDL's triangle fill is then left to draw it.
    bool draw();

  private:
    bool fillStrip(Uint32 argb, int w, int h);

    SDL_Renderer* sdl_;
    SDL_Texture* strip_ = nullptr;  // rows of one colour, the source of see-through fills
    int stripW_ = 0;
    Uint32 stripColor_ = 0;
    int filledW_ = 0, filledH_ = 0;  // how much of the strip holds stripColor_
    SDL_Color color_{0, 0, 0, 0};
    std::vector<PixelRun> runs_;
    CoverageRects rects_;
};

}  // namespace engine
