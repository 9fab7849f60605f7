#pragma once

#include <functional>
#include <memory>

#include "engine/display/TextField.h"
#include "src/common/Popup.h"

class GameState;
class KaisouMC;
class RoomCardHost;

// What the dialog asks of the shop that opens it.
struct RoomDialogOwner {
    const GameState* state = nullptr;
    RoomCardHost* carousel = nullptr;  // what the dialog's room card reads
    std::function<void(int room)> buyRoom;
    std::function<void(int room)> changeRoomSkin;
};

// Asks before a room is bought or switched to: the room's card, its price (or "已购买"),
// the quality before and after and the room's description.
class Kaisou_Dialog : public Popup {
  public:
    explicit Kaisou_Dialog(const engine::ClipContent& layout);

    void _init(Services& services, RoomDialogOwner shop);
    void _start(int room, bool bought);

    int loadNo = 0;
    bool boughtFlg = false;

    std::shared_ptr<KaisouMC> _mc;
    engine::TextFieldPtr cost_txt, before_quality_txt, after_quality_txt, flavor_txt;
    engine::DisplayPtr buy_btn, cancel_btn, x_btn;

  private:
    void buy();

    RoomDialogOwner shop_;
};
