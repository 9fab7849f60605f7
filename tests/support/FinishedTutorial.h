#pragma once

#include <cstdint>

#include "support/GameHarness.h"

// A game whose tutorial is over: no overlay, every button open.
inline GameHarness::Setup finishedTutorial(uint64_t seed = 1) {
    GameHarness::Setup s;
    s.seed = seed;
    s.record["tutorialEndFlg"] = engine::Value(1);
    return s;
}
