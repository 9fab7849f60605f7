/*
 * Shows the day's placements as rows that slide in and out on chains. _init builds both slides
 * once, setShousai fills the rows, and _start and close replay the slides. When the closing slide
 * completes, the popup is closed and the result screen is told through the hook given to attach.
 */
#include "src/frontdesk/Shousai_pop.h"

#include <string>

#include "src/frontdesk/ResultMC.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Shousai_pop);

Shousai_pop::Shousai_pop(const engine::ClipContent& layout) : Popup(layout) {
    // Layout names count from 1 and the arrays from 0, so _list1 is at index 0. Missing parts stay
    // null and are skipped later.
    for (int i = 0; i < ROWS; ++i) {
        _list[i] = findAs<ShousaiMC>("_list" + std::to_string(i + 1));
        chain[i] = find("chain" + std::to_string(i + 1));
    }
    close_btn = find("close_btn");
}

Shousai_pop::~Shousai_pop() {
    for (auto& t : {startTw, closeTw})
        if (t) t->pause();
}

std::shared_ptr<engine::TweenGroup> Shousai_pop::slide(double fromX, double toX) {
    engine::TweenManager& tw = services().scheduler.tweens();
    std::vector<engine::TweenPtr> parts;
    for (int i = 0; i < ROWS; ++i) {
        // The first row starts after 0.1 s and the fifth after 0.5 s, so the whole slide takes 0.8
        // s.
        double delay = ROW_DELAY * (i + 1);
        if (_list[i]) {
            auto row = tw.tween(_list[i], SLIDE_SECONDS);
            row->fromTo(engine::Prop::X, fromX, toX).delay(delay);
            parts.push_back(row);
        }
        if (chain[i]) {
            auto c = tw.tween(chain[i], SLIDE_SECONDS);
            // The chain makes the same move in both slides, left by half its width: one 200 wide
            // goes from 740 to 640.
            c->fromTo(engine::Prop::X, CHAIN_X, CHAIN_X - chain[i]->width() / 2).delay(delay);
            parts.push_back(c);
        }
    }
    return tw.parallel(std::move(parts));
}

void Shousai_pop::_init(ResultMC& owner) {
    owner_ = &owner;
    // Attaching comes before the slides are built, because slide() takes the tween manager from
    // services().
    attach(owner.services(), {{}, [this] {
                                  if (owner_) owner_->close_shousai();
                              }});
    if (close_btn) close_btn->y += services().edgeShift();
    startTw = slide(ROW_IN_X, ROW_X);
    closeTw = slide(ROW_X, ROW_OUT_X);
    subscriptions().onComplete(closeTw, [this] { closed(); });
    // The close button takes every release: no tap guard, no click sound.
    onRelease(close_btn, [this] { close(); });
}

void Shousai_pop::setShousai(std::vector<DayResultRow> rows) {
    shousaiData = std::move(rows);
    LEND_NUM = static_cast<int>(shousaiData.size());
    pageNo = 1;
    reload();
}

void Shousai_pop::reload() {
    if (!attached() || !owner_ || !owner_->frontScene || !owner_->frontScene->state) return;
    GameState& game = *owner_->frontScene->state;
    for (int i = 0; i < ROWS; ++i) {
        if (!_list[i]) continue;
        // On page 1 the index equals i. With three rows, indexes 3 and 4 are past the end, so
        // those rows and their chains are hidden.
        size_t k = static_cast<size_t>((pageNo - 1) * ROWS + i);
        bool has = k < shousaiData.size();
        _list[i]->visible = has;
        if (chain[i]) chain[i]->visible = has;
        if (!has) continue;
        const DayResultRow& r = shousaiData[k];
        _list[i]->_setData(services(), r.tableNo, r.kigyou, ResultMC::toInt32(r.chukai), r.judge,
                           game.getSeikouritsu(r.tableNo, r.kigyou));
    }
}

void Shousai_pop::_start() {
    open({100, 100});
    // A repeated call during the slide stops here, so moving rows are not thrown back to the right
    // edge.
    if (isOpening()) return;
    services().sound.chainSE(1);
    // Rows that have not begun to slide wait off the right edge, not where the last close
    // left them.
    for (int i = 0; i < ROWS; ++i) {
        if (_list[i]) _list[i]->x = ROW_IN_X;
        if (chain[i]) chain[i]->x = CHAIN_X;
    }
    startTw->play();
}

void Shousai_pop::close() {
    // A second press while closing is ignored and does not restart the slide or the sound.
    if (!closeTw || isClosing()) return;
    if (startTw) startTw->pause();  // a close while sliding in takes over from there
    services().sound.chainSE(1);
    // The closing slide moves the chains from CHAIN_X again, so they are put back there before
    // their delays run.
    for (auto& c : chain)
        if (c) c->x = CHAIN_X;
    closeTw->play();
}

void Shousai_pop::_remove() {
    for (auto& t : {startTw, closeTw})
        if (t) t->pause();
    subscriptions().reset();
    // The close hook and reload() both test this pointer and do nothing once it is null.
    owner_ = nullptr;
}
