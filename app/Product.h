#pragma once

#include <string>

// The game's own names, wherever the engine asks for one: the engine names no product.
namespace product {

inline constexpr const char* kName = "velmora";   // log prefix and save folder
inline constexpr const char* kTitle = "Velmora";  // window title

inline std::string logPrefix() {
    return std::string(kName) + ": ";
}
inline std::string userAgent() {
    return std::string(kTitle) + "/" + VELMORA_VERSION;
}

}  // namespace product
