/*
 * Builds a closure that owns its copy of the handler but only refers to the sounds.
 */
#include "src/common/TapListener.h"

engine::InputListener tapListener(MainSound& sounds, std::function<void()> handler,
                                  ClickSound click) {
    return [&sounds, handler = std::move(handler), click](engine::InputEvent& e) {
        if (!e.tap) return;
        if (click) std::invoke(click, sounds);
        handler();
    };
}
