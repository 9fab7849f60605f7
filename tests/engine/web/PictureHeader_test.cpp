/*
 * Builds small picture files byte by byte or through the appserver helpers and checks what
 * readPictureHeader makes of them. No pixels are decoded, so a file may claim a huge size and stay
 * tiny. A readable file gives a format, a width and a height; a file whose size cannot be
 * determined gives an empty result, which callers must test before use.
 */
#include "engine/platform/PictureHeader.h"

#include <gtest/gtest.h>

#include "tools/appserver/Pictures.h"
#include "tools/appserver/Png.h"

using engine::PictureFormat;
using engine::readPictureHeader;

namespace {

// Takes ints, so values above 0x7F can be listed without a cast; each is narrowed to one byte, and
// zeros are kept as content.
std::string bytes(std::initializer_list<int> list) {
    std::string out;
    for (int b : list) out += static_cast<char>(b);
    return out;
}

}  // namespace

TEST(PictureHeader, EachFormatsSizeComesFromItsHeaderAlone) {
    using namespace appserver;
    // The four bytes at offset 22 are the height, little-endian and signed: F7 FF FF FF is -9, and
    // the reader must report 9.
    std::string bmpTopDown = bmpPicture(7, 9, false);
    bmpTopDown.replace(22, 4, bytes({0xF7, 0xFF, 0xFF, 0xFF}));  // height -9: rows top first
    // 14 bytes of file header, then an info header of 12 bytes whose width and height take two
    // bytes each: 5, 0 is 5 and 6, 0 is 6.
    std::string bmpCore =
        "BM" + std::string(12, '\0') + bytes({12, 0, 0, 0, 5, 0, 6, 0, 1, 0, 24, 0});
    // After the three-byte frame tag and the start code 9D 01 2A come the sides, low byte first:
    // 40 01 is 0x0140 = 320, F0 00 is 240.
    std::string webpLossy = "RIFF" + std::string(4, '\0') + "WEBPVP8 " + std::string(4, '\0') +
                            bytes({0x10, 0x02, 0x00, 0x9D, 0x01, 0x2A, 0x40, 0x01, 0xF0, 0x00});
    // This chunk stores each side less one in three bytes, low byte first: 7F 02 00 is 639, so 640
    // wide; DF 01 00 is 479, so 480 high.
    std::string webpExtended = "RIFF" + std::string(4, '\0') + "WEBPVP8X" +
                               bytes({10, 0, 0, 0, 0, 0, 0, 0, 0x7F, 0x02, 0x00, 0xDF, 0x01, 0x00});
    // Nearly every row has unequal sides, so swapping width and height would show. In the last row
    // the size comes from the viewBox, and its 9.5 must be reported as 10.
    struct Case {
        const char* what;
        std::string file;
        PictureFormat format;
        uint64_t w, h;
    } cases[] = {
        {"png", adPicture(30, 20, 0xFF000000, 0xFFFFFFFF), PictureFormat::Png, 30, 20},
        {"jpeg", jpegPicture(30000, 29999), PictureFormat::Jpeg, 30000, 29999},
        {"gif", gifPicture(4000, 4001), PictureFormat::Gif, 4000, 4001},
        {"bmp", bmpPicture(23000, 22999, false), PictureFormat::Bmp, 23000, 22999},
        {"bmp stored top down", bmpTopDown, PictureFormat::Bmp, 7, 9},
        {"bmp of the oldest header", bmpCore, PictureFormat::Bmp, 5, 6},
        {"pnm with a comment", pnmPicture(23000, 3, false), PictureFormat::Pnm, 23000, 3},
        {"pnm of ascii grey", "P2 4\n#c\n 5 255 0", PictureFormat::Pnm, 4, 5},
        {"webp lossless", webpHeader(16000, 300), PictureFormat::WebP, 16000, 300},
        {"webp lossy", webpLossy, PictureFormat::WebP, 320, 240},
        {"webp extended", webpExtended, PictureFormat::WebP, 640, 480},
        {"svg", svgPicture(8000, 10), PictureFormat::Svg, 8000, 10},
        {"svg after a declaration",
         "\xEF\xBB\xBF <?xml version=\"1.0\"?><svg viewBox=\"0 0 9.5 3\"/>", PictureFormat::Svg, 10,
         3},
    };
    for (const Case& c : cases) {
        auto h = readPictureHeader(c.file);
        ASSERT_TRUE(h) << c.what;
        EXPECT_EQ(h->format, c.format) << c.what;
        EXPECT_EQ(h->width, c.w) << c.what;
        EXPECT_EQ(h->height, c.h) << c.what;
    }
}

