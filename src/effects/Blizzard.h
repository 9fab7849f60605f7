#pragma once

#include "src/effects/EffectClip.h"

// Confetti falling and fluttering over a win; loops until its owner stops it.
class Blizzard : public EffectClip {
  public:
    using EffectClip::EffectClip;
};
