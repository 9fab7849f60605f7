#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Picture.h"
#include "engine/platform/PictureHeader.h"

namespace engine {

// What the renderer keeps of a picture file in Picture::rendererData, made on the first draw:
// the SVG text, to rasterise again at any size, or the decoded PNG.
struct LoadedPicture {
    bool svg = false;
    std::string bytes;
    SDL_Surface* surface = nullptr;  // PNG pixels
    bool failed = false;             // the file could not be read or decoded (said once)

    LoadedPicture() = default;
    LoadedPicture(const LoadedPicture&) = delete;
    LoadedPicture& operator=(const LoadedPicture&) = delete;
    ~LoadedPicture() {
        if (surface) SDL_FreeSurface(surface);
    }

    // The file at path read and, for a PNG, decoded; failed (after a logged warning naming
    // the picture) when it cannot be.
    static std::shared_ptr<LoadedPicture> load(const std::string& name, const std::string& path);

    // The picture rasterised at w x h pixels (PNGs come at their own size). Caller frees it.
    SDL_Surface* rasterise(int w, int h) const;
};

// An SVG file's bytes rasterised at the header's size, pixel for pixel as rasterise() makes
// them; null when they do not rasterise. For the renderer's rasterising thread: it lets go of
// SDL's data of the calling thread (the error text), which on the window's thread holds the
// drawing context.
std::shared_ptr<PixelBuffer> rasteriseSvgPixels(std::string_view bytes,
                                                const PictureHeader& header);

}  // namespace engine
