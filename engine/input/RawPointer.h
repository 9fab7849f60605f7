#pragma once

#include <cstdint>

#include "engine/display/Geometry.h"

namespace engine {

// One pointer sample from the window (mouse or touch) or from a headless script, already
// mapped to stage units (points in the letterbox bands lie outside 0..640 x 0..960).
struct RawPointer {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    Point stagePoint;
    int64_t timeMs = 0;
};

}  // namespace engine
