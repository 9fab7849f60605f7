#pragma once

#include "engine/display/Clip.h"

// Moves an effect so that one of its pieces on show lies over a stage point, and stops it
// there, for tests of what a release on a piece reaches. False when no piece is on show or
// the piece does not cover the point after all.
inline bool holdPieceOver(engine::Clip& effect, engine::Point stagePoint) {
    if (!effect.motion() || !effect.parent()) return false;
    engine::DisplayPtr piece;
    for (const auto& holder : effect.motion()->holders())
        if (holder->visible) piece = holder;
    if (!piece) return false;
    effect.stop();
    const engine::DisplayObject& space = *effect.parent();
    engine::Point from = space.globalToLocal(piece->localToGlobal({0, 0}));
    engine::Point to = space.globalToLocal(stagePoint);
    effect.x += to.x - from.x;
    effect.y += to.y - from.y;
    return piece->getBounds(nullptr).contains(stagePoint);
}
