/*
 * Shows one received order as a card that slides in, fades its row in and then offers its buttons.
 * _init must run first, since it attaches the services and builds the tweens. _start stores the
 * order, fills the row and starts the slide, and the completion handlers lead on from there.
 * Either button starts the fade-out, whose end parks the card and tells the Senden_pop it was
 * given.
 */
#include "src/game/Ichiran_pop.h"

#include "engine/display/TextField.h"
#include "src/common/MyUtil.h"
#include "src/game/OrderCard.h"
#include "src/game/Senden_pop.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(Ichiran_pop);

Ichiran_pop::Ichiran_pop(const engine::ClipContent& layout) : Popup(layout) {
    _list1 = findAs<engine::Clip>("_list1");
    close_btn = find("close_btn");
    list_btn = find("list_btn");
    if (auto tmp = findAs<engine::TextField>("num_tmp")) {
        // The layout's text serves as the template for the openings; fillRow puts the number in
        // for "AA", and the field itself stays hidden.
        numTmp_ = tmp->htmlText();
        tmp->visible = false;
    }
    visible = false;
}

Ichiran_pop::~Ichiran_pop() {
    // The scheduler's tween manager made these tweens, so they are paused before the card they
    // move goes away. Each may be null if _init never ran or the layout has no _list1.
    for (auto& t : {slideIn_, rowIn_, rowOut_})
        if (t) t->pause();
}

void Ichiran_pop::_init(Senden_pop& senden, const AdvertOwner& office) {
    senden_ = &senden;
    office_ = office;
    attach(senden.services());
    if (close_btn) close_btn->y += services().edgeShift();

    engine::TweenManager& tw = services().scheduler.tweens();
    slideIn_ = tw.tween(self(), 0.2);
    // Only the end is given; _start passes 840, 0 to open() before playing it.
    slideIn_->to(engine::Prop::X, 0);
    if (_list1) {
        rowIn_ = tw.tween(_list1, 0.5);
        rowIn_->fromTo(engine::Prop::Alpha, 0, 1);
        rowOut_ = tw.tween(_list1, 0.5);
        rowOut_->fromTo(engine::Prop::Alpha, 1, 0);
    }
    subscriptions().onComplete(slideIn_, [this] {
        if (rowIn_) rowIn_->play();
    });
    auto buttonsUp = [this] {
        if (close_btn) close_btn->visible = true;
        if (list_btn) list_btn->visible = true;
        services().sound.addSE();
    };
    // rowIn_ and rowOut_ are made together, so this test covers both. Without a row there is
    // nothing to fade, and the buttons come up straight after the slide.
    if (rowIn_) {
        subscriptions().onComplete(rowIn_, buttonsUp);
        subscriptions().onComplete(rowOut_, [this] { cardClosed(); });
    } else {
        subscriptions().onComplete(slideIn_, buttonsUp);
    }
    onTap(close_btn, [this] { fadeOut(); });
    onTap(list_btn, [this] {
        fadeOut();
        // Runs as soon as the fade-out has begun, without waiting for cardClosed.
        office_.callOpenStockList();
    });
}

void Ichiran_pop::_start(int, const OrderEntry& order) {
    startFlg = true;
    dailyOrder = order;
    fillRow();
    visible = true;
    // A second order during the slide only replaces the row's contents; the running slide and its
    // completion serve it too.
    if (slideIn_ && slideIn_->isPlaying()) return;
    open({840, 0});
    if (_list1) _list1->alpha = 0;
    if (close_btn) close_btn->visible = false;
    if (list_btn) list_btn->visible = false;
    if (slideIn_) slideIn_->play();
}

void Ichiran_pop::fillRow() {
    if (!_list1 || !attached()) return;
    int company = dailyOrder.kigyouNo;
    // Company 0 means no order was drawn: the card still slides in, with its row hidden.
    _list1->visible = company > 0;
    if (company <= 0) return;
    GameState& game = *office_.state;
    const Tables& t = services().tables;
    const engine::Container& row = *_list1;

    order_card::setText(row, "houshu_txt",
                        MyUtil::converYenString(static_cast<double>(t.getHoushu(company))) + "円");

    // The NEW mark shows on the first order ever received from the company.
    bool fresh = game.markSeen(company);
    // markSeen has already run, so the company counts as seen even when the layout has no mark.
    if (auto mark = row.find("newMC")) mark->visible = fresh;

    order_card::setText(row, "name_txt", t.getKigyouName(company));
    order_card::setText(row, "naiyou_txt", t.getJobDetail(company));
    order_card::setHtml(
        row, "num_txt",
        order_card::fillTemplate(numTmp_, "AA", std::to_string(dailyOrder.openings)));
    // The list's entry replaces the value rather than adding to it: with two entries for a company
    // the last one stands, and with none the text is "0人".
    int total = 0;
    for (const OrderEntry& e : game.orderList)
        if (e.kigyouNo == company) total = e.openings;
    order_card::setText(row, "total_txt", std::to_string(total) + "人");
    order_card::setRank(row, "rank_txt", services(), company);
    order_card::setGenreIcon(row, "_gyoushu", services(), company);
}

void Ichiran_pop::fadeOut() {
    if (rowOut_) {
        rowOut_->play();
    } else {
        cardClosed();
    }
}

void Ichiran_pop::cardClosed() {
    // startFlg falls last, so isStart() still answers true while close_shousai runs.
    park();
    if (senden_) senden_->close_shousai();
    startFlg = false;
}
