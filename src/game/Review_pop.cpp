/*
 * Runs the review prompt as a timeline that plays forwards to open and is stepped backwards to
 * close. Either answer ends in startClose, which has closeStep called every frame until frame 1 is
 * reached; the popup then parks and calls the function given to _start. A non-zero closeHandler_
 * marks a running close and makes both buttons ignore taps.
 */
#include "src/game/Review_pop.h"

#include "engine/platform/KeyValueStore.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Review_pop);

Review_pop::Review_pop(const engine::ClipContent& layout) : Popup(layout) {
    _window = findAs<engine::Clip>("_window");
    review_btn = find("_window.review_btn");
    deny_btn = find("_window.deny_btn");
    gotoAndStop(1);
    park();
}

void Review_pop::_init(Services& services, std::function<void()> review) {
    attach(services);
    review_ = std::move(review);
    // Each handler plays its own sound, so that a release during the close stays silent.
    onTap(
        review_btn, [this] { pushReview(); }, nullptr);
    onTap(
        deny_btn, [this] { pushDeny(); }, nullptr);
}

void Review_pop::_start(std::function<void()> finFunc) {
    open();
    gotoAndPlay(1);
    finishFunction = std::move(finFunc);
}

void Review_pop::_remove() {
    detach();
    closeHandler_ = 0;
}

void Review_pop::pushReview() {
    if (isClosing()) return;
    services().sound.clickSE();
    if (review_) review_();
    startClose();
}

void Review_pop::pushDeny() {
    if (isClosing()) return;
    services().sound.cancelSE();
    if (engine::KeyValueRecord* so = services().so) {
        so->set("reviewFlg", -1);
        so->flush();
    }
    startClose();
}

void Review_pop::startClose() {
    stop();
    closeHandler_ = subscriptions().everyFrame(services().scheduler, [this] { closeStep(); });
}

// One call steps back at most one frame. From frame 3, the first call shows 2 and returns; the
// second shows 1 and goes on to finish in that same call.
void Review_pop::closeStep() {
    if (currentFrame() > 1) gotoAndStop(currentFrame() - 1);
    if (currentFrame() > 1) return;
    subscriptions().stopFrame(closeHandler_);
    closeHandler_ = 0;
    stop();
    park();
    // Moved out and emptied before the call, so fin may reopen the prompt with a new function that
    // is not wiped afterwards.
    std::function<void()> fin = std::move(finishFunction);
    finishFunction = {};
    if (fin) fin();
}
