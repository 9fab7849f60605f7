#pragma once

#include "engine/platform/Platform.h"

// The process's exit code once a run is over (the game stopped, its platform still alive): the
// code the game quit with when not 0; else 1 when a save record's last flush failed (the
// player's progress since the last good save is lost, which is logged) or a screenshot could
// not be written; else 0.
int exitCodeOf(const engine::Platform& platform, bool screenshotsFailed);
