#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"

// Empties a layout's picture holder and puts one empty bitmap in it, for the code to give a
// picture later; the bitmap takes no input. A null holder gets nothing, and the bitmap is
// still returned (so callers need not check).
engine::BitmapPtr holdOnePicture(engine::Container* holder);
