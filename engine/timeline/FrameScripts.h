#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/timeline/SymbolData.h"

namespace engine {

// What frame scripts reach outside the display tree. Shared by the library and every script
// it made, so a hook set later still hears the clips made before.
struct ScriptHooks {
    std::function<void(const std::string& soundClass)> sound;
};

// Turns the actions a layout gives for one frame into one frame script.
FrameScript compileFrameScript(std::vector<ScriptAction> actions,
                               std::shared_ptr<const ScriptHooks> hooks);

}  // namespace engine
