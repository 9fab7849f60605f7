/*
 * Draws a one-colour triangle list as pixel rectangles. prepare() leaves the colour and the pixel
 * runs in members, and draw() stacks those runs into layers and fills or blits them. Call draw()
 * after a prepare() that returned true, since a refusal can leave part of the runs behind. The
 * strip texture outlives a draw and is rewritten for a new colour or a larger size.
 */
#include "engine/desktop/SoftFill.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr int kStripRows = 64;

}  // namespace

SoftFill::SoftFill(SDL_Renderer* sdl) : sdl_(sdl) {}

SoftFill::~SoftFill() {
    if (strip_) SDL_DestroyTexture(strip_);
}

bool SoftFill::prepare(const SDL_Vertex* verts, const int* indices, int count,
                       const SDL_Rect& area) {
    runs_.clear();
    if (count < 3) {
        color_.a = 0;
        return true;
    }
    color_ = verts[indices[0]].color;
    for (int i = 0; i < count; ++i)
        if (std::memcmp(&verts[indices[i]].color, &color_, sizeof color_) != 0) return false;
    const int* prev = nullptr;
    for (int i = 0; i + 2 < count; i += 3) {
        const int* cur = indices + i;
        // Just neighbouring triangles in the list are paired here.
        if (prev && takenAsRectangle(prev, cur, verts)) return false;
        prev = cur;
        if (!triangleRuns(verts[cur[0]].position, verts[cur[1]].position, verts[cur[2]].position,
                          area, runs_))
            return false;
    }
    return true;
}

bool SoftFill::draw() {
    const SDL_Color c = color_;
    if (c.a == 0 || runs_.empty()) return true;  // a clear blend changes no pixel
    rects_.build(runs_);
    // Layer 1 already holds each covered pixel, and painting deeper layers over it would change
    // nothing.
    if (c.a == 255) {  // what is filled is the colour, whatever it is drawn over
        const std::vector<SDL_Rect>& all = rects_.layer(1);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRects(sdl_, all.data(), int(all.size()));
        // Later draws find the renderer in blend mode, whatever it had before.
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        return true;
    }
    // Each layer blended once more over what lies below, as each triangle covering a pixel
    // blends it once.
    int w = 0, h = 0;
    // The largest piece is found first, so the strip is filled once and a failure comes before
    // anything is drawn.
    for (int n = 1; n <= rects_.layers(); ++n)
        for (const SDL_Rect& r : rects_.layer(n)) {
            w = std::max(w, r.w);
            h = std::max(h, std::min(r.h, kStripRows));
        }
    if (!fillStrip(Uint32(c.a) << 24 | Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b, w, h))
        return false;
    for (int n = 1; n <= rects_.layers(); ++n) {
        for (const SDL_Rect& r : rects_.layer(n)) {
            // A rectangle taller than the strip is copied in pieces: 150 rows go as 64, 64 and 22.
            for (int y = 0; y < r.h; y += kStripRows) {
                SDL_Rect src{0, 0, r.w, std::min(kStripRows, r.h - y)};
                SDL_Rect dst{r.x, r.y + y, src.w, src.h};
                SDL_RenderCopy(sdl_, strip_, &src, &dst);
            }
        }
    }
    return true;
}

// The strip holds the colour over at least w x h pixels.
bool SoftFill::fillStrip(Uint32 argb, int w, int h) {
    if (strip_ && argb == stripColor_ && w <= filledW_ && h <= filledH_) return true;
    if (!strip_ || stripW_ < w) {
        if (strip_) SDL_DestroyTexture(strip_);
        stripW_ = std::max(w, 640);
        strip_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   stripW_, kStripRows);
        // A new texture holds no colour yet, so the next fill must not count on the old extent.
        filledW_ = filledH_ = 0;
        if (!strip_) return false;
        SDL_SetTextureBlendMode(strip_, SDL_BLENDMODE_BLEND);
    }
    if (argb != stripColor_) filledW_ = filledH_ = 0;
    // A locked area's old pixels cannot be relied on, so the area filled before is written again
    // with the new one: 100 x 10 followed by a request for 20 x 30 fills 100 x 30.
    w = std::max(w, filledW_);
    h = std::max(h, filledH_);
    SDL_Rect part{0, 0, w, h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(strip_, &part, &pixels, &pitch) != 0) return false;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        std::fill(row, row + w, argb);
    }
    SDL_UnlockTexture(strip_);
    stripColor_ = argb;
    filledW_ = w;
    filledH_ = h;
    return true;
}

}  // namespace engine
