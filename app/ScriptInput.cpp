/*
 * Loads an input script and plays it frame by frame, splitting what each frame yields between the
 * dispatcher, the lifecycle, the clock and the caller, who gets the screenshot names back.
 */
#include "app/ScriptInput.h"

#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

bool loadInputScript(const std::string& file, std::unique_ptr<engine::InputScriptPlayer>& out) {
    engine::InputScript parsed;
    std::vector<std::string> errors;
    if (!engine::InputScript::load(file, parsed, errors)) {
        for (const auto& e : errors) engine::log::error() << e;
        return false;
    }
    // Reached only with a fully good script; on failure out keeps what it held.
    out = std::make_unique<engine::InputScriptPlayer>(std::move(parsed));
    return true;
}

std::vector<std::string> playScriptLines(engine::InputScriptPlayer& script,
                                         engine::InputDispatcher& input, const engine::Stage& stage,
                                         engine::Platform& platform, engine::ManualClock& clock) {
    auto act = script.beforeFrame(input, stage, clock.millis());
    using K = engine::ScriptStep::Kind;
    // Applied in list order, so an away between a deactivate and an activate moves the clock while
    // the app is inactive.
    for (const auto& e : act.appEvents) {
        if (e.kind == K::Deactivate) platform.lifecycle.fireDeactivate();
        if (e.kind == K::Activate) platform.lifecycle.fireActivate();
        if (e.kind == K::Away) clock.advanceUnixSeconds(e.seconds);
    }
    return act.screenshots;
}
