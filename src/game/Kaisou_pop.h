#pragma once

#include <memory>
#include <string>

#include "engine/display/TextField.h"
#include "engine/platform/Value.h"
#include "src/common/Popup.h"
#include "src/game/AdvertOwner.h"

class Container3D;
class GameState;
class Kaisou_Dialog;
class RoomPurchaseMC;

// The renovation shop: the six rooms on a carousel, turned by the arrows or a swipe; select
// asks in a dialog, and buying or switching saves the room and shows the completion, whose
// close closes the shop. Wired once per office visit, so the carousel keeps its position
// between openings.
class Kaisou_pop : public Popup {
  public:
    explicit Kaisou_pop(const engine::ClipContent& layout);

    void _init(const AdvertOwner& office);
    void _start();
    // The quality label for the front room.
    void rank_synchro();
    void buyRoom(int room);
    void changeRoomSkin(int room);
    void kaisouSE();  // the completion's frame 13
    // The office is going: the carousel's frame handler lets go with the shop's listeners.
    void _remove();

    GameState& state() const { return *office_.state; }
    // The requirement text with "AAAA" for the repaid total.
    const std::string& joukenTmp() const { return joukenTmp_; }

    engine::Value::ListPtr room_kaihou;
    double paid = 0;
    int paidLv = 0;

    std::shared_ptr<Container3D> _container;
    engine::DisplayPtr prev_btn, next_btn, select_btn, x_btn, close_btn;
    engine::TextFieldPtr quality_txt;
    std::shared_ptr<Kaisou_Dialog> kakunin_pop;
    std::shared_ptr<engine::Clip> reformed_pop;
    std::shared_ptr<RoomPurchaseMC> completion;  // reformed_pop._container

  private:
    void select();
    void turn(bool next);
    void closeCompletion();
    void closeShop();

    AdvertOwner office_;
    std::string joukenTmp_;
};
