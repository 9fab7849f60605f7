/*
 * Shows a room's picture and name with confetti. The clip is built at rest, show fills it in,
 * start sets it playing, and hold brings it back to rest.
 */
#include "src/game/RoomPurchaseMC.h"

#include "src/common/PictureHolder.h"
#include "src/game/BoldTxt.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(RoomPurchaseMC);

RoomPurchaseMC::RoomPurchaseMC(const engine::ClipContent& layout) : Clip(layout) {
    _img = findAs<engine::Container>("_mc._img");
    nameMC = findAs<BoldTxt>("nameMC");
    _blizzard = findAs<engine::Clip>("_blizzard");
    close_btn = find("close_btn");
    picture_ = holdOnePicture(_img.get());
    // With touch off, the confetti cannot take a tap meant for the close button.
    if (_blizzard) _blizzard->setTouchable(false);
    // Stops the confetti clip as well as this one, so start has to set both going again.
    hold();
}

void RoomPurchaseMC::show(engine::PicturePtr picture, const std::string& name) {
    picture_->picture = std::move(picture);
    if (nameMC) {
        if (nameMC->main_txt) nameMC->main_txt->text = name;
        nameMC->setText(name);
    }
}

void RoomPurchaseMC::start() {
    if (_blizzard) {
        _blizzard->visible = true;
        _blizzard->play();
    }
    gotoAndPlay(1);
    if (close_btn) close_btn->visible = false;
}

void RoomPurchaseMC::hold() {
    if (_blizzard) {
        _blizzard->visible = false;
        _blizzard->stop();
    }
    stop();
}
