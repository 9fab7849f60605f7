#pragma once

#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

// What a finger can reach on a screen: every object under a root that listens for a press,
// release or click and that a touch can get to (itself and every container holding it
// visible, the touch flags letting it through), with the part of the stage where a touch
// reaches it.
struct TouchTarget {
    std::string path;   // instance names from the root down, "?" for an unnamed object
    engine::Rect area;  // stage units: where a touch on what it shows reaches it
    const engine::DisplayObject* object = nullptr;
};

std::vector<TouchTarget> touchTargets(const engine::DisplayObject& root);

// The stage area of what a subtree shows (its hidden parts left out), in stage units.
engine::Rect shownArea(const engine::DisplayObject& o);

// The instance path of an object below the stage, as touchTargets writes it.
std::string pathOf(const engine::DisplayObject& o);

// How much of a lies inside b: an empty rectangle when they only touch at an edge.
engine::Rect overlapOf(const engine::Rect& a, const engine::Rect& b);
