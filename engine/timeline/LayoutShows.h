#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/Picture.h"
#include "engine/display/TextField.h"
#include "engine/timeline/SymbolLibrary.h"

namespace engine {

// What a symbol's layout shows, for making it ready before it shows: the pictures and texts
// of the children it places from frame 1 to a last frame, those of the child symbols among
// them included (at their own first frame). Children placed hidden are left out; transparent
// ones are kept, since they fade in.
struct LayoutShows {
    // Each once: those of frame 1 first, the largest first (backgrounds before icons), then
    // the later ones in the order they come.
    std::vector<PicturePtr> pictures;
    // Each text once as the layout writes it (empty ones left out), in the same order.
    std::vector<std::shared_ptr<const TextField>> texts;
};

// Empty when there is no such symbol. lastFrame 1: what the symbol shows first; its number
// of frames: everything its timeline shows (a movie).
LayoutShows layoutShows(const SymbolLibrary& library, std::string_view symbol, int lastFrame = 1);

}  // namespace engine
