#include "engine/platform/PictureHeader.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/display/PictureSize.h"

namespace engine {

namespace {

// Bytes of a file read as unsigned numbers; out of range reads as 0, so a short file never
// reads past its end.
struct Bytes {
    std::string_view b;
    uint32_t at(size_t i) const { return i < b.size() ? static_cast<unsigned char>(b[i]) : 0; }
    uint32_t le16(size_t i) const { return at(i) | at(i + 1) << 8; }
    uint32_t le24(size_t i) const { return le16(i) | at(i + 2) << 16; }
    uint32_t le32(size_t i) const { return le24(i) | at(i + 3) << 24; }
    uint32_t be16(size_t i) const { return at(i) << 8 | at(i + 1); }
    bool has(size_t n) const { return b.size() >= n; }
    bool startsWith(std::string_view s, size_t i = 0) const { return b.substr(i, s.size()) == s; }
};

std::optional<PictureHeader> sized(PictureFormat f, uint64_t w, uint64_t h) {
    if (w == 0 || h == 0) return std::nullopt;
    return PictureHeader{f, w, h};
}

std::optional<PictureHeader> jpeg(const Bytes& f) {
    // Markers up to the first frame header, which holds the size.
    size_t i = 2;
    while (f.has(i + 2)) {
        if (f.at(i) != 0xFF) return std::nullopt;
        uint32_t m = f.at(i + 1);
        if (m == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {  // no length
            i += 2;
            continue;
        }
        if (m == 0xD9 || m == 0xDA) return std::nullopt;  // the image before any frame header
        uint32_t len = f.be16(i + 2);
        if (len < 2) return std::nullopt;
        bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            if (!f.has(i + 9)) return std::nullopt;
            // A height of 0 is given later (DNL): not known before decoding.
            return sized(PictureFormat::Jpeg, f.be16(i + 7), f.be16(i + 5));
        }
        i += 2 + len;
    }
    return std::nullopt;
}

// Sub-blocks (a length byte, then that many bytes) up to the empty one; npos when cut short.
size_t skipSubBlocks(const Bytes& f, size_t i) {
    while (f.has(i + 1)) {
        uint32_t n = f.at(i);
        if (n == 0) return i + 1;
        i += 1 + n;
    }
    return std::string_view::npos;
}

std::optional<PictureHeader> gif(const Bytes& f) {
    if (!f.has(13)) return std::nullopt;
    uint64_t w = f.le16(6), h = f.le16(8);
    if (w == 0 || h == 0) return std::nullopt;
    size_t i = 13;
    if (f.at(10) & 0x80) i += 3u << ((f.at(10) & 7) + 1);  // the global colour table
    // Every image up to the trailer or the end: the decoder makes a surface for each it reads.
    bool image = false;
    while (f.has(i + 1)) {
        uint32_t kind = f.at(i);
        if (kind == 0x3B) break;
        if (kind == 0x21) {
            i = skipSubBlocks(f, i + 2);
        } else if (kind == 0x2C) {
            if (!f.has(i + 10)) break;
            uint64_t iw = f.le16(i + 5), ih = f.le16(i + 7);
            if (iw == 0 || ih == 0) return std::nullopt;
            w = std::max(w, iw);
            h = std::max(h, ih);
            image = true;
            uint32_t flags = f.at(i + 9);
            i += 10;
            if (flags & 0x80) i += 3u << ((flags & 7) + 1);  // its local colour table
            i = skipSubBlocks(f, i + 1);                     // after the LZW code size
        } else {
            break;
        }
        if (i == std::string_view::npos) break;
    }
    if (!image) return std::nullopt;
    return sized(PictureFormat::Gif, w, h);
}

std::optional<PictureHeader> bmp(const Bytes& f) {
    uint32_t info = f.le32(14);
    if (info == 12) {
        if (!f.has(22)) return std::nullopt;
        return sized(PictureFormat::Bmp, f.le16(18), f.le16(20));
    }
    if (info < 16 || !f.has(26)) return std::nullopt;
    auto w = static_cast<int64_t>(static_cast<int32_t>(f.le32(18)));
    auto h = static_cast<int64_t>(static_cast<int32_t>(f.le32(22)));
    if (w <= 0) return std::nullopt;
    // A negative height is a picture stored top row first.
    return sized(PictureFormat::Bmp, static_cast<uint64_t>(w), static_cast<uint64_t>(std::abs(h)));
}

std::optional<PictureHeader> pnm(std::string_view b) {
    // "P1".."P6", then the width and the height, each after white space and comments.
    size_t i = 2;
    uint64_t v[2] = {0, 0};
    for (uint64_t& n : v) {
        for (;;) {
            while (i < b.size() && std::isspace(static_cast<unsigned char>(b[i]))) ++i;
            if (i < b.size() && b[i] == '#') {
                while (i < b.size() && b[i] != '\n' && b[i] != '\r') ++i;
                continue;
            }
            break;
        }
        size_t digits = 0;
        while (i < b.size() && std::isdigit(static_cast<unsigned char>(b[i]))) {
            // More digits than any size needs stay a huge number, never a wrapped one.
            n = std::min<uint64_t>(n * 10 + (b[i] - '0'), uint64_t{1} << 40);
            ++i;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
    }
    return sized(PictureFormat::Pnm, v[0], v[1]);
}

std::optional<PictureHeader> webp(const Bytes& f) {
    if (f.startsWith("VP8 ", 12)) {
        if (!f.has(30)) return std::nullopt;
        // A key frame's start code, then 14-bit sizes.
        if ((f.at(20) & 1) != 0 || f.at(23) != 0x9D || f.at(24) != 0x01 || f.at(25) != 0x2A)
            return std::nullopt;
        return sized(PictureFormat::WebP, f.le16(26) & 0x3FFF, f.le16(28) & 0x3FFF);
    }
    if (f.startsWith("VP8L", 12)) {
        if (!f.has(25) || f.at(20) != 0x2F) return std::nullopt;
        uint32_t bits = f.le32(21);
        return sized(PictureFormat::WebP, (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    if (f.startsWith("VP8X", 12) && f.has(30))
        return sized(PictureFormat::WebP, uint64_t{f.le24(24)} + 1, uint64_t{f.le24(27)} + 1);
    return std::nullopt;
}

std::optional<PictureHeader> svg(std::string_view text) {
    auto size = svgSize(text);
    if (!size) return std::nullopt;
    // Sizes beyond any picture stay huge rather than overflow.
    auto clamp = [](double v) {
        return v >= 1e12 ? uint64_t{1} << 40 : static_cast<uint64_t>(std::ceil(v));
    };
    return sized(PictureFormat::Svg, clamp(size->width), clamp(size->height));
}

bool looksLikeSvg(std::string_view b) {
    if (b.substr(0, 3) == "\xEF\xBB\xBF") b.remove_prefix(3);
    size_t i = 0;
    while (i < b.size() && std::isspace(static_cast<unsigned char>(b[i]))) ++i;
    return i < b.size() && b[i] == '<';
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
    Bytes f{bytes};
    if (f.startsWith("\x89PNG\r\n\x1a\n")) {
        auto size = pngSize(bytes);
        if (!size) return std::nullopt;
        return sized(PictureFormat::Png, static_cast<uint64_t>(size->width),
                     static_cast<uint64_t>(size->height));
    }
    if (f.at(0) == 0xFF && f.at(1) == 0xD8 && f.at(2) == 0xFF) return jpeg(f);
    if (f.startsWith("GIF87a") || f.startsWith("GIF89a")) return gif(f);
    if (f.startsWith("BM")) return bmp(f);
    if (f.at(0) == 'P' && f.at(1) >= '1' && f.at(1) <= '6' &&
        std::isspace(static_cast<unsigned char>(f.at(2))))
        return pnm(bytes);
    if (f.startsWith("RIFF") && f.startsWith("WEBP", 8)) return webp(f);
    if (looksLikeSvg(bytes)) return svg(bytes);
    return std::nullopt;
}

}  // namespace engine
