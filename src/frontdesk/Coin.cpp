#include "src/frontdesk/Coin.h"

#include "src/frontdesk/Vender.h"

Coin::Coin(const engine::ClipContent& layout, Vender& machine, bool big)
    : Clip(layout), machine_(machine), big_(big) {
    gotoAndStop(1);
    visible = false;
}

void Coin::_init() {
    subs_.listen(self(), engine::EventType::Move, [this](engine::InputEvent&) {
        if (visible) _touch();
    });
}

void Coin::_touch() {
    visible = false;
    if (big_)
        machine_.getBIG(*this);
    else
        machine_.getREG(*this);
}

void Coin::_remove() {
    subs_.reset();
    removeFromParent();
}
