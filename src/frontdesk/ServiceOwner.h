#pragma once

#include <functional>
#include <memory>

class GameState;
struct Services;
class Customer;

// What the counter dialog asks of the front desk that places it. The front desk fills it in
// its _init; an empty boostLv reads as rank 0 and an empty service_end reports nowhere.
struct ServiceOwner {
    GameState* state = nullptr;
    Services* services = nullptr;
    // The day's boost rank 0..3, read at each opening.
    std::function<int()> boostLv;
    // The service is over: index is the stock position of the chosen entry, negative after a
    // refusal; response 0..2 is the seeker's reply (meaningless after a refusal).
    std::function<void(std::shared_ptr<Customer> tg, int index, int response)> service_end;
};
