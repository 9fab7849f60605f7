#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

// A colour channel as SDL takes it: rounded, and held to 0..255.
inline Uint8 colorChannel(double v) {
    return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace engine
