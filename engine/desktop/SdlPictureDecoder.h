#pragma once

#include "engine/platform/PictureDecoder.h"

namespace engine {

// The pixels of a picture of a checked format, by SDL_image's loader for that format alone
// (never by its guess at the format); an SVG is rasterised at the header's size. Null when
// the bytes do not decode. For a decoder's own thread only: it lets go of SDL's data of the
// calling thread (the error text), which on the window's thread holds the drawing context.
std::shared_ptr<PixelBuffer> decodeWithSdl(std::string_view bytes, const PictureHeader& header);

// PictureDecoder on SDL_image.
class SdlPictureDecoder : public PictureDecoder {
  public:
    explicit SdlPictureDecoder(TaskQueue& mainThread);
};

}  // namespace engine
