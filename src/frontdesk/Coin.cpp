/*
 * Keeps a coin hidden until it is shown, collects it when a finger moves over it and hands it to
 * the machine according to its kind.
 */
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
    // Hidden before the report, so further movement over it is ignored until it is shown again.
    visible = false;
    if (big_)
        machine_.getBIG(*this);
    else
        machine_.getREG(*this);
}

engine::Point Coin::pictureTop() const {
    auto img = getChildByName("_img");
    if (!img || !parent()) return {x, y};
    const engine::Rect b = img->getBounds(parent());
    return {b.x + b.w / 2, b.y};
}

void Coin::_remove() {
    subs_.reset();
    removeFromParent();
}
