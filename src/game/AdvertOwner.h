#pragma once

#include <functional>
#include <string>

class GameState;
struct Services;

// What the office's dialogs (advertising, the stock list, slush money) ask of the office that
// places them. The
// office fills it with its own methods when it wires them (_init); a call left empty does
// nothing, and an empty check_tutorial answers true (no overlay).
struct AdvertOwner {
    GameState* state = nullptr;
    Services* services = nullptr;
    // The office's payment: takes the money, rings and shows the bills.
    std::function<void(double price)> payMoney;
    // Shows the topic while it is unread; answers whether it had been read.
    std::function<bool(const std::string& frameString, std::function<void()> endFunc)>
        check_tutorial;
    std::function<void()> sendenClose;    // the advertising window has closed
    std::function<void()> childClose;     // the stock list or the slush window has closed
    std::function<void()> openStockList;  // the office's stock_pop->_start()

    bool askTutorial(const std::string& topic) const {
        return check_tutorial ? check_tutorial(topic, {}) : true;
    }
    void callPayMoney(double price) const {
        if (payMoney) payMoney(price);
    }
    void callSendenClose() const {
        if (sendenClose) sendenClose();
    }
    void callChildClose() const {
        if (childClose) childClose();
    }
    void callOpenStockList() const {
        if (openStockList) openStockList();
    }
};
