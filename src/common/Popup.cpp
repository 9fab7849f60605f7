/*
 * Moves a dialog between its parked and open states. attach comes before any listener is taken;
 * open plays the opening label, and close ends in closed(), called either directly or by the
 * layout's windowClosed.
 */
#include "src/common/Popup.h"

Popup::Popup(const engine::ClipContent& layout, Labels labels)
    : Clip(layout), labels_(std::move(labels)) {
    // Only a dialog with a timeline of its own answers these; a frame script below one
    // without keeps reaching the clips above it as before.
    if (!labels_.opening.empty()) {
        // owner_ is read when the layout calls, so an owner attached after construction is the one
        // that hears.
        method("windowOpened", [this] {
            if (owner_.opened) owner_.opened();
        });
    }
    if (!labels_.closing.empty()) method("windowClosed", [this] { closed(); });
}

void Popup::attach(Services& services, Owner owner) {
    subs_.reset();
    services_ = &services;
    owner_ = std::move(owner);
}

void Popup::detach() {
    subs_.reset();
    owner_ = {};
}

void Popup::open(engine::Point at) {
    x = at.x;
    y = at.y;
    visible = true;
    open_ = true;
    if (!labels_.opening.empty()) gotoAndPlay(labels_.opening);
}

// With a closing label the dialog stays visible and isOpen() stays true until windowClosed
// arrives.
void Popup::close() {
    if (labels_.closing.empty()) {
        closed();
        return;
    }
    gotoAndPlay(labels_.closing);
}

void Popup::park() {
    x = PARK_X;
    visible = false;
    open_ = false;
}

void Popup::closed() {
    // Parking comes first, so an owner that reopens the dialog from its callback is not undone.
    park();
    if (owner_.closed) owner_.closed();
}

void Popup::onTap(const engine::DisplayPtr& child, std::function<void()> handler, Sound sound) {
    subs_.listen(child, engine::EventType::Release,
                 tapListener(services().sound, std::move(handler), sound));
}

void Popup::onRelease(const engine::DisplayPtr& child, std::function<void()> handler) {
    subs_.listen(child, engine::EventType::Release,
                 [handler = std::move(handler)](engine::InputEvent&) { handler(); });
}
