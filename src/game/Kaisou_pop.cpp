/*
 * Runs the room shop: the carousel picks a room, the dialog confirms it, and the choice is written
 * to the game state and saved. _init wires the children with callbacks into this class, and _start
 * copies the current progress and opens the shop. A purchase passes through buyRoom into
 * changeRoomSkin, while a switch enters changeRoomSkin directly. Closing by either route ends in
 * closeShop, which tells the office.
 */
#include "src/game/Kaisou_pop.h"

#include "engine/platform/Log.h"
#include "src/game/Container3D.h"
#include "src/game/GameState.h"
#include "src/game/Kaisou_Dialog.h"
#include "src/game/RoomPurchaseMC.h"
#include "src/services/BitMapMasta.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(Kaisou_pop);

Kaisou_pop::Kaisou_pop(const engine::ClipContent& layout) : Popup(layout) {
    _container = findAs<Container3D>("_container");
    prev_btn = find("prev_btn");
    next_btn = find("next_btn");
    select_btn = find("select_btn");
    x_btn = find("x_btn");
    close_btn = find("close_btn");
    quality_txt = findAs<engine::TextField>("rankMC.quality_txt");
    kakunin_pop = findAs<Kaisou_Dialog>("kakunin_pop");
    reformed_pop = findAs<engine::Clip>("reformed_pop");
    completion = findAs<RoomPurchaseMC>("reformed_pop._container");
    if (auto tmp = findAs<engine::TextField>("jouken_tmp")) {
        // The carousel gets this template through the callback given in _init; the field itself
        // stays hidden.
        joukenTmp_ = tmp->text;
        tmp->visible = false;
    }
    if (!_container || !kakunin_pop || !completion)
        engine::log::warning()
            << "Kaisou_pop: the layout lacks _container, kakunin_pop or reformed_pop._container";
    if (reformed_pop) {
        reformed_pop->x = PARK_X;
        reformed_pop->visible = false;
    }
    // Registered by name so that the completion's timeline can call it.
    method("kaisouSE", [this] { kaisouSE(); });
    park();
}

void Kaisou_pop::_init(const AdvertOwner& office) {
    office_ = office;
    attach(*office.services);
    // rank_synchro goes along as a callback, so the carousel can have the quality label renewed.
    if (_container)
        _container->_init(services(), {office_.state, [this] { return joukenTmp(); },
                                       [this] { rank_synchro(); }});
    if (kakunin_pop)
        kakunin_pop->_init(services(),
                           {office_.state, _container.get(), [this](int room) { buyRoom(room); },
                            [this](int room) { changeRoomSkin(room); }});
    // turn() and select() play their own sounds, hence no sound here.
    onTap(
        prev_btn, [this] { turn(false); }, nullptr);
    onTap(
        next_btn, [this] { turn(true); }, nullptr);
    onTap(
        select_btn, [this] { select(); }, nullptr);
    for (const engine::DisplayPtr& b : {x_btn, close_btn})
        onTap(
            b, [this] { closeShop(); }, &MainSound::d_clickSE);
    // A swipe needs no tap guard, and turns the carousel behind the dialog and the completion.
    subscriptions().listen(self(), engine::EventType::Swipe, [this](engine::InputEvent& e) {
        if (e.swipe == engine::SwipeDirection::Left) turn(true);
        if (e.swipe == engine::SwipeDirection::Right) turn(false);
    });
    if (completion) {
        onRelease(completion->close_btn, [this] { closeCompletion(); });
        // The completion starts out empty and held; changeRoomSkin gives it a picture and a name
        // before starting it.
        completion->show(nullptr, "");
        completion->hold();
    }
}

void Kaisou_pop::_start() {
    if (!attached()) return;
    room_kaihou = state().room_kaihou;
    paid = state().paid();
    paidLv = services().tables.getPaidLv(paid);
    // Money and the repaid level may have changed since the last opening, so the cards are
    // refreshed before the shop shows.
    if (_container) _container->_reload();
    open();
    office_.askTutorial("kaisou");
}

void Kaisou_pop::rank_synchro() {
    if (!quality_txt || !_container) return;
    int room = _container->selectNo();
    // A room's quality is told once it is bought or its requirement is met; otherwise the label
    // reads "?".
    bool known = _container->isBought(room) || _container->getTargetIsMeet();
    quality_txt->text = known ? services().tables.getRoomRankFlavor(room) : "?";
}

void Kaisou_pop::turn(bool next) {
    services().sound.d_clickSE();  // also when the carousel refuses the turn
    if (!_container) return;
    if (next)
        _container->_next(1);
    else
        _container->_prev(1);
}

void Kaisou_pop::select() {
    // During a turn the front room is still changing, so the tap is dropped without a sound.
    if (!_container || _container->isTweening()) return;
    if (!_container->getTargetIsMeet()) {
        services().sound.cancelSE();
        return;
    }
    services().sound.d_clickSE();
    int room = _container->selectNo();
    // Only the requirement is tested before this point; the dialog compares the price with the
    // money when its buy button is tapped.
    if (kakunin_pop) kakunin_pop->_start(room, _container->isBought(room));
}

void Kaisou_pop::buyRoom(int room) {
    // No check of the money here: the dialog makes it before calling back.
    office_.callPayMoney(static_cast<double>(services().tables.getRoomCost(room)));
    // A reference, so a list created below becomes the state's own.
    engine::Value::ListPtr& bought = state().room_kaihou;
    if (!bought) bought = std::make_shared<engine::ValueList>();
    const auto at = static_cast<size_t>(room);
    // The list is indexed by the room number itself, leaving slot 0 unused. Buying room 3 with an
    // empty list grows it to four entries: 0, 0, 0, 1.
    if (bought->size() <= at) bought->resize(at + 1, engine::Value(0));
    (*bought)[at] = engine::Value(1);
    // The purchase must be in the list by now, or the card would still show as unbought.
    if (_container) _container->_reload();
    changeRoomSkin(room);
}

void Kaisou_pop::changeRoomSkin(int room) {
    // The room number doubles as the stage level, which the dialog reads as the current room.
    state().stageLv = room;
    state()._save();  // a purchase is saved here with it
    if (reformed_pop) {
        reformed_pop->x = 0;
        reformed_pop->y = 0;
        reformed_pop->visible = true;
    }
    if (completion) {
        completion->show(services().bitmaps.getRoomImg(room), services().tables.getRoomName(room));
        completion->start();
    }
}

void Kaisou_pop::_remove() {
    if (_container) _container->_remove();
}

void Kaisou_pop::kaisouSE() {
    services().sound.kaisouSE();
}

void Kaisou_pop::closeCompletion() {
    services().sound.d_clickSE();
    if (reformed_pop) {
        reformed_pop->x = PARK_X;
        reformed_pop->visible = false;
    }
    // Held again so that the completion does not run on behind the closed shop.
    if (completion) completion->hold();
    closeShop();
}

void Kaisou_pop::closeShop() {
    park();
    office_.callChildClose();
}
