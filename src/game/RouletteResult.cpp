/*
 * Shows the won rank as stars with its multiplier, then fades out and reports back. _start resets
 * the panel and plays it, resultEnd unlocks the close button, closeTapped starts the fade, and
 * fadedOut parks the panel and calls closed_. Both tweens are built in _init and replayed by each
 * opening, so _init must come before _start. tapOkFlg is true only between the panel's last frame
 * and the first accepted tap.
 */
#include "src/game/RouletteResult.h"

#include "engine/platform/Log.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(RouletteResult);

RouletteResult::RouletteResult(const engine::ClipContent& layout) : Popup(layout) {
    _bg = find("_bg");
    scoreMC = findAs<engine::Clip>("scoreMC");
    close_btn = find("scoreMC.close_btn");
    result_txt = findAs<engine::TextField>("scoreMC._in.result_txt");
    setsumei_txt = findAs<engine::TextField>("scoreMC._in.setsumei_txt");
    _billEffect = findAs<engine::Clip>("_billEffect");
    _blizzard = findAs<engine::Clip>("_blizzard");
    // The hidden field serves only as a carrier for the description template, whose "AAA" is
    // filled in at each opening.
    if (auto tmp = findAs<engine::TextField>("setsumei_tmp")) {
        setsumeiTmp_ = tmp->text;
        tmp->visible = false;
    }
    if (!scoreMC || !close_btn || !result_txt || !setsumei_txt)
        engine::log::warning() << "RouletteResult: the layout lacks scoreMC or its texts";
    // The panel and the bills wait still; the confetti is nobody's to drive and loops.
    for (const auto& held : {scoreMC, _billEffect})
        if (held) held->gotoAndStop(1);
    if (close_btn) close_btn->visible = false;
    if (_billEffect) _billEffect->setTouchable(false);
    if (_blizzard) _blizzard->setTouchable(false);
    method("chainSE", [this] { chainSE(); });
    method("resultEnd", [this] { resultEnd(); });
    park();
}

void RouletteResult::_init(Services& services, std::function<void()> closed) {
    attach(services);
    closed_ = std::move(closed);
    auto& tweens = services.scheduler.tweens();
    if (_bg) {
        bgTween = tweens.tween(_bg, 0.3, engine::ease::linear);
        bgTween->fromTo(engine::Prop::Alpha, 0, 0.5);
    }
    // The visibility is a number in the tween, so the panel stays shown until the very end.
    closeTween = tweens.tween(self(), 0.4, engine::ease::linear);
    closeTween->to(engine::Prop::Alpha, 0).to(engine::Prop::Visible, 0);
    subscriptions().onComplete(closeTween, [this] { fadedOut(); });
    onTap(
        close_btn, [this] { closeTapped(); }, nullptr);
}

void RouletteResult::_start(int boostRank) {
    rank = boostRank;
    tapOkFlg = false;
    open();
    // The previous fade left the alpha at 0, and without this a reopened panel would stay
    // invisible.
    alpha = 1;
    if (close_btn) close_btn->visible = false;
    if (scoreMC) scoreMC->gotoAndPlay(1);
    if (_billEffect) _billEffect->gotoAndPlay(1);
    services().sound.winSE();
    std::string stars;
    for (int i = 0; i < boostRank; ++i) stars += "★";
    if (result_txt) result_txt->text = stars;
    if (setsumei_txt) {
        std::string text = setsumeiTmp_;
        std::string times = std::to_string(Tables::getBoostBairitsu(boostRank));
        // Only the first "AAA" is replaced, and in a copy, so the template stays ready for the
        // next opening. A template without it is shown unchanged.
        if (size_t at = text.find("AAA"); at != std::string::npos) text.replace(at, 3, times);
        setsumei_txt->text = text;
    }
    // Clears the 0.5 left by an earlier opening before the tween fades the backdrop in again.
    if (_bg) _bg->alpha = 0;
    if (bgTween) bgTween->play();
}

void RouletteResult::chainSE() {
    services().sound.chainSE(2);
}

void RouletteResult::resultEnd() {
    if (scoreMC) scoreMC->stop();
    tapOkFlg = true;
    if (close_btn) close_btn->visible = true;
}

void RouletteResult::closeTapped() {
    if (!tapOkFlg) return;
    services().sound.clickSE();
    // Cleared at once, so a second tap during the 0.4 second fade neither clicks nor restarts the
    // tween.
    tapOkFlg = false;
    closeTween->play();
}

void RouletteResult::fadedOut() {
    x = PARK_X;
    if (_billEffect) _billEffect->stop();
    services().sound.seStop();
    park();
    // Called last, with the panel already parked, because the roulette answers by handing over the
    // rank and parking itself.
    if (closed_) closed_();
}
