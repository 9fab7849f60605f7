#pragma once

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/display/ColorTransform.h"
#include "engine/display/TextField.h"
#include "src/common/Popup.h"
#include "src/game/AdvertOwner.h"

class KenkinMC;

// Slush money: the police risk goes to 0 for a price that follows the repaid level alone.
// The window shows the risk level and the price; paying takes the money, resets the risk,
// saves and plays the hand-over (kenkinMC), after which the window shows the new risk.
//
// The window (_window) grows out of the PC menu's slush button on opening (0.3 s) and shrinks
// back into it on closing.
class Kenkin_pop : public Popup {
  public:
    static constexpr double OPEN_SECONDS = 0.3;
    static constexpr engine::Point OPEN_FROM{265, 228};  // the slush button in the PC menu

    explicit Kenkin_pop(const engine::ClipContent& layout);

    void _init(const AdvertOwner& office);
    void _start();
    // Reads the level, the risk, the price and the money again and shows them.
    void refresh();
    // The ok button: pays when the money reaches the price.
    void pay();
    // From the holder: the animation has ended.
    void animationEnd();

    std::shared_ptr<engine::Clip> _window;
    engine::DisplayPtr ok_btn, cancel_btn;
    std::shared_ptr<engine::Clip> hyokaIcon;  // _window.hyokaWindow: frames 1..4, the risk level
    engine::TextFieldPtr cost_txt;            // _window.hyokaWindow._in
    std::shared_ptr<KenkinMC> _mc;

    int paidLv = 0;
    double cost = 0;
    int risk_point = 0;
    double money = 0;
    const engine::ColorTransform dimmed = engine::ColorTransform::dimmed(0.5);
    const engine::ColorTransform normal{};

  private:
    void closeTapped();
    void tweenEnded();

    AdvertOwner office_;
    std::shared_ptr<engine::PropertyTween> openTw_;  // played backwards to close
    engine::Point windowAt_;                         // where the layout puts the window
};
