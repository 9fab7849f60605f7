#pragma once

#include <string_view>
#include <vector>

#include "engine/display/Picture.h"

struct Services;

// Asks for what a screen shows first to be made ready while the loading gate or a fade covers
// the switch to it, once the screen before it has gone (the renderer lets go of that one's
// backgrounds): the pictures code chooses for it (a room's background) first, then the
// pictures of the screen's layout, the largest first, then the layout's texts. Nothing is
// asked when no renderer takes the wants (headless).
void prepareScreen(const Services& services, std::string_view symbol,
                   const std::vector<engine::PicturePtr>& chosen = {});

// A movie's scenes are made ready as it plays, a few seconds ahead (texts stay ready for two
// seconds only, pictures longer): the player asks for the next stretch every second.
inline constexpr int kMovieLookAhead = 90;

// The same for the start of a movie: its first frame's pictures and texts, then the pictures
// of its next frames in the order they come.
void prepareMovie(const Services& services, std::string_view symbol);

// The pictures a movie shows on its frames from..to.
void prepareMovieFrames(const Services& services, std::string_view symbol, int from, int to);
