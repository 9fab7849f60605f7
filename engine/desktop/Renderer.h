#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/desktop/DrawList.h"
#include "engine/desktop/Projection.h"
#include "engine/desktop/Viewport.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/PictureWarmup.h"
#include "engine/display/Shape.h"

namespace engine {

// Draws display trees with an SDL renderer (a window's or a software one). Pictures, text and
// shapes become textures or geometry, cached here: pictures per picture and raster size,
// texts by content, format and raster scale (dropped after two seconds unused).
class Renderer {
  public:
    // sdl is not owned and must outlive this. surfaceFormat: the pixel format of the surface a
    // software renderer without a window draws into (a window's is asked for).
    explicit Renderer(SDL_Renderer* sdl, Uint32 surfaceFormat = SDL_PIXELFORMAT_UNKNOWN);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Projection projection;
    Color clearColor = 0xFF000000;  // what the letterbox bands show where nothing is drawn
    // Pictures and texts to make ready ahead (at their own size on this output), after each
    // frame; taking it turns the queue on. Not owned, and may end before this renderer (it is not
    // touched on destruction); null: none.
    void takeWarmup(PictureWarmup* warmup);
    // From now on wanted pictures are rasterised on a thread of their own, all as soon as
    // they are wanted, and uploaded here a few a frame as they come back (the window's
    // renderer: a background costs more than a frame to rasterise). Without it, two are
    // rasterised after each frame.
    void rasteriseAheadOnAThread();
    // From now on render() leaves the wanted pictures and texts to warmAfterFrame(), for a
    // window to call once the frame is on the screen: the frame is shown without waiting
    // for them.
    void warmAfterPresent();
    void warmAfterFrame(const Viewport& viewport);
    // Makes everything wanted ready now, waiting for the thread (tests, benches).
    void finishWarmup(const Viewport& viewport);
    // From now on a text whose scale changes from one frame to the next is drawn from rasters
    // at a few scales (steps of a square root of two) while it changes, and from its own once
    // at rest: for a renderer that draws every frame (the window's). Without it every scale a
    // text takes is laid out afresh (screenshots: every text as it stands).
    void snapGrowingTexts();

    // Clears the output, then draws the tree under root through the viewport.
    void render(const DisplayObject& root, const Viewport& viewport);
    // Draws an already built list (no clear).
    void draw(const DrawList& list, const Viewport& viewport);

    SDL_Renderer* sdl() const;
    size_t cachedTextures() const;
    // Whether the picture has a texture here (was drawn or made ready).
    bool hasTexture(const Picture& picture) const;

    // What the last draw did: the list's items, those drawn, the geometry calls they took,
    // the vector pictures it rasterised to draw them and those it made ready after the frame
    // (warmed), the texts it laid out into new textures and those it made ready after the
    // frame (textsWarmed), the fills the software renderer drew as runs of pixels
    // (SoftFill.h), and what was skipped as unseen.
    struct FrameStats {
        int items = 0, drawn = 0, geometryCalls = 0, rasterised = 0, warmed = 0, textsMade = 0,
            textsWarmed = 0, fills = 0;
        DrawList::Skipped skipped;
    };
    const FrameStats& lastFrame() const;

    // One geometry call as sent, for replaying the same frame without the engine (benches).
    struct GeometryCall {
        SDL_Texture* texture;  // the renderer's; valid while it keeps the picture
        bool clipped;
        SDL_Rect clip;
        std::vector<SDL_Vertex> verts;
        std::vector<int> indices;
    };
    // Keeps a copy of every later geometry call in *calls (null: stop); fills drawn as runs
    // are not among them.
    void record(std::vector<GeometryCall>* calls);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
