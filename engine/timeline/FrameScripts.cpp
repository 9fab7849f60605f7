/*
 * Carries out the actions of a frame on a clip. compileFrameScript packs the list and the shared
 * hooks into one callable, which passes the actions one by one, in list order, to run; run turns
 * each into a call on the clip or on the sound hook.
 */
#include "engine/timeline/FrameScripts.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

void run(const ScriptAction& a, Clip& clip, const ScriptHooks& hooks) {
    using K = ScriptAction::Kind;
    switch (a.kind) {
        case K::Stop:
            clip.stop();
            break;
        case K::Play:
            clip.play();
            break;
        case K::GotoAndPlay:
            // An empty label means the action names its target by frame number; a label, when
            // there is one, wins.
            if (a.label.empty())
                clip.gotoAndPlay(a.frame);
            else
                clip.gotoAndPlay(a.label);
            break;
        case K::GotoAndStop:
            if (a.label.empty())
                clip.gotoAndStop(a.frame);
            else
                clip.gotoAndStop(a.label);
            break;
        case K::Hide:
            clip.setChildVisibleByScript(a.target, false);
            break;
        case K::Show:
            clip.setChildVisibleByScript(a.target, true);
            break;
        case K::Call:
            clip.callOwner(a.method, a.arg);
            break;
        case K::Sound:
            if (hooks.sound) {
                hooks.sound(a.arg);
            } else {
                // One flag serves every clip and cue, so only the first unheard sound is logged in
                // the whole run of the program.
                static bool told = false;
                if (!told)
                    engine::log::warning()
                        << "frame script: sound cue '" << a.arg << "' with no sound hook";
                told = true;
            }
            break;
    }
}

}  // namespace

FrameScript compileFrameScript(std::vector<ScriptAction> actions,
                               std::shared_ptr<const ScriptHooks> hooks) {
    return [actions = std::move(actions), hooks = std::move(hooks)](Clip& clip) {
        for (const ScriptAction& a : actions) run(a, clip, *hooks);
    };
}

}  // namespace engine
