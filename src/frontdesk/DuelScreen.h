#pragma once

class DuelCaller;
struct Services;

// What the phone dialog asks of the card duel it calls the seeker in to (`highlow_pop` in the
// dialog's layout). The duel answers through DuelCaller::battleEndFadeOut when its closing
// talk is tapped, with the call's after_win / after_win_standby or after_lose steps.
class DuelScreen {
  public:
    virtual ~DuelScreen() = default;
    // Once per front desk, with the call it reports to and the call's services.
    virtual void _init(DuelCaller& telPop, Services& services) = 0;
    // Opens the duel at the seeker's opening talk (behind the black curtain).
    virtual void _start(int seeker) = 0;
    // Clears the last duel and deals new cards (the curtain has lifted or was skipped).
    virtual void duel_start() = 0;
    // Closes the duel: hidden, off screen, ready to open again.
    virtual void _end() = 0;
};
