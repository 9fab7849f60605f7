/*
 * Shows one placement in the details view: it looks up names and picture by number and turns the
 * judgement into a stamp frame, which also decides whether the fee is shown.
 */
#include "src/frontdesk/ShousaiMC.h"

#include "src/common/MyUtil.h"
#include "src/services/BitMapMasta.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(ShousaiMC);

ShousaiMC::ShousaiMC(const engine::ClipContent& layout) : Clip(layout) {
    name_txt = findAs<engine::TextField>("name_txt");
    kigyou_txt = findAs<engine::TextField>("kigyou_txt");
    houshu_txt = findAs<engine::TextField>("houshu_txt");
    per_txt = findAs<engine::TextField>("per_txt");
    _img = findAs<engine::Clip>("_img");
    judgeMC = findAs<engine::Clip>("judgeMC");
    // Created even when the layout has no _img, so _setData can use photo without a null check.
    photo = std::make_shared<engine::Bitmap>();
    if (_img) _img->addChild(photo);
}

int ShousaiMC::judgeFrame(const std::string& judge) {
    if (judge == "CRITICAL" || judge == "HIT") return 1;
    if (judge == "ARREST") return 3;
    return 2;
}

void ShousaiMC::_setData(Services& services, int tableNo, int kigyou, int32_t fee,
                         const std::string& judge, int per) {
    const Tables& t = services.tables;
    if (name_txt) name_txt->text = t.getNameMasta(tableNo);
    if (kigyou_txt) kigyou_txt->text = t.getKigyouName(kigyou);
    if (per_txt) per_txt->text = std::to_string(per) + "%";

    auto walk = services.bitmaps.getBmp_FOWARD(t.getSkinNo(tableNo));
    // Takes the second picture of the set; a missing set or one with a single picture leaves the
    // photo empty.
    photo->picture = walk && walk->size() > 1 ? (*walk)[1] : nullptr;
    double w = photo->picture ? photo->picture->width : 0;
    double h = photo->picture ? photo->picture->height : 0;
    // Half the size is taken off each way to centre the picture: 80 by 120 goes to -40, -60.
    photo->x = -w / 2;
    photo->y = -h / 2;

    int frame = judgeFrame(judge);
    if (judgeMC) judgeMC->gotoAndStop(frame);
    // Only frame 1 shows the fee; a miss or an arrest shows 0円 whatever fee was passed.
    if (houshu_txt)
        houshu_txt->text = (frame == 1 ? MyUtil::converYenString(fee) : std::string("0")) + "円";
}
