/*
 * Draws one room's card from what its carousel reports: the level reached, the rooms bought and
 * the money held. _init has to come before loadNo, which takes the room's requirement and calls
 * _reload to choose the picture, padlock, mark and requirement text. Later changes in money or
 * purchases show only after another _reload.
 */
#include "src/game/KaisouMC.h"

#include "src/common/PictureHolder.h"
#include "src/game/GameState.h"
#include "src/services/BitMapMasta.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(KaisouMC);

KaisouMC::KaisouMC(const engine::ClipContent& layout) : Clip(layout) {
    _img = findAs<engine::Container>("_img");
    _lock = findAs<engine::Clip>("_lock");
    selectMC = findAs<engine::Clip>("selectMC");
    joukenMC = findAs<engine::Clip>("joukenMC");
    jouken_txt = findAs<engine::TextField>("joukenMC.jouken_txt");
    picture_ = holdOnePicture(_img.get());
    if (_lock) _lock->gotoAndStop(1);
    if (selectMC) {
        selectMC->gotoAndStop(1);
        selectMC->visible = false;
    }
    setTouchable(false);
}

void KaisouMC::_init(RoomCardHost& carousel) {
    carousel_ = &carousel;
}

void KaisouMC::loadNo(int room) {
    loadNo_ = room;
    // Before _init only the number is kept; the requirement and the picture stay as they were.
    if (!carousel_) return;
    mustLv = Tables::getRoomJouken(room);
    if (jouken_txt) jouken_txt->text = carousel_->joukenText(mustLv);
    _reload();
}

bool KaisouMC::isMeet() const {
    // Reaching the level is enough: with mustLv 3, paid level 3 passes and 2 fails.
    return carousel_ && carousel_->paidLevel() >= mustLv;
}

bool KaisouMC::bought() const {
    return carousel_ && carousel_->isBought(loadNo_);
}

void KaisouMC::_reload() {
    visible = true;
    if (_lock) _lock->visible = false;
    if (loadNo_ < 1 || !carousel_) return;
    Services& services = carousel_->services();
    picture_->picture = services.bitmaps.getRoomImg(loadNo_);
    money = carousel_->state().money();
    myCost = static_cast<double>(services.tables.getRoomCost(loadNo_));
    // Frame 0 leaves the clip on its present frame and changes only its visibility.
    auto show = [](const std::shared_ptr<engine::Clip>& c, bool on, int frame = 0) {
        if (!c) return;
        c->visible = on;
        if (frame) c->gotoAndStop(frame);
    };
    // The order of the tests matters: an unmet requirement locks even a bought room, and the price
    // counts only for a room that is met and not bought. Money equal to the cost is buyable, so
    // 500 against 500 shows the mark.
    if (!isMeet()) {  // locked
        show(_lock, true, 1);
        show(selectMC, false);
        show(joukenMC, true);
    } else if (bought()) {  // the mark is the carousel's to set
        show(_lock, false);
        show(joukenMC, false);
    } else if (money >= myCost) {  // buyable
        show(_lock, true, 1);
        show(selectMC, true, 2);
        show(joukenMC, false);
    } else {  // too dear
        show(_lock, true, 2);
        show(selectMC, false);
        show(joukenMC, false);
    }
}
