/*
 * Replaces the holder's children with one bitmap, shifted by half its picture's size; a null list
 * or an n outside it gives a bitmap without a picture, left at the origin.
 */
#include "src/frontdesk/FacePicture.h"

#include "engine/display/Bitmap.h"

void showFacePicture(engine::Container& holder, const BitMapMasta::PictureListPtr& faces, int n) {
    holder.removeAllChildren();
    engine::PicturePtr pic = faces && n >= 0 && static_cast<size_t>(n) < faces->size()
                                 ? (*faces)[static_cast<size_t>(n)]
                                 : nullptr;
    auto face = std::make_shared<engine::Bitmap>(pic);
    if (pic) {
        face->x = -pic->width / 2;
        face->y = -pic->height / 2;
    }
    holder.addChild(face);
}
