/*
 * Shows the officer's speech and then the confiscation window, and finally runs a stored callback.
 * _init connects the tap and the window, and _start rewinds both parts and plays the speech. A tap
 * on the finished speech opens the window through bosshu_start; bosshu_end closes everything
 * through _end.
 */
#include "src/frontdesk/Police_pop.h"

#include "engine/platform/Log.h"
#include "src/frontdesk/Bossyu_pop.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Police_pop);

namespace {
bool onLastFrame(const engine::Clip& c) {
    return c.currentFrame() == c.totalFrames();
}

// Off screen, hidden, standing still.
void reset(const std::shared_ptr<engine::Clip>& c) {
    if (!c) return;
    c->x = Popup::PARK_X;
    c->visible = false;
    c->stop();
}
}  // namespace

Police_pop::Police_pop(const engine::ClipContent& layout) : Popup(layout) {
    police_talk = findAs<engine::Clip>("police_talk");
    bosshu_pop = findAs<Bossyu_pop>("bosshu_pop");
    if (!police_talk || !bosshu_pop)
        engine::log::warning() << "Police_pop: the layout lacks police_talk or bosshu_pop";
    reset(police_talk);
    reset(bosshu_pop);
    gotoAndStop(1);
    park();
}

void Police_pop::_init(Services& services) {
    attach(services);
    if (bosshu_pop) bosshu_pop->_init(*this);
    subscriptions().listen(police_talk, engine::EventType::Release, [this](engine::InputEvent& e) {
        // Once said, and not again under the window.
        if (!onLastFrame(*police_talk) || (bosshu_pop && bosshu_pop->visible) || !e.tap) return;
        this->services().sound.clickSE();
        bosshu_start();
    });
}

void Police_pop::_start(double before, double after, std::function<void()> endFunc) {
    reset(police_talk);
    reset(bosshu_pop);
    _before = before;
    _after = after;
    // An empty function leaves the stored callback in place. _end clears it after use, so a later
    // _start has to supply it again.
    if (endFunc) finishFunction = std::move(endFunc);
    open();
    gotoAndPlay(1);
    if (police_talk) {
        police_talk->x = 0;
        police_talk->y = 0;
        police_talk->visible = true;
        police_talk->gotoAndPlay(1);
    }
}

void Police_pop::bosshu_start() {
    if (bosshu_pop) bosshu_pop->_start(_before, _after);
}

void Police_pop::bosshu_end() {
    _end();
}

void Police_pop::_end() {
    park();
    // The callback is moved into a local before it runs. It may then call _start with a new
    // callback, or _remove, without its own function being destroyed or the new one being wiped
    // afterwards.
    auto fn = std::move(finishFunction);
    finishFunction = nullptr;
    if (fn) fn();
}

void Police_pop::_remove() {
    if (bosshu_pop) bosshu_pop->_remove();
    detach();
    finishFunction = nullptr;
}
