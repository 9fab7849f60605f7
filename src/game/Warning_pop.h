#pragma once

#include <functional>

#include "src/common/Popup.h"

// Asks before a business day is started while no order in the stock has an opening left.
// Its timeline keeps both buttons hidden until it stops on frame 6, so nothing can be answered
// before the question is readable. Either answer closes it at once, then runs that answer's
// action if one was given. It tells the office nothing.
class Warning_pop : public Popup {
  public:
    explicit Warning_pop(const engine::ClipContent& layout);

    void _init(Services& services);
    void _start(std::function<void()> yesFunc = {}, std::function<void()> noFunc = {});

    engine::DisplayPtr yes_btn, no_btn;
    std::function<void()> yesFunction, noFunction;

  private:
    void answer(const std::function<void()>& action);
    void shut();
};
