#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The picture files a web page may show: those whose pixel size can be read from their
// header alone, so a picture too large to decode is refused before any decoding.
enum class PictureFormat { Png, Jpeg, Gif, Bmp, Pnm, WebP, Svg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    // In pixels. A GIF gives the largest of its screen and its images; an SVG its root size
    // as it is rasterised.
    uint64_t width = 0;
    uint64_t height = 0;
};

// The format and size of a picture file from its first bytes. Empty for any other format,
// and for a header that is cut short, gives no size or a size of 0.
std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

}  // namespace engine
