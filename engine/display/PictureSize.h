#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A picture file's own size in stage units, read from its header without decoding it: an
// SVG's root width and height (px, or converted from pt, pc, mm, cm, in at 96 per inch; the
// viewBox when they are missing or in percent), rounded up to whole units as the rasteriser
// does; a PNG's pixel size from its IHDR chunk. Empty when the text is neither.
struct PictureSize {
    double width = 0;
    double height = 0;
};

std::optional<PictureSize> svgSize(std::string_view text);
std::optional<PictureSize> pngSize(std::string_view bytes);

}  // namespace engine
