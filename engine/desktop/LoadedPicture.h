#pragma once

#include <SDL.h>

#include <memory>
#include <string>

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

}  // namespace engine
