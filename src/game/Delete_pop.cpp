/*
 * Runs a confirmation dialog as a small sequence: _setData picks the entry, _start drops the card
 * in, and the buttons appear once it has landed. Yes plays the throw, whose end reaches thrown()
 * and then the discard callback; no just parks the dialog. Both animations are built once in _init
 * and replayed, so _start has to put the card back to its starting pose.
 */
#include "src/game/Delete_pop.h"

#include "src/game/GameState.h"
#include "src/game/OrderCard.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Delete_pop);

Delete_pop::Delete_pop(const engine::ClipContent& layout) : Popup(layout) {
    taishouMC = findAs<engine::Clip>("taishouMC");
    yes_btn = find("yes_btn");
    no_btn = find("no_btn");
    gotoAndStop(totalFrames());
    visible = false;
}

Delete_pop::~Delete_pop() {
    // The completion handlers of both groups capture this, so a group still running is stopped
    // before the members go.
    for (auto& t : {bounceIn_, throwAway_})
        if (t) t->pause();
}

void Delete_pop::_init(Services& s, GameState& game, const std::string& rewardTmp,
                       const std::string& stockTmp, std::function<void(int index)> discard) {
    attach(s);
    discard_ = std::move(discard);
    game_ = &game;
    rewardTmp_ = rewardTmp;
    stockTmp_ = stockTmp;
    if (auto holder = findAs<engine::Container>("taishouMC.gyoshuIcon"))
        holder->removeAllChildren();

    engine::TweenManager& tw = services().scheduler.tweens();
    if (taishouMC) {
        auto drop = tw.tween(taishouMC, 0.8, engine::ease::bounceOut);
        drop->fromTo(engine::Prop::Y, 511, 360);
        // The fade takes half the time of the drop, so the card is fully opaque from 0.4 s while
        // it bounces until 0.8 s.
        auto fade = tw.tween(taishouMC, 0.4);
        fade->fromTo(engine::Prop::Alpha, 0.1, 1);
        bounceIn_ = tw.parallel({drop, fade});
        auto fly = tw.tween(taishouMC, 1.0, engine::ease::cubicOut);
        fly->to(engine::Prop::X, 780).to(engine::Prop::Y, 150);
        auto spin = tw.tween(taishouMC, 1.0);
        spin->to(engine::Prop::Rotation, 1080);
        throwAway_ = tw.parallel({fly, spin});
        subscriptions().onComplete(bounceIn_, [this] {
            if (yes_btn) yes_btn->visible = true;
            if (no_btn) no_btn->visible = true;
        });
        subscriptions().onComplete(throwAway_, [this] { thrown(); });
    }
    // Yes sounds only while the question stands.
    onTap(
        yes_btn, [this] { yes(); }, nullptr);
    onTap(
        no_btn, [this] { no(); }, &MainSound::cancelSE);
}

void Delete_pop::_setData(int index) {
    targetDataNo = index;
    // An index outside the stock leaves the card as it was, though targetDataNo has already taken
    // it. With three orders, 0 to 2 are filled in.
    if (!taishouMC || !game_ || index < 0 || index >= static_cast<int>(game_->orderList.size()))
        return;
    const OrderEntry& e = game_->orderList[static_cast<size_t>(index)];
    order_card::fillStockCard(*taishouMC, "gyoshuIcon", services(), rewardTmp_, stockTmp_,
                              e.kigyouNo, e.openings);
}

void Delete_pop::_start() {
    open();
    startFlg = true;
    gotoAndPlay(1);
    services().sound.alertSE();
    if (taishouMC) {
        // A throw leaves the card at x 780 with rotation 1080, and bounceIn_ animates only y and
        // alpha. Without this reset the next question would open with the card off to the side.
        taishouMC->x = 320;
        taishouMC->y = 511;
        taishouMC->alpha = 0.1;
        taishouMC->rotation = 0;
    }
    if (bounceIn_) bounceIn_->play();
    if (yes_btn) yes_btn->visible = false;
    if (no_btn) no_btn->visible = false;
}

void Delete_pop::yes() {
    // Clearing startFlg makes a second tap during the one-second throw do nothing, so an entry is
    // discarded once per question.
    if (!startFlg) return;
    startFlg = false;
    services().sound.clickSE();
    services().sound.fallSE();
    throwing_ = true;
    // The throw keeps its own copy of the index, so a _setData call before it ends cannot change
    // which entry goes.
    throwTarget_ = targetDataNo;
    if (throwAway_) {
        throwAway_->play();
    } else {
        thrown();
    }
}

void Delete_pop::no() {
    startFlg = false;
    park();
}

void Delete_pop::thrown() {
    // The flag falls and the dialog parks before the callback, so code run by discard_ already
    // sees isThrowing() false.
    throwing_ = false;
    park();
    if (discard_) discard_(throwTarget_);
}
