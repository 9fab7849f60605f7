/*
 * Fills one row of the stock list through the shared order-card helper. _init has to run before
 * _setData, because it stores the services and the two markup templates that each fill reads.
 */
#include "src/game/StockMC.h"

#include "src/game/OrderCard.h"
#include "src/game/Stock_pop.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(StockMC);

StockMC::StockMC(const engine::ClipContent& layout) : Clip(layout) {
    dust_btn = find("dust_btn");
}

void StockMC::_init(Stock_pop& list, Services& services, int no, const std::string& rewardTmp,
                    const std::string& stockTmp) {
    list_ = &list;
    services_ = &services;
    myNo = no;
    reward_tmp = rewardTmp;
    stock_tmp = stockTmp;
    if (auto holder = findAs<engine::Container>("gyoshuIcon")) holder->removeAllChildren();
}

void StockMC::_setData(int company, int openings) {
    // Until _init has supplied the services, the call changes nothing.
    if (!services_) return;
    order_card::fillStockCard(*this, "gyoshuIcon", *services_, reward_tmp, stock_tmp, company,
                              openings);
}
