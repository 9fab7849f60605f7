#pragma once

#include "engine/display/Clip.h"

// A canned effect: a clip whose pieces fly along fixed 3D tracks by its frame; the owner only
// shows, hides, plays, continues and stops it. It takes no touches: the confetti falls over
// close buttons, and a release on a piece has to reach the button under it.
class EffectClip : public engine::Clip {
  public:
    explicit EffectClip(const engine::ClipContent& content) : engine::Clip(content) {
        setTouchable(false);
    }
};
