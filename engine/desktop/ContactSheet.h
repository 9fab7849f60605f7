#pragma once

#include <string>
#include <vector>

#include "engine/display/PictureLibrary.h"

namespace engine {

// A grid of every picture of a library, each scaled into its cell under its linkage name:
// a developer's overview of the picture set. Returns the names that could not be loaded
// (each also logged); the PNG is written either way, with an empty cell for each.
struct ContactSheetResult {
    bool written = false;
    std::string error;  // why the PNG could not be written
    std::vector<std::string> unreadable;
};

ContactSheetResult renderContactSheet(PictureLibrary& pictures, const std::string& pngPath,
                                      int columns = 12, double cell = 150);

}  // namespace engine
