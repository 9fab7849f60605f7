/*
 * Assembles picture files in strings, writing the requested size into the file and adding little
 * or no image data, except that BMP and PNM can be filled with grey. hostilePictures puts huge
 * sizes through these functions and pairs each result with a name and a content type. The byte
 * writers at the top differ in order because GIF, BMP and WebP store numbers low byte first and
 * JPEG high byte first.
 */
#include "tools/appserver/Pictures.h"

#include <cstdint>

#include "tools/appserver/Png.h"

namespace appserver {

namespace {

// Keeps the low 16 bits: 4000 (0x0FA0) becomes A0 0F.
void le16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void le32(std::string& out, uint32_t v) {
    le16(out, v & 0xFFFF);
    le16(out, v >> 16);
}

void be16(std::string& out, uint32_t v) {
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>(v & 0xFF);
}

std::string bytes(std::initializer_list<int> list) {
    std::string out;
    for (int b : list) out += static_cast<char>(b);
    return out;
}

}  // namespace

std::string gifPicture(int width, int height) {
    std::string g = "GIF89a";
    le16(g, width);
    le16(g, height);
    g += bytes({0x80, 0, 0});                 // a global table of two colours
    g += bytes({0, 0, 0, 0xFF, 0xFF, 0xFF});  // black, white
    g += bytes({0x2C, 0, 0, 0, 0});           // an image at 0, 0 ...
    le16(g, width);                           // ... of the whole screen
    le16(g, height);
    g += bytes({0, 2, 2, 0x44, 0x01, 0, 0x3B});  // one white pixel, the end
    return g;
}

std::string jpegPicture(int width, int height) {
    std::string j = bytes({0xFF, 0xD8});
    j += bytes({0xFF, 0xDB, 0x00, 0x43, 0x00});  // a quantisation table of ones
    j += std::string(64, '\x01');
    j += bytes({0xFF, 0xC0, 0x00, 0x0B, 0x08});  // baseline, 8 bits, one component
    // JPEG stores the height before the width.
    be16(j, height);
    be16(j, width);
    j += bytes({0x01, 0x01, 0x11, 0x00});
    // One code of one bit in each Huffman table: a DC difference of 0 and the end of block.
    for (int table : {0x00, 0x10}) {
        // The segment length 0x14 is 20: itself 2, the table id 1, sixteen counts and one symbol.
        // It must change with the number of codes.
        j += bytes({0xFF, 0xC4, 0x00, 0x14, table, 1});
        j += std::string(15, '\0');
        j += '\0';
    }
    j += bytes({0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00});
    j += bytes({0x3F, 0xFF, 0xD9});  // one block: "0" and "0", padded with ones
    return j;
}

std::string bmpPicture(int width, int height, bool withPixels) {
    // BMP rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes of colour in a row of
    // 16.
    const uint32_t row = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
    const uint32_t data = withPixels ? row * static_cast<uint32_t>(height) : 0;
    std::string b = "BM";
    // 54 is the 14-byte file header plus the 40-byte info header, and also where the pixels start.
    le32(b, 54 + data);
    le32(b, 0);
    le32(b, 54);
    le32(b, 40);
    le32(b, static_cast<uint32_t>(width));
    le32(b, static_cast<uint32_t>(height));
    le16(b, 1);
    le16(b, 24);
    for (int i = 0; i < 6; ++i) le32(b, 0);
    b += std::string(data, '\x7F');
    return b;
}

std::string pnmPicture(int width, int height, bool withPixels) {
    std::string p =
        "P6\n# a grey picture\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    if (withPixels) p += std::string(static_cast<size_t>(width) * height * 3, '\x7F');
    return p;
}

std::string svgPicture(int width, int height) {
    std::string w = std::to_string(width), h = std::to_string(height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\"><rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#c0392b\"/></svg>";
}

std::string webpHeader(int width, int height) {
    std::string chunk = "VP8L";
    le32(chunk, 5);
    chunk += '\x2F';
    // Width and height are stored less one in 14 bits each, so 1 to 16384 fits: 16000 goes in as
    // 15999.
    le32(chunk, static_cast<uint32_t>(width - 1) | static_cast<uint32_t>(height - 1) << 14);
    chunk += '\0';  // padding to an even size
    std::string w = "RIFF";
    // RIFF counts what follows its size field: "WEBP" and the 14-byte chunk, 18 in a file of 26.
    le32(w, static_cast<uint32_t>(4 + chunk.size()));
    return w + "WEBP" + chunk;
}

std::vector<HostilePicture> hostilePictures() {
    std::string png = adPicture(64, 64, 0xFF2A6FDB, 0xFF47C1BF);
    // BMP and PNM are built without pixels, as 23000 x 23000 x 3 bytes would take about 1.6 GB
    // each.
    return {
        {"gif4000", gifPicture(4000, 4000), "image/gif"},
        {"gif20000", gifPicture(20000, 20000), "image/gif"},
        {"svg8000", svgPicture(8000, 8000), "image/svg+xml"},
        {"jpeg30000", jpegPicture(30000, 30000), "image/jpeg"},
        {"bmp23000", bmpPicture(23000, 23000, false), "image/bmp"},
        {"pnm23000", pnmPicture(23000, 23000, false), "image/x-portable-pixmap"},
        {"webp16000", webpHeader(16000, 16000), "image/webp"},
        {"png-truncated", png.substr(0, png.size() / 2), "image/png"},
    };
}

}  // namespace appserver
