#pragma once

#include <memory>
#include <string_view>

#include "engine/display/Picture.h"

namespace engine {

// Turns the bytes of a picture file (PNG, JPEG, GIF) into pixels. Null when they are not a
// picture it can read. The desktop's decoder is SDL_image's; a platform without one shows
// web pages by their title alone.
class PictureDecoder {
  public:
    virtual ~PictureDecoder() = default;
    virtual std::shared_ptr<PixelBuffer> decode(std::string_view bytes) const = 0;
};

}  // namespace engine
