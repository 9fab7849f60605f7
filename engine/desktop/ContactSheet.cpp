/*
 * Builds a temporary Stage with a background, then a frame, a fitted picture and a caption for
 * each name, and renders it off screen into one PNG. The cells are filled first, so the list of
 * unreadable names is complete before rendering starts. A failure to render or save is reported in
 * the result and leaves that list intact.
 */
#include "engine/desktop/ContactSheet.h"

#include <algorithm>
#include <cstdio>

#include "engine/desktop/LoadedPicture.h"
#include "engine/desktop/Offscreen.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

namespace engine {

namespace {
constexpr double kLabelHeight = 22;
constexpr double kPad = 6;
}  // namespace

ContactSheetResult renderContactSheet(PictureLibrary& pictures, const std::string& pngPath,
                                      int columns, double cell) {
    ContactSheetResult result;
    std::vector<std::string> names = pictures.names();
    columns = std::max(1, columns);
    // Rounds up so a part-filled last row gets its space: 25 names in 12 columns give (25 + 11) /
    // 12 = 3 rows. With no names the division gives 0, and the outer max keeps one row so the
    // sheet still has a height.
    int rows = std::max(1, static_cast<int>((names.size() + columns - 1) / columns));
    double cellH = cell + kLabelHeight;

    Stage sheet;
    sheet.stageWidth = static_cast<int>(columns * cell);
    sheet.stageHeight = static_cast<int>(rows * cellH);
    auto bg = std::make_shared<Shape>();
    bg->addRect({0, 0, double(sheet.stageWidth), double(sheet.stageHeight)}, 0xFF3A3F4A);
    sheet.addChild(bg);

    for (size_t i = 0; i < names.size(); ++i) {
        double cx = (i % columns) * cell, cy = (i / columns) * cellH;
        auto frame = std::make_shared<Shape>();
        frame->addRect({cx + 1, cy + 1, cell - 2, cellH - 2}, 0xFF2A2E36, 0xFF596070, 1);
        sheet.addChild(frame);

        PicturePtr pic = pictures.find(names[i]);
        // Decoded here, not at the draw, so a file with a sound header and a broken body is
        // named too; the renderer then uses what was decoded.
        if (pic && !pic->rendererData)
            pic->rendererData = LoadedPicture::load(pic->name, pic->path);
        // The null test must come first, as the later ones read pic. The cast is unchecked:
        // rendererData that was already set has to be a LoadedPicture.
        if (!pic || pic->width <= 0 || pic->height <= 0 ||
            std::static_pointer_cast<LoadedPicture>(pic->rendererData)->failed) {
            result.unreadable.push_back(names[i]);
        } else {
            auto b = std::make_shared<Bitmap>(pic);
            double room = cell - 2 * kPad;
            // The smaller ratio fits both sides and keeps the proportions. In a cell of 150 the
            // room is 138, so a 300 x 100 picture gets s = 0.46, is drawn 138 x 46, and sits 6
            // from the cell's left and 52 from its top.
            double s = std::min(room / pic->width, room / pic->height);
            b->scaleX = b->scaleY = s;
            b->x = cx + (cell - pic->width * s) / 2;
            b->y = cy + kPad + (room - pic->height * s) / 2;
            sheet.addChild(b);
        }
        auto label = std::make_shared<TextField>();
        label->text = names[i];
        label->x = cx;
        label->y = cy + cell;
        label->boxWidth = cell;
        label->boxHeight = kLabelHeight;
        label->format.size = 13;
        label->format.color = 0xFFE8E8E8;
        label->format.align = TextAlign::Center;
        sheet.addChild(label);
    }

    try {
        OffscreenRenderer r(sheet.stageWidth, sheet.stageHeight);
        r.render(sheet, sheet.stageWidth, sheet.stageHeight);
        result.written = r.savePng(pngPath, &result.error);
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

}  // namespace engine
