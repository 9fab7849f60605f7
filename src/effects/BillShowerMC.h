#pragma once

#include "src/effects/EffectClip.h"

// Wads of bills tumbling down from above; loops until its owner stops it.
class BillShowerMC : public EffectClip {
  public:
    using EffectClip::EffectClip;
};
