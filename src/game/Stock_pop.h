#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/common/Popup.h"
#include "src/game/AdvertOwner.h"
#include "src/game/GameState.h"

class StockMC;
class Delete_pop;

// The job-order stock list: one row per order (up to six) in the stock's order, with a
// frame that grows with the rows, and a discard through the confirmation dialog.
class Stock_pop : public Popup {
  public:
    static constexpr int kRows = 6;

    explicit Stock_pop(const engine::ClipContent& layout);

    void _init(const AdvertOwner& office);
    void _start();
    void _reload();
    // A row's discard button: opens the dialog for the entry of row no (1 to 6).
    void call_DeleteDialog(int no);
    // The dialog's throw has ended: discard the entry at index (0-based) and refresh.
    void _dust(int index);

    std::shared_ptr<engine::Clip> _container;
    std::array<std::shared_ptr<StockMC>, kRows> rows{};
    engine::DisplayPtr close_btn;
    engine::DisplayPtr zeroMC;
    std::shared_ptr<Delete_pop> delete_pop;
    std::vector<OrderEntry> orderList;  // the stock as of the last refresh

  private:
    engine::DisplayPtr piece(const std::string& name) const;

    AdvertOwner office_;
    std::string rewardTmp_, stockTmp_;
};
