#pragma once

#include <functional>
#include <string>

#include "engine/anim/Subscriptions.h"
#include "engine/display/Clip.h"
#include "src/common/TapListener.h"
#include "src/services/Services.h"

// A dialog: a clip that opens on the screen, closes and waits off it. What every dialog shares
// lives here — where it waits, its opening and closing labels, its tap-guarded buttons and
// taking back every listener, frame handler and tween completion it took.
//
// Opening puts the dialog at its place (0, 0 unless told), shows it and plays the opening
// label. Closing plays the closing label; the layout calls windowClosed at the end of it and
// the dialog then waits off screen, hidden (without a closing label that happens at once).
// The layout may call windowOpened at the end of the opening. See "How to add a dialog" in
// docs/layouts.md.
class Popup : public engine::Clip {
  public:
    // Where a closed dialog waits: far right of the stage, hidden.
    static constexpr double PARK_X = 3000;

    // The labels of the dialog's own timeline; "" for none.
    struct Labels {
        std::string opening;
        std::string closing;
    };
    // What the dialog tells whoever opened it.
    struct Owner {
        std::function<void()> opened;  // the opening has ended (windowOpened)
        std::function<void()> closed;  // the dialog has closed and waits off screen
    };
    using Sound = ClickSound;

    explicit Popup(const engine::ClipContent& layout, Labels labels = {});

    // Keeps the services and the owner's callbacks; the subclass's _init calls it first.
    // A second call (a new game) takes back what the dialog had subscribed to.
    void attach(Services& services, Owner owner = {});
    bool attached() const { return services_ != nullptr; }
    // Its screen is going: takes back every subscription and forgets the owner, so nothing of
    // the dialog runs any more (the services stay, for a dialog that is attached again).
    void detach();
    Services& services() const { return *services_; }

    void open(engine::Point at = {0, 0});
    void close();
    bool isOpen() const { return open_; }
    // Off screen and hidden at once, without telling the owner.
    void park();

  protected:
    // A button that acts only on a tap: the sound plays, then the handler runs. Needs attach().
    void onTap(const engine::DisplayPtr& child, std::function<void()> handler,
               Sound sound = &MainSound::clickSE);
    // A release listener without the tap guard.
    void onRelease(const engine::DisplayPtr& child, std::function<void()> handler);
    // Everything else the dialog subscribes to (tween completions, frame handlers, timers).
    engine::Subscriptions& subscriptions() { return subs_; }
    // The closing has ended: parks and tells the owner.
    void closed();

  private:
    Labels labels_;
    Services* services_ = nullptr;
    Owner owner_;
    bool open_ = false;
    engine::Subscriptions subs_;
};
