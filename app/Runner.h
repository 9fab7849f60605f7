#pragma once

#include "app/Game.h"
#include "app/Options.h"
#include "engine/input/InputScript.h"

// Both return the process exit code. A script (null: none) is played into the game's input
// before each logic frame; without --frames the run ends when the script is over.
int runHeadless(const Options& options, Game& game, engine::InputScriptPlayer* script);
int runWindow(const Options& options, Game& game, engine::InputScriptPlayer* script);
