/*
 * Confirms a purchase or a change of room and hands the result to the shop through its two
 * callbacks. _init stores the shop and wires the card and the buttons; _start then fills the texts
 * for one room and remembers whether it is bought, which decides what the buy button does.
 */
#include "src/game/Kaisou_Dialog.h"

#include "src/common/MyUtil.h"
#include "src/game/GameState.h"
#include "src/game/KaisouMC.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(Kaisou_Dialog);

Kaisou_Dialog::Kaisou_Dialog(const engine::ClipContent& layout) : Popup(layout) {
    _mc = findAs<KaisouMC>("_mc");
    cost_txt = findAs<engine::TextField>("underBox.cost_txt");
    before_quality_txt = findAs<engine::TextField>("averageRank.before_quality_txt");
    after_quality_txt = findAs<engine::TextField>("averageRank.after_quality_txt");
    flavor_txt = findAs<engine::TextField>("flavor_txt");
    buy_btn = find("buy_btn");
    cancel_btn = find("cancel_btn");
    x_btn = find("x_btn");
    park();
}

void Kaisou_Dialog::_init(Services& services, RoomDialogOwner shop) {
    shop_ = std::move(shop);
    attach(services);
    if (_mc && shop_.carousel) _mc->_init(*shop_.carousel);
    // No sound is given here because buy() picks one itself, depending on whether the money
    // suffices.
    onTap(
        buy_btn, [this] { buy(); }, nullptr);
    for (const engine::DisplayPtr& b : {cancel_btn, x_btn})
        onTap(
            b, [this] { park(); }, &MainSound::cancelSE);
}

void Kaisou_Dialog::_start(int room, bool bought) {
    loadNo = room;
    boughtFlg = bought;
    open();
    const Tables& t = services().tables;
    if (_mc) {
        _mc->loadNo(room);
        // loadNo has just refreshed the card and set both of these clips, so the dialog's own
        // choice must come after it.
        if (_mc->joukenMC) _mc->joukenMC->visible = false;
        if (_mc->_lock) _mc->_lock->visible = !bought;
    }
    if (cost_txt)
        cost_txt->text =
            bought ? "已购买"
                   : MyUtil::converYenString(static_cast<double>(t.getRoomCost(room))) + "円";
    // stageLv is the room in use now, so the two labels compare it with the room on offer.
    if (before_quality_txt) before_quality_txt->text = t.getRoomRankFlavor(shop_.state->stageLv);
    if (after_quality_txt) after_quality_txt->text = t.getRoomRankFlavor(room);
    if (flavor_txt) flavor_txt->text = t.getStageFlavor(room);
}

void Kaisou_Dialog::buy() {
    // A bought room skips the price check, since switching costs nothing here. A refusal leaves
    // the dialog open.
    if (!boughtFlg &&
        shop_.state->money() < static_cast<double>(services().tables.getRoomCost(loadNo))) {
        services().sound.cancelSE();
        return;
    }
    services().sound.d_clickSE();
    if (boughtFlg) {
        if (shop_.changeRoomSkin) shop_.changeRoomSkin(loadNo);
    } else if (shop_.buyRoom) {
        shop_.buyRoom(loadNo);
    }
    park();
}
