#include "app/ScriptInput.h"

#include <vector>

#include "engine/platform/Log.h"

bool loadInputScript(const std::string& file, std::unique_ptr<engine::InputScriptPlayer>& out) {
    engine::InputScript parsed;
    std::vector<std::string> errors;
    if (!engine::InputScript::load(file, parsed, errors)) {
        for (const auto& e : errors) engine::log::error() << e;
        return false;
    }
    out = std::make_unique<engine::InputScriptPlayer>(std::move(parsed));
    return true;
}
