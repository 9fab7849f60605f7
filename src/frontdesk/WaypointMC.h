#pragma once

#include "engine/display/Clip.h"

// An invisible marker on the shop floor. Only its position and instance name count: the
// routes are built from the names (Routes.h).
class WaypointMC : public engine::Clip {
  public:
    explicit WaypointMC(const engine::ClipContent& content);
};
