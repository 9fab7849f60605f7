/*
 * Runs two timelines in turn, the effect's and then this clip's own, which brings up the window
 * with both sums. _init has to come before _start, or there is neither sound nor a tap to close
 * it.
 */
#include "src/frontdesk/Bossyu_pop.h"

#include "engine/platform/Log.h"
#include "src/common/MyUtil.h"
#include "src/common/Popup.h"
#include "src/frontdesk/Police_pop.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Bossyu_pop);

Bossyu_pop::Bossyu_pop(const engine::ClipContent& layout) : Clip(layout) {
    _window = findAs<engine::Clip>("_window");
    _effect = findAs<engine::Clip>("_effect");
    before_txt = findAs<engine::TextField>("_window.before_txt");
    after_txt = findAs<engine::TextField>("_window.after_txt");
    if (!_window || !_effect || !before_txt || !after_txt)
        engine::log::warning() << "Bossyu_pop: the layout lacks _window (before_txt, after_txt) "
                                  "or _effect";
    gotoAndStop(1);
    if (_effect) _effect->gotoAndStop(1);
    method("waku_start", [this] { waku_start(); });
}

void Bossyu_pop::_init(Police_pop& owner) {
    owner_ = &owner;
    // Drops an earlier listener, so a second _init does not answer one tap twice.
    subs_.reset();
    subs_.listen(_window, engine::EventType::Release, [this](engine::InputEvent& e) {
        // Taps are ignored until this clip's timeline has reached its last frame.
        if (currentFrame() != totalFrames() || !e.tap || !owner_) return;
        owner_->services().sound.clickSE();
        _end();
    });
}

void Bossyu_pop::_start(double beforeMoney, double afterMoney) {
    before = beforeMoney;
    after = afterMoney;
    if (after_txt) after_txt->text = MyUtil::converYenString(after) + "円";
    if (before_txt) before_txt->text = MyUtil::converYenString(before) + "円";
    // _end parks the clip at PARK_X, so it is brought back here.
    x = 0;
    y = 0;
    visible = true;
    // The window stays hidden until waku_start, so the sums do not show during the effect.
    if (_window) _window->visible = false;
    if (_effect) {
        _effect->visible = true;
        _effect->gotoAndPlay(1);
    }
    if (owner_) owner_->services().sound.bossyuSE();
}

void Bossyu_pop::waku_start() {
    if (_window) _window->visible = true;
    gotoAndPlay(1);
}

void Bossyu_pop::_end() {
    visible = false;
    x = Popup::PARK_X;
    if (owner_) owner_->bosshu_end();
}

void Bossyu_pop::_remove() {
    subs_.reset();
    owner_ = nullptr;
}
