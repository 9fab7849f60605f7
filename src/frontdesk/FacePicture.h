#pragma once

#include "engine/display/Container.h"
#include "src/services/BitMapMasta.h"

// Shows face n of a seeker's face list centred on the holder's origin, in place of what the
// holder showed (an empty picture when the list has none there).
void showFacePicture(engine::Container& holder, const BitMapMasta::PictureListPtr& faces, int n);
