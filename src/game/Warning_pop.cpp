/*
 * Asks a yes-or-no question and runs the action stored for the answer. _init wires the buttons to
 * answer(), and each _start replaces both actions, so one left out clears the earlier one.
 */
#include "src/game/Warning_pop.h"

#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Warning_pop);

Warning_pop::Warning_pop(const engine::ClipContent& layout) : Popup(layout) {
    yes_btn = find("yes_btn");
    no_btn = find("no_btn");
    shut();
}

void Warning_pop::_init(Services& services) {
    attach(services);
    onTap(yes_btn, [this] { answer(yesFunction); });
    onTap(
        no_btn, [this] { answer(noFunction); }, &MainSound::cancelSE);
}

void Warning_pop::_start(std::function<void()> yesFunc, std::function<void()> noFunc) {
    open();
    yesFunction = std::move(yesFunc);
    noFunction = std::move(noFunc);
    if (yes_btn) yes_btn->visible = false;
    if (no_btn) no_btn->visible = false;
    gotoAndPlay(1);
    services().sound.alertSE();
}

void Warning_pop::answer(const std::function<void()>& action) {
    // The action may start a day that discards the office, and this dialog with it.
    std::function<void()> run = action;
    // Shut first: an action that opens this dialog again is not undone, and no member is touched
    // after run().
    shut();
    if (run) run();
}

void Warning_pop::shut() {
    stop();
    park();
}
