/*
 * Shows the stock as rows and keeps them in step with the game state. _init wires the buttons and
 * the dialog, and _start refreshes the rows before it opens the popup. A discard goes from a row's
 * button to the dialog and comes back through _dust, which deletes the entry and reloads. Rows are
 * tied to entries by position alone, so a deletion needs a full reload.
 */
#include "src/game/Stock_pop.h"

#include <string>

#include "engine/display/TextField.h"
#include "src/game/Delete_pop.h"
#include "src/game/StockMC.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Stock_pop);

Stock_pop::Stock_pop(const engine::ClipContent& layout) : Popup(layout) {
    _container = findAs<engine::Clip>("_container");
    for (int i = 0; i < kRows; ++i)
        rows[static_cast<size_t>(i)] = findAs<StockMC>("_container._list" + std::to_string(i + 1));
    close_btn = find("close_btn");
    zeroMC = find("zeroMC");
    delete_pop = findAs<Delete_pop>("delete_pop");
    // The two template fields serve only as a source of markup: the text is copied out and the
    // field hidden. A missing field leaves its template empty.
    for (auto [name, out] : {std::pair{"reward_tmp", &rewardTmp_}, {"stock_tmp", &stockTmp_}}) {
        if (auto tmp = findAs<engine::TextField>(name)) {
            *out = tmp->htmlText();
            tmp->visible = false;
        }
    }
    visible = false;
}

void Stock_pop::_init(const AdvertOwner& office) {
    office_ = office;
    attach(*office.services, {{}, [this] { office_.callChildClose(); }});
    if (close_btn) close_btn->y += services().edgeShift();
    onTap(close_btn, [this] { close(); });
    for (int i = 0; i < kRows; ++i) {
        if (auto& row = rows[static_cast<size_t>(i)]) {
            row->_init(*this, services(), i + 1, rewardTmp_, stockTmp_);
            onTap(row->dust_btn, [this, i] { call_DeleteDialog(i + 1); });
        }
    }
    if (delete_pop)
        delete_pop->_init(services(), *office.state, rewardTmp_, stockTmp_,
                          [this](int index) { _dust(index); });
}

engine::DisplayPtr Stock_pop::piece(const std::string& name) const {
    return _container ? _container->find(name) : nullptr;
}

void Stock_pop::_start() {
    if (!attached()) return;
    _reload();
    open();
}

void Stock_pop::_reload() {
    if (!attached()) return;
    // This is a copy, so a change to the state's list reaches the rows only at the next reload.
    orderList = office_.state->orderList;
    for (const char* ex : {"expander_ex1", "expander_ex2"})
        if (auto p = piece(ex)) p->visible = false;
    if (zeroMC) zeroMC->visible = orderList.empty();
    // Row 1 has no frame of its own. With four orders, rows 1 to 4, expander2 to expander4 and
    // expander_ex1 show; expander_ex2 joins at the sixth. Orders past the sixth get no row.
    for (int i = 1; i <= kRows; ++i) {
        auto& row = rows[static_cast<size_t>(i - 1)];
        auto frame = i >= 2 ? piece("expander" + std::to_string(i)) : nullptr;
        bool held = i <= static_cast<int>(orderList.size());
        if (row) row->visible = held;
        if (frame) frame->visible = held;
        if (!held) continue;
        if (i >= 4)
            if (auto p = piece("expander_ex1")) p->visible = true;
        if (i == 6)
            if (auto p = piece("expander_ex2")) p->visible = true;
        const OrderEntry& e = orderList[static_cast<size_t>(i - 1)];
        if (row) row->_setData(e.kigyouNo, e.openings);
    }
}

void Stock_pop::call_DeleteDialog(int no) {
    // Until a confirmed throw has discarded its entry, the rows' numbers are about to shift.
    if (!delete_pop || delete_pop->isThrowing()) return;
    // Rows count from 1 and the stock from 0, so row 3 asks about index 2.
    delete_pop->_setData(no - 1);
    delete_pop->_start();
}

void Stock_pop::_dust(int index) {
    services().sound.trushSE();
    // The deletion comes before the reload, which would otherwise copy the discarded entry again.
    office_.state->_deleteStock(index);
    _reload();
}
