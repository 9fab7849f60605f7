#pragma once

#include "engine/desktop/Renderer.h"

namespace engine {

// Draws the views laid over a stage (Stage::overlay) on top of what the renderer has just
// drawn of it, through the same viewport. Nothing for a root that is not a stage.
void drawStageOverlay(Renderer& renderer, const DisplayObject& root, const Viewport& viewport);

}  // namespace engine
