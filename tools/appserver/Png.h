#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace appserver {

// An 8-bit RGBA PNG of width x height pixels (0xAARRGGBB, row by row).
std::string encodePng(int width, int height, const std::vector<uint32_t>& argb);

// The server's stand-in advertising picture: a two-colour gradient with a frame and
// diagonal stripes, so a screenshot shows where the view sits and how it was fitted.
std::string adPicture(int width, int height, uint32_t from, uint32_t to);

}  // namespace appserver
