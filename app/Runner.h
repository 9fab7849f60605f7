#pragma once

#include "app/Game.h"
#include "app/Options.h"

// Both return the process exit code.
int runHeadless(const Options& options, Game& game);
int runWindow(const Options& options, Game& game);
