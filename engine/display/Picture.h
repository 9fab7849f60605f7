#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Pixels made by code (a clip rendered to a texture, a generated picture): 0xAARRGGBB,
// straight alpha, row by row. Bump version after changing them so the renderer uploads again.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
    uint64_t version = 0;
};

// Picture data found by linkage name, shared by every Bitmap that shows it. Its size is the
// picture's own size in stage units; the renderer rasterises it at the size it is drawn.
// rendererData holds what the renderer made of the file on its first draw; pixels holds a picture
// made in memory.
struct Picture {
    std::string name;
    std::string path;  // file it came from; empty for pictures made in memory
    double width = 0;
    double height = 0;
    mutable std::shared_ptr<void> rendererData;
    std::shared_ptr<PixelBuffer> pixels;

    // A picture of the given pixels, width x height stage units (the pixel size when zero).
    static std::shared_ptr<Picture> fromPixels(std::string name,
                                               std::shared_ptr<PixelBuffer> pixels,
                                               double width = 0, double height = 0) {
        auto p = std::make_shared<Picture>();
        p->name = std::move(name);
        p->width = width > 0 ? width : pixels ? pixels->width : 0;
        p->height = height > 0 ? height : pixels ? pixels->height : 0;
        p->pixels = std::move(pixels);
        return p;
    }
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace engine
