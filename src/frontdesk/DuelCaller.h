#pragma once

#include <functional>
#include <string>

// What the card duel asks of the phone call that opened it (Tel_pop), and through it of the
// front desk's tutorial host. The call implements it; tests hand the duel a double.
class DuelCaller {
  public:
    virtual ~DuelCaller() = default;

    // The curtain after the duel: dark runs once the screen is black (the call closes the duel
    // there), after once the curtain has lifted; an empty step is left out.
    virtual void battleEndFadeOut(std::function<void()> after, std::function<void()> dark) = 0;
    // The call's steps handed back to battleEndFadeOut: the reward and thank-you talk, the
    // thank-you line at the dark point, and the end of a lost call with its risk points.
    virtual void after_win() = 0;
    virtual void after_win_standby() = 0;
    virtual void after_lose() = 0;

    // The front desk's tutorial host: true when the topic was read or there is no overlay;
    // otherwise the overlay shows it and calls endFunc when it closes.
    virtual bool check_tutorial(const std::string& topic, std::function<void()> endFunc) = 0;
    // Shows a topic without the read test, when the front desk has an overlay.
    virtual void call_tutorial(const std::string& topic) = 0;
};
