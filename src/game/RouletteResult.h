#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/display/Clip.h"
#include "engine/display/TextField.h"
#include "src/common/Popup.h"

// The roulette's result: the stars of the rank won and its multiplier on a panel that pops
// in over falling bills and confetti. Its close button answers from the panel's last frame;
// the panel then fades out and tells the roulette.
class RouletteResult : public Popup {
  public:
    explicit RouletteResult(const engine::ClipContent& layout);

    // closed: the panel has faded out.
    void _init(Services& services, std::function<void()> closed);
    void _start(int rank);
    void chainSE();    // the panel's frame 8
    void resultEnd();  // the panel's last frame: the close button shows and answers

    bool tapOkFlg = false;
    int rank = 0;
    engine::DisplayPtr _bg, close_btn;
    std::shared_ptr<engine::Clip> scoreMC, _billEffect, _blizzard;
    engine::TextFieldPtr result_txt, setsumei_txt;
    std::shared_ptr<engine::PropertyTween> bgTween, closeTween;

  private:
    void closeTapped();
    void fadedOut();

    std::string setsumeiTmp_;
    std::function<void()> closed_;
};
