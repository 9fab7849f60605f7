#pragma once

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "src/common/Popup.h"
#include "src/game/AdvertOwner.h"
#include "src/game/GameState.h"

class Senden_pop;

// The result card of an advert: slides in with the order just received, marks its company
// seen, and on close fades out and closes the advertising window. Its list button also
// opens the stock list.
class Ichiran_pop : public Popup {
  public:
    explicit Ichiran_pop(const engine::ClipContent& layout);
    ~Ichiran_pop() override;

    void _init(Senden_pop& senden, const AdvertOwner& office);
    // campaign 1 low, 2 high; order the drawn [company, openings added] (company 0: none).
    void _start(int campaign, const OrderEntry& order);
    bool isStart() const { return startFlg; }

    std::shared_ptr<engine::Clip> _list1;
    engine::DisplayPtr close_btn;
    engine::DisplayPtr list_btn;
    OrderEntry dailyOrder;
    bool startFlg = false;

  private:
    void fillRow();
    void fadeOut();
    void cardClosed();

    Senden_pop* senden_ = nullptr;
    AdvertOwner office_;
    std::string numTmp_;
    std::shared_ptr<engine::PropertyTween> slideIn_, rowIn_, rowOut_;
};