TEST(PictureHeader, AGifIsAsLargeAsItsLargestImage) {
    // The screen says 10 x 10; the second image, after an extension, says 5000 x 7.
    std::string g = appserver::gifPicture(10, 10);
    // The trailer ends the file, so it has to go before more blocks can follow; the last line of
    // bytes puts it back.
    g.pop_back();  // the trailer
    g += bytes({0x21, 0xF9, 4, 0, 0, 0, 0, 0});
    // An image descriptor: position 0, 0, then 88 13 = 0x1388 = 5000 wide and 7 high. The flag
    // 0x80 announces a colour table of its own, which the reader has to step over.
    g += bytes({0x2C, 0, 0, 0, 0, 0x88, 0x13, 7, 0, 0x80});
    g += std::string(6, '\0');  // its own two colours
    g += bytes({2, 2, 0x44, 0x01, 0, 0x3B});
    auto h = readPictureHeader(g);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->width, 5000u);
    // Each side takes its own maximum: the width comes from the second image, the height from the
    // 10 of the screen, since 7 is smaller.
    EXPECT_EQ(h->height, 10u);
}

TEST(PictureHeader, FilesWhoseSizeCannotBeReadAreRefused) {
    using namespace appserver;
    std::string png = adPicture(4, 4, 0xFF000000, 0xFFFFFFFF);
    // A height of 0 in a JPEG frame header means that the line count follows the first scan, so
    // the header alone cannot give it.
    std::string jpegWithLaterHeight = jpegPicture(30, 0);
    // The screen claims 5 x 5, but the trailer follows at once. A screen size without any image is
    // not enough.
    std::string gifWithoutImage = "GIF89a" + bytes({5, 0, 5, 0, 0, 0, 0, 0x3B});
    std::string bmpNoWidth = bmpPicture(0, 5, false);
    std::string jpegScanFirst = bytes({0xFF, 0xD8, 0xFF, 0xDA, 0, 2});
    // The TGA and QOI rows carry a plain 20000 x 20000 in their headers (0x4E20), yet must be
    // refused because their format is not one the reader knows.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "not a picture"},
        {"png cut in its header", png.substr(0, 20)},
        {"jpeg giving its height after the image", jpegWithLaterHeight},
        {"jpeg with its image before any frame header", jpegScanFirst},
        {"jpeg of nothing but its start", bytes({0xFF, 0xD8, 0xFF})},
        {"gif without an image", gifWithoutImage},
        {"gif cut in its screen", "GIF89a\x05"},
        {"bmp of width 0", bmpNoWidth},
        {"bmp cut in its header", bmpPicture(3, 3, false).substr(0, 20)},
        {"pnm without a height", "P6 20\n"},
        {"webp without a known chunk", "RIFF\0\0\0\0WEBPALPH" + std::string(20, '\0')},
        {"svg without a size", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
        {"svg sized in percent", "<svg width=\"100%\" height=\"100%\"/>"},
        // Formats a decoder might read but whose size we do not check.
        {"tga", bytes({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x4E, 0x20, 0x4E, 32, 0})},
        {"ico", bytes({0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 32, 0})},
        {"tiff", "II*\0" + std::string(20, '\0')},
        {"qoi", "qoif" + bytes({0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20, 4, 0})},
    };
    for (const auto& [what, file] : cases) EXPECT_FALSE(readPictureHeader(file)) << what;
}
