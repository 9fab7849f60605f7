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

// A new game whose two openings have been seen: the title leads straight on, and the
// tutorial's topics are all still to come.
inline GameHarness::Setup newGameAfterOpenings() {
    GameHarness::Setup s;
    s.record["played_openningA"] = engine::Value(1);
    s.record["played_openningB"] = engine::Value(1);
    return s;
}

// The same game on a screen of another height (640 wide).
inline GameHarness::Setup onScreen(GameHarness::Setup s, int height) {
    s.screenHeight = height;
    return s;
}
