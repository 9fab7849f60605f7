#pragma once

#include "engine/anim/Subscriptions.h"
#include "engine/display/Clip.h"

class Vender;

// A coin the vending machine drops: its clip plays the fall from the slot to the floor and
// rests on its last frame. A finger moving over it while it shows collects it, also while it
// still falls. The machine makes ten of each kind and reuses them in turn.
class Coin : public engine::Clip {
  public:
    Coin(const engine::ClipContent& layout, Vender& machine, bool big);

    // Starts listening for a finger moving over it (once it is held by a shared pointer).
    void _init();
    // Collected: it hides and reports itself to the machine.
    void _touch();
    // No more listening; taken off the machine.
    void _remove();
    bool isBig() const { return big_; }
    // The top centre of the coin's picture in the machine's space, wherever the fall has it:
    // the clip's own origin lies far above it, at the slot.
    engine::Point pictureTop() const;

  private:
    Vender& machine_;
    bool big_;
    engine::Subscriptions subs_;
};

// A regular coin; its fall ends on frame 23.
class CoinREG : public Coin {
  public:
    CoinREG(const engine::ClipContent& layout, Vender& machine) : Coin(layout, machine, false) {}
};

// A big coin, worth five regular ones; its fall ends on frame 26.
class CoinBIG : public Coin {
  public:
    CoinBIG(const engine::ClipContent& layout, Vender& machine) : Coin(layout, machine, true) {}
};
