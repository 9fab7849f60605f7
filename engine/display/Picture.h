#pragma once

#include <memory>
#include <string>

namespace engine {

// Picture data found by linkage name, shared by every Bitmap that shows it. Its size is the
// picture's own size in stage units; the renderer rasterises it once at the size it is drawn
// and keeps the raster in rendererData.
struct Picture {
    std::string name;
    std::string path;  // file it came from; empty for pictures made in memory
    double width = 0;
    double height = 0;
    mutable std::shared_ptr<void> rendererData;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace engine
