/*
 * Builds PNG files in memory, with zlib for the compression alone. adPicture computes the pixels
 * and hands them to encodePng, which lays them out as scanlines, has zlibStream compress them and
 * lets chunk frame each part with its length and checksum. No state is kept between calls apart
 * from the checksum table.
 */
#include "tools/appserver/Png.h"

#include <algorithm>
#include <array>

#include <zlib.h>

namespace appserver {

namespace {

// The checksum runs from offset from to the end, so chunk can check the tail of the growing file
// without copying it. zlib.h declares a crc32 too; calls inside this namespace find this one
// first.
uint32_t crc32(const std::string& bytes, size_t from) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    // Taken after the length field, because a PNG checksum covers the type and the data but not
    // the length.
    size_t start = out.size();
    out += type;
    out += data;
    put32(out, crc32(out, start));
}

std::string zlibStream(const std::string& raw) {
    // compressBound gives the worst case; compress2 then sets size to the bytes really written,
    // and the string is cut to that. A failure gives an empty string.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string z(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_SPEED) != Z_OK)
        return {};
    z.resize(size);
    return z;
}

// Blends blue, green and red separately and sets alpha to opaque whatever the inputs hold. t must
// lie in 0..1, or a channel could spill into its neighbour. Halfway from 0x2A to 0x47 is 56.5, cut
// to 56.
uint32_t mix(uint32_t from, uint32_t to, double t) {
    uint32_t out = 0xFF000000u;
    for (int s = 0; s <= 16; s += 8) {
        double a = (from >> s) & 0xFF, b = (to >> s) & 0xFF;
        out |= static_cast<uint32_t>(a + (b - a) * t) << s;
    }
    return out;
}

}  // namespace

// argb must hold at least width * height pixels, as they are read by index.
std::string encodePng(int width, int height, const std::vector<uint32_t>& argb) {
    std::string raw;
    raw.reserve(static_cast<size_t>(height) * (width * 4 + 1));
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < width; ++x) {
            uint32_t p = argb[static_cast<size_t>(y) * width + x];
            raw += static_cast<char>((p >> 16) & 0xFF);
            raw += static_cast<char>((p >> 8) & 0xFF);
            raw += static_cast<char>(p & 0xFF);
            raw += static_cast<char>(p >> 24);
        }
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    put32(ihdr, static_cast<uint32_t>(width));
    put32(ihdr, static_cast<uint32_t>(height));
    // The count of 5 is needed: without it the string would end at the first zero byte.
    ihdr +=
        std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", zlibStream(raw));
    chunk(png, "IEND", "");
    return png;
}

std::string adPicture(int width, int height, uint32_t from, uint32_t to) {
    std::vector<uint32_t> px(static_cast<size_t>(width) * height);
    // A twentieth of the shorter side, but at least 2 pixels: 64 x 64 gets 3.
    const int frame = std::max(2, std::min(width, height) / 20);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t c = mix(from, to, width > 1 ? static_cast<double>(x) / (width - 1) : 0);
            // Diagonal bands 12 pixels wide, one in four: x + y of 0 to 11, then 48 to 59. The
            // frame is painted afterwards so that it covers them.
            if (((x + y) / 12) % 4 == 0) c = mix(c, 0xFFFFFFFFu, 0.25);
            if (x < frame || y < frame || x >= width - frame || y >= height - frame)
                c = 0xFFFFFFFFu;
            px[static_cast<size_t>(y) * width + x] = c;
        }
    }
    return encodePng(width, height, px);
}

}  // namespace appserver
