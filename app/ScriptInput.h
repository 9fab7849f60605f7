#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"

// Reads the --input script for either runner. False, after logging each error (with its
// line), when the file is missing, a folder, unreadable or holds a bad line: the run must not
// start then.
bool loadInputScript(const std::string& file, std::unique_ptr<engine::InputScriptPlayer>& out);

namespace engine {
class InputDispatcher;
class Stage;
struct Platform;
class ManualClock;
}  // namespace engine

// Plays the script's lines for the coming frame: pointer samples go to the dispatcher,
// `deactivate` and `activate` to the platform's lifecycle, `away` moves Unix time only (no
// frames run while the app is away). Answers the screenshots to save once the frame is drawn.
std::vector<std::string> playScriptLines(engine::InputScriptPlayer& script,
                                         engine::InputDispatcher& input, const engine::Stage& stage,
                                         engine::Platform& platform, engine::ManualClock& clock);
