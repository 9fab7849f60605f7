#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/ColorTransform.h"
#include "engine/display/TextField.h"
#include "src/common/Popup.h"
#include "src/game/AdvertOwner.h"
#include "src/game/GameState.h"

class SendMC;
class Ichiran_pop;

// The advertising window: a low and a high campaign, priced by the repaid level. A bought
// campaign pays, plays the sending, draws one order into the stock, shows it on the result
// card and saves; closing the card closes the window.
//
// Its own timeline: label "startFrame" opens it up to frame 20 (windowOpened), label
// "endFrame" closes it up to frame 27 (windowClosed).
class Senden_pop : public Popup {
  public:
    static constexpr int ORDER_MAX = 6;

    explicit Senden_pop(const engine::ClipContent& layout);

    void _init(const AdvertOwner& office);
    void _start();
    // The result card has faded out: the window closes at once.
    void close_shousai();

    // Reads the prices, rank ranges and stock again and dims what cannot be bought.
    void refresh();
    // A tap on a campaign: 1 low, 2 high.
    void buy(int campaign);
    // The stock-full notice; nothing while it shows.
    void call_cannotMC();

    std::shared_ptr<engine::Clip> _window;
    std::shared_ptr<engine::Clip> low_btn, high_btn;
    engine::DisplayPtr cancel_btn, x_btn;
    std::shared_ptr<SendMC> sendMC;
    std::shared_ptr<engine::Clip> cantMC;
    std::shared_ptr<Ichiran_pop> shosai_pop;

    int paidLv = 0;
    double LOW_COST = 0, HIGH_COST = 0;
    std::vector<OrderEntry> orderList;  // the stock as it was when the window opened
    int selectNo = 0;
    const engine::ColorTransform dimmed = engine::ColorTransform::dimmed(0.5);
    const engine::ColorTransform normal{};

  private:
    void closeTapped();
    void sendingEnded();
    bool busy() const;

    AdvertOwner office_;
    std::string costTmp_;
    bool closing_ = false;  // the close was asked for: no more purchases in this opening
};
