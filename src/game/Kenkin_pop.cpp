/*
 * Sells a reset of the risk for a price looked up from the repaid level. _start refreshes the
 * figures and plays one tween that opens the window; closing runs the same tween backwards, and
 * tweenEnded tells the two ends apart. A payment changes and saves the state at once, but the
 * window shows the new figures only when the KenkinMC holder reports the animation's end.
 */
#include "src/game/Kenkin_pop.h"

#include "engine/platform/Log.h"
#include "src/common/MyUtil.h"
#include "src/game/GameState.h"
#include "src/game/KenkinMC.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(Kenkin_pop);

Kenkin_pop::Kenkin_pop(const engine::ClipContent& layout) : Popup(layout) {
    _window = findAs<engine::Clip>("_window");
    ok_btn = find("_window.ok_btn");
    cancel_btn = find("_window.cancel_btn");
    hyokaIcon = findAs<engine::Clip>("_window.hyokaWindow.hyokaIcon");
    cost_txt = findAs<engine::TextField>("_window.hyokaWindow._in.cost_txt");
    _mc = findAs<KenkinMC>("_mc");
    if (!_window || !ok_btn || !cancel_btn || !hyokaIcon || !cost_txt || !_mc)
        engine::log::warning() << "Kenkin_pop: the layout lacks _window (ok_btn, cancel_btn, "
                                  "hyokaWindow.hyokaIcon, hyokaWindow._in.cost_txt) or _mc";
    // Kept before a tween moves the window, as this is where the opening must end.
    if (_window) windowAt_ = {_window->x, _window->y};
    if (hyokaIcon) hyokaIcon->gotoAndStop(1);
    if (_mc) {
        _mc->visible = false;
        _mc->x = PARK_X;
    }
    park();
}

void Kenkin_pop::_init(const AdvertOwner& office) {
    office_ = office;
    Services& s = *office.services;
    attach(s, {{}, [this] { office_.callChildClose(); }});
    // pay() chooses between the refusal and the click sound, so no sound is given here.
    onTap(
        ok_btn, [this] { pay(); }, nullptr);
    onTap(
        cancel_btn, [this] { closeTapped(); }, nullptr);
    if (_mc) _mc->_init(*this, s);
    if (_window) {
        openTw_ = s.scheduler.tweens().tween(_window, OPEN_SECONDS, engine::ease::cubicOut);
        openTw_->fromTo(engine::Prop::X, OPEN_FROM.x, windowAt_.x)
            .fromTo(engine::Prop::Y, OPEN_FROM.y, windowAt_.y)
            .fromTo(engine::Prop::ScaleX, 0.01, 1)
            .fromTo(engine::Prop::ScaleY, 0.01, 1)
            .fromTo(engine::Prop::Alpha, 0, 1);
        // Fires at the end of either direction, hence the test in tweenEnded.
        subscriptions().onComplete(openTw_, [this] { tweenEnded(); });
    }
}

void Kenkin_pop::_start() {
    if (!attached()) return;
    refresh();
    open();
    if (openTw_ && !openTw_->isPlaying()) openTw_->play();
}

void Kenkin_pop::refresh() {
    const GameState& game = *office_.state;
    const Tables& t = services().tables;
    paidLv = t.getPaidLv(game.paid());
    risk_point = game.risk_point();
    // The price depends on paidLv, which must be read first.
    cost = static_cast<double>(t.getKenkinVal(paidLv));
    money = game.money();
    // Dimming only changes the look; pay() does the refusing. At money equal to the cost the
    // button stays normal.
    if (ok_btn) ok_btn->colorTransform = money < cost ? dimmed : normal;
    if (hyokaIcon) hyokaIcon->gotoAndStop(game.getRiskLv());
    if (cost_txt) cost_txt->text = MyUtil::converYenString(cost) + "円";
}

void Kenkin_pop::pay() {
    GameState& game = *office_.state;
    // The money is read afresh, while cost is the figure of the last refresh, the one the window
    // shows.
    if (game.money() < cost) {
        services().sound.cancelSE();
        return;
    }
    services().sound.d_clickSE();
    // The animation starts before the state changes; its end calls animationEnd, which refreshes
    // the window.
    if (_mc) _mc->_start();
    office_.callPayMoney(cost);
    game.setRiskPoint(0);
    game._save();
    game.touch();  // the headers redraw even when nothing changed (a free payment at risk 0)
}

void Kenkin_pop::animationEnd() {
    refresh();
}

void Kenkin_pop::closeTapped() {
    // The window is already shrinking, so a further tap has neither sound nor effect.
    if (openTw_ && openTw_->isPlaying() && openTw_->isReversed()) return;
    services().sound.d_clickSE();
    if (!openTw_)
        closed();
    else if (openTw_->isPlaying())
        openTw_->reverse();  // still opening: it shrinks back from where it stands
    else
        openTw_->playBackward();
}

void Kenkin_pop::tweenEnded() {
    // The opening has finished, and only now is the tutorial asked for, with the window in place.
    if (!openTw_->isReversed()) {
        office_.askTutorial("kenkin");
        return;
    }
    closed();
}
