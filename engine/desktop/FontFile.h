#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// A font file opened for FreeType: read with pread through a few cached blocks, where SDL's
// own file stream made a seek and a read (two system calls, or three) for every small piece
// of a glyph FreeType asks for. Null, with SDL's error set, when it cannot be opened. Closing
// the stream (SDL_RWclose, or the face that took it) closes the file.
SDL_RWops* openFontFile(const std::string& path);

}  // namespace engine
