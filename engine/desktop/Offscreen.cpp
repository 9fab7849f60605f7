/*
 * Draws a display tree into a memory surface through SDL's software renderer, and gives the result
 * as a PNG file or a pixel buffer. The constructor builds a chain: the surface, the SDL renderer
 * drawing on it, then the engine's Renderer on top. render fills the surface, and savePng and
 * pixels read that same surface, so they show whatever was rendered last. renderToPng runs the
 * whole sequence once and turns exceptions into its error result.
 */
#include "engine/desktop/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/desktop/Fonts.h"
#include "engine/desktop/OverlayDrawing.h"
#include "engine/desktop/Renderer.h"

namespace engine {

// Taken down in reverse order of making, as each part uses the one before it. The null checks
// matter when the constructor throws halfway: impl_ is already built then, so this destructor
// frees what was made.
struct OffscreenRenderer::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    ~Impl() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
};

OffscreenRenderer::OffscreenRenderer(int width, int height)
    : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw std::runtime_error("bad offscreen size " + std::to_string(width) + "x" +
                                 std::to_string(height));
    initRenderLibraries();
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl_->surface) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
    impl_->sdl = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!impl_->sdl)
        throw std::runtime_error(std::string("SDL software renderer: ") + SDL_GetError());
    impl_->renderer = std::make_unique<Renderer>(impl_->sdl, impl_->surface->format->format);
    // Gives viewport() a fitted value before the first render, which fits it again for its own
    // stage size.
    viewport_ = Viewport::fit(width, height);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

Renderer& OffscreenRenderer::renderer() {
    return *impl_->renderer;
}

void OffscreenRenderer::render(const DisplayObject& root, double stageWidth, double stageHeight) {
    viewport_ = Viewport::fit(width_, height_, stageWidth, stageHeight);
    impl_->renderer->render(root, viewport_);
    drawStageOverlay(*impl_->renderer, root, viewport_);
    // SDL may queue drawing commands; presenting carries them out, so the surface is complete when
    // it is read.
    SDL_RenderPresent(impl_->sdl);
}

bool OffscreenRenderer::savePng(const std::string& path, std::string* error) const {
    if (IMG_SavePNG(impl_->surface, path.c_str()) != 0) {
        if (error) *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

PixelBuffer OffscreenRenderer::pixels() const {
    PixelBuffer out;
    out.width = width_;
    out.height = height_;
    out.argb.resize(size_t(width_) * height_);
    SDL_Surface* s = impl_->surface;
    SDL_LockSurface(s);
    // Row by row, because the surface's pitch in bytes may exceed width * 4. At width 100, row 2
    // lands at index 200 of the packed output.
    for (int y = 0; y < height_; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        std::copy(row, row + width_, out.argb.begin() + size_t(y) * width_);
    }
    SDL_UnlockSurface(s);
    return out;
}

bool renderToPng(const DisplayObject& root, int width, int height, const std::string& path,
                 std::string* error) {
    try {
        OffscreenRenderer r(width, height);
        r.render(root);
        return r.savePng(path, error);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace engine
