#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Picture.h"

namespace engine {

// Shows one picture with its top-left corner at the object's origin. A bitmap without a
// picture is an empty picture: it draws nothing and has no size.
class Bitmap : public DisplayObject {
  public:
    Bitmap() = default;
    explicit Bitmap(PicturePtr p) : picture(std::move(p)) {}

    PicturePtr picture;
    bool smoothing = true;
    // A single-sided picture is not drawn while its back is turned to the eye (mirrored, or
    // turned more than a quarter about x or y), like one face of a card.
    bool singleSided = false;

    Rect contentBounds() const override {
        if (!picture) return {};
        return {0, 0, picture->width, picture->height};
    }
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace engine
