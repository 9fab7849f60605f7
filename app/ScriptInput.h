#pragma once

#include <memory>
#include <string>

#include "engine/input/InputScript.h"

// Reads the --input script for either runner. False, after logging each error (with its
// line), when the file is missing, a folder, unreadable or holds a bad line: the run must not
// start then.
bool loadInputScript(const std::string& file, std::unique_ptr<engine::InputScriptPlayer>& out);
