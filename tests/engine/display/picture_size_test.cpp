/*
 * Checks that a picture's size can be read from the text of an SVG root or the first bytes of a
 * PNG. Both readers give an optional size, which stays empty when the input is cut short, has a
 * zero side or is no picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/display/PictureSize.h"

using engine::pngSize;
using engine::svgSize;

TEST(PictureSize, SvgRootsGiveTheirSizeInPixels) {
    // A point is 1/72 inch and an inch is 96 pixels, so 72pt gives 96. A side that is missing or a
    // percentage comes from the viewBox, each side by itself: width 50 with a 64 by 48 viewBox
    // gives 50 by 48.
    struct Case {
        const char* text;
        double w, h;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="720">)", 320, 720},
        {R"(<?xml version="1.0"?><!-- a <note> --><svg width='40px' height='20px'/>)", 40, 20},
        {R"(<svg width="72pt" height="1in">)", 96, 96},
        {R"(<svg width="10.2" height="3.5">)", 11, 4},  // rounded up, as the rasteriser does
        {R"(<svg viewBox="0 0 64 48">)", 64, 48},
        {R"(<svg width="100%" height="100%" viewBox="-5,-5 30,10">)", 30, 10},
        {R"(<svg width="50" viewBox="0 0 64 48">)", 50, 48},
        {R"(<svgx width="1" height="1"/><svg
              height="7" stroke-width="2" width="9">)",
         9, 7},
    };
    for (const Case& c : cases) {
        auto s = svgSize(c.text);
        ASSERT_TRUE(s) << c.text;
        EXPECT_DOUBLE_EQ(s->width, c.w) << c.text;
        EXPECT_DOUBLE_EQ(s->height, c.h) << c.text;
    }
}

TEST(PictureSize, TextWithoutAUsableRootHasNoSize) {
    for (const char* text : {"this is not a picture", "<svg>", R"(<svg width="10%">)",
                             R"(<svg width="10" height="0">)", R"(<svg viewBox="0 0 10">)",
                             R"(<svg width="10" height="10")"}) {
        EXPECT_FALSE(svgSize(text)) << text;
    }
}

TEST(PictureSize, PngHeadersGiveTheirPixelSize) {
    // The length is passed because the header holds zero bytes, which would end a plain C string.
    // The sizes are big-endian: 01 40 is 320.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x40\0\0\0\x10", 24);
    auto s = pngSize(png);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->width, 320);
    EXPECT_DOUBLE_EQ(s->height, 16);
    // Twenty bytes end before the height.
    EXPECT_FALSE(pngSize(png.substr(0, 20)));
    EXPECT_FALSE(pngSize("GIF89a............................"));
    std::string empty = png;
    empty.replace(16, 4, std::string(4, '\0'));
    EXPECT_FALSE(pngSize(empty)) << "zero width";
}
