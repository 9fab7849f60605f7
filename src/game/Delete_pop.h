#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "src/common/Popup.h"

class GameState;

// Asks whether to discard one order of the stock. Yes throws the card away and, when the
// throw ends, has the list discard the entry (discard, with its index); no hides the dialog.
class Delete_pop : public Popup {
  public:
    explicit Delete_pop(const engine::ClipContent& layout);
    ~Delete_pop() override;

    void _init(Services& services, GameState& game, const std::string& rewardTmp,
               const std::string& stockTmp, std::function<void(int index)> discard);
    // Fills the card from the stock entry at index (0-based).
    void _setData(int index);
    void _start();
    // A confirmed discard whose throw has not ended yet.
    bool isThrowing() const { return throwing_; }

    std::shared_ptr<engine::Clip> taishouMC;
    engine::DisplayPtr yes_btn, no_btn;
    int targetDataNo = 0;
    bool startFlg = false;

  private:
    void yes();
    void no();
    void thrown();

    std::function<void(int index)> discard_;
    GameState* game_ = nullptr;
    std::string rewardTmp_, stockTmp_;
    std::shared_ptr<engine::TweenGroup> bounceIn_, throwAway_;
    bool throwing_ = false;
    int throwTarget_ = 0;  // the index the running throw discards
};
