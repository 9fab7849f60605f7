#pragma once

#include <string>

#include "engine/display/Clip.h"

struct Services;
class Stock_pop;

// One row of the stock list: the company's icon, name, rank, fee and openings, and a
// discard button (the list listens to it and asks for the confirmation).
class StockMC : public engine::Clip {
  public:
    explicit StockMC(const engine::ClipContent& layout);

    // myNo 1 to 6; the templates are the list's reward_tmp and stock_tmp as markup.
    void _init(Stock_pop& list, Services& services, int no, const std::string& rewardTmp,
               const std::string& stockTmp);
    void _setData(int company, int openings);

    int myNo = 0;
    std::string reward_tmp, stock_tmp;
    engine::DisplayPtr dust_btn;

  private:
    Stock_pop* list_ = nullptr;
    Services* services_ = nullptr;
};
