#pragma once

#include <string_view>
#include <vector>

#include "engine/display/Picture.h"

struct Services;

// Asks for what a screen shows first to be made ready while the loading gate or a fade covers
// the switch to it: the pictures code chooses for it (a room's background) first, then the
// pictures of the screen's layout, the largest first, then the layout's texts. Nothing is
// asked when no renderer takes the wants (headless).
void prepareScreen(const Services& services, std::string_view symbol,
                   const std::vector<engine::PicturePtr>& chosen = {});

// The same for a movie: its first frame's pictures and texts, then the pictures of the rest
// of it in the order they come.
void prepareMovie(const Services& services, std::string_view symbol);
