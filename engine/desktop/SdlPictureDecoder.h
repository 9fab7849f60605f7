#pragma once

#include "engine/platform/PictureDecoder.h"

namespace engine {

// PictureDecoder on SDL_image, reading from memory.
class SdlPictureDecoder : public PictureDecoder {
  public:
    std::shared_ptr<PixelBuffer> decode(std::string_view bytes) const override;
};

}  // namespace engine
