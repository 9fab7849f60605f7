#pragma once

#include <string>
#include <vector>

namespace appserver {

// Small picture files of the formats a web view reads, each claiming width x height in its
// header whatever data follows: with withPixels false (or a size beyond the data) they are
// the few bytes a hostile server sends to make a decoder allocate gigabytes.
std::string gifPicture(int width, int height);   // one pixel of image data
std::string jpegPicture(int width, int height);  // one grey 8 x 8 block of data
std::string bmpPicture(int width, int height, bool withPixels);
std::string pnmPicture(int width, int height, bool withPixels);
std::string svgPicture(int width, int height);
std::string webpHeader(int width, int height);  // a lossless header and no image data

struct HostilePicture {
    std::string name;  // as velmora-appserver --hostile takes it
    std::string bytes;
    std::string contentType;
};

// What a hostile server may serve a web page's <img>: sizes far beyond any ad in a few
// bytes (GIF 4000 x 4000 and 20000 x 20000, SVG 8000 x 8000, JPEG 30000 x 30000, BMP and PNM
// 23000 x 23000, WebP 16000 x 16000) and a PNG cut short.
std::vector<HostilePicture> hostilePictures();

}  // namespace appserver
