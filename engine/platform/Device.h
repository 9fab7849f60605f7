#pragma once

#include <string>

namespace engine {

// Facts about the device the game runs on. On the desktop the "screen" is the window's
// pixel size (or the size given by --size), the OS is "Linux" and so is the maker string.
struct DeviceInfo {
    int screenWidth = 640;
    int screenHeight = 960;
    std::string os = "Linux";
    std::string manufacturer = "Linux";
    bool supportsGestures = true;
    bool keepAwake = false;
};

}  // namespace engine
