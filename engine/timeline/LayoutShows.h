#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/Picture.h"
#include "engine/display/TextField.h"
#include "engine/timeline/SymbolLibrary.h"

namespace engine {

// What a symbol's layout shows, for making it ready before it shows: the pictures and texts
// of the children it places on some of its frames, those of the child symbols among them
// included (at their own first frame). Children placed hidden, or parked far off the
// stage (2000 units or more away, as a window that opens later), are left out; transparent
// ones are kept, since they fade in.
struct LayoutShows {
    // Each once: those of the first frame asked for first, the largest first (backgrounds
    // before icons), then the later ones in the order they come.
    std::vector<PicturePtr> pictures;
    // Each text once as the layout writes it (empty ones left out), in the same order.
    std::vector<std::shared_ptr<const TextField>> texts;
};

// What the symbol shows on its frames from..to (1..1: what it shows first; a stretch of a
// movie). Empty when there is no such symbol.
LayoutShows layoutShows(const SymbolLibrary& library, std::string_view symbol, int from = 1,
                        int to = 1);

}  // namespace engine
