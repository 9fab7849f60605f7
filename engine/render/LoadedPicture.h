#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// What the picture library keeps of a file in Picture::rendererData: the SVG text, to
// rasterise again at any size, or the decoded PNG.
struct LoadedPicture {
    bool svg = false;
    std::string bytes;
    SDL_Surface* surface = nullptr;  // PNG pixels

    LoadedPicture() = default;
    LoadedPicture(const LoadedPicture&) = delete;
    LoadedPicture& operator=(const LoadedPicture&) = delete;
    ~LoadedPicture() {
        if (surface) SDL_FreeSurface(surface);
    }

    // The picture rasterised at w x h pixels (PNGs come at their own size). Caller frees it.
    SDL_Surface* rasterise(int w, int h) const;
};

}  // namespace engine
