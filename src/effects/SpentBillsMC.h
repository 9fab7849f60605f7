#pragma once

#include "src/effects/EffectClip.h"

// Three bills flung out of the money display when money is spent. It runs once: on its last
// frame it hides and stops itself, until the owner shows it and plays it from frame 1 again.
class SpentBillsMC : public EffectClip {
  public:
    explicit SpentBillsMC(const engine::ClipContent& content);
};
