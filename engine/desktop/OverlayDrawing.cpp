/*
 * Builds a separate draw list from the stage's overlay and passes it to Renderer::draw, which,
 * unlike render, neither clears the output nor advances the frame count.
 */
#include "engine/desktop/OverlayDrawing.h"

#include "engine/desktop/DrawList.h"
#include "engine/display/Stage.h"

namespace engine {

void drawStageOverlay(Renderer& renderer, const DisplayObject& root, const Viewport& viewport) {
    const auto* stage = dynamic_cast<const Stage*>(&root);
    if (!stage || !stage->overlay || stage->overlay->children().empty()) return;
    DrawList list = buildDrawList(*stage->overlay, renderer.projection);
    if (!list.items.empty()) renderer.draw(list, viewport);
}

}  // namespace engine
