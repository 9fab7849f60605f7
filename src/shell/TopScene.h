#pragma once

#include "engine/display/Clip.h"
#include "src/services/ScreenWarmup.h"

// What the shell asks of its top scene (the title or the game). The loading gate runs the
// scene's preparation steps "_init1", "_init2"... one per fast window; a scene without them
// is started at the first fast window.
class TopScene : public engine::Clip {
  public:
    TopScene() = default;
    explicit TopScene(const engine::ClipContent& content) : Clip(content) {}

    // The loading gate has ended.
    virtual void _start() {}
    // The shell is about to drop the scene.
    virtual void _remove() {}
    // Runs preparation step n ("_init" followed by n); false when the scene has no such step.
    virtual bool runInitStep(int /*n*/) { return false; }
    // The loading gate has begun: asks for what the scene shows once started to be made
    // ready meanwhile (what its own layout shows).
    virtual void prepare(const Services& services) { prepareScreen(services, symbolName); }
};
