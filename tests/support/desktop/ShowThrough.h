#pragma once

#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Geometry.h"

class GameHarness;

// How many pixels of a stage rectangle change when the objects under a panel are hidden, drawn
// as on the harness's screen: 0 when what lies above them covers that rectangle whole. The
// objects are shown again before it returns.
int pixelsShowingThrough(const GameHarness& h, const engine::Rect& stageArea,
                         const std::vector<engine::DisplayObject*>& under);

// The children of parent drawn below child (the first ones of its list), for "under" above.
std::vector<engine::DisplayObject*> childrenBelow(const engine::DisplayObject& child);

// A rectangle shrunk by d on every side (to leave a panel's rounded corners and border out).
engine::Rect inset(engine::Rect r, double d);
