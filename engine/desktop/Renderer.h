#pragma once

#include <memory>

#include "engine/desktop/DrawList.h"
#include "engine/desktop/Projection.h"
#include "engine/desktop/Viewport.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Shape.h"

struct SDL_Renderer;

namespace engine {

// Draws display trees with an SDL renderer (a window's or a software one). Pictures, text and
// shapes become textures or geometry, cached here: pictures per picture and raster size,
// texts by content, format and raster scale (dropped after two seconds unused).
class Renderer {
  public:
    explicit Renderer(SDL_Renderer* sdl);  // not owned; must outlive this
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Projection projection;
    Color clearColor = 0xFF000000;  // what the letterbox bands show where nothing is drawn

    // Clears the output, then draws the tree under root through the viewport.
    void render(const DisplayObject& root, const Viewport& viewport);
    // Draws an already built list (no clear).
    void draw(const DrawList& list, const Viewport& viewport);

    SDL_Renderer* sdl() const;
    size_t cachedTextures() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
