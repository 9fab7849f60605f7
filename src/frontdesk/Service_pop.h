#pragma once

#include <memory>
#include <vector>

#include "src/common/Popup.h"
#include "src/frontdesk/ServiceOwner.h"
#include "src/game/GameState.h"

class Customer;
class CharTalk;
class KyujinInterFace;

// The counter service: one conversation with the seeker at the counter. The seeker's talk
// says why they came and what they wish; the chooser lists the job-order stock; the player
// introduces the seeker to one offer (one opening is used at once) or refuses them. The end
// goes back to the front desk through ServiceOwner::service_end.
//
// Placed in the front desk's layout as `service_pop`; the front desk calls _init once, shows
// the dialog and calls _start for each seeker, and reads isServicing every frame.
class Service_pop : public Popup {
  public:
    static constexpr int DENIED = -99;  // selectNo after a refusal

    explicit Service_pop(const engine::ClipContent& layout);
    ~Service_pop() override;

    void _init(ServiceOwner owner);
    void _start(std::shared_ptr<Customer> customer);
    bool isServicing() const { return serviceFlg; }
    void _remove();

    // --- called back by the talk and the chooser ---
    void call_InterFace();
    void _selected(int slot);
    void _deny();
    void _end(int response);
    // The job-order stock itself (GameState::orderList), not a copy.
    std::vector<OrderEntry>& getOrder();
    // The stock position of a slot on the chooser's current page.
    int indexOf(int slot) const;

    GameState& state() { return *owner_.state; }

    std::shared_ptr<CharTalk> charTalk;
    std::shared_ptr<KyujinInterFace> kyujin_interface;
    std::shared_ptr<Customer> targetMC;
    int targetTableNo = 0;
    int selectNo = 0;
    int boostLv = 0;
    bool serviceFlg = false;

  private:
    ServiceOwner owner_;
    std::vector<OrderEntry> empty_;
};
