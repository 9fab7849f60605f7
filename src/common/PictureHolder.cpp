/*
 * Swaps whatever a holder contains for one untouchable bitmap, so repeated calls do not stack
 * pictures.
 */
#include "src/common/PictureHolder.h"

engine::BitmapPtr holdOnePicture(engine::Container* holder) {
    auto img = std::make_shared<engine::Bitmap>();
    img->setTouchable(false);
    if (holder) {
        holder->removeAllChildren();
        holder->addChild(img);
    }
    return img;
}
