#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/anim/Subscriptions.h"
#include "engine/anim/Tween.h"
#include "engine/display/Clip.h"
#include "engine/display/Geometry.h"
#include "src/frontdesk/Coin.h"
#include "src/frontdesk/DayPart.h"

class FrontScene;
class BoldTxt;
struct Services;

// The vending machine by the back wall (the front desk's venderMachine). Kicked, it shakes;
// the front desk counts the kicks and asks it for a coin now and then (FrontScene::_tapMachine).
// One drop in five is a big coin. Coins lie on the floor until a finger moves over them or the
// day ends; each one collected is worth the room's coin value to the day (FrontScene::getREG,
// getBIG) and shows its value rising above it.
//
// Its own timeline is the shake: frames 1 to 13, resting on 13.
class Vender : public engine::Clip, public DayPart {
  public:
    static constexpr int SLOTS = 10;  // coin objects of each kind, used in turn
    static constexpr int SHAKE_FRAMES = 13;
    static constexpr int BIG_CHANCE = 20;   // a big coin at a draw of 1..100 up to this
    static constexpr size_t MAX_LYING = 8;  // a regular drop collects the oldest above this
    static constexpr double SCATTER = 10;   // drop positions vary by up to this on each axis
    static constexpr double TEXT_RISE = 100;
    static constexpr double TEXT_SECONDS = 1.8;
    static constexpr engine::Point reg_start_p{-10.7, 86};
    static constexpr engine::Point big_start_p{-40, 107.2};

    explicit Vender(const engine::ClipContent& layout);

    // The day part: wired with the scene, torn down with it.
    void wired(FrontScene& scene) override { _init(scene); }
    void removed() override { _remove(); }

    void _init(FrontScene& scene);
    void shake();  // the kick's shake from frame 1
    // The machine's picture (what a kick hits).
    engine::DisplayPtr _body() const { return find("_body"); }
    void _start();  // drops one coin: big or regular
    void big_start();
    void regular_start();
    // From a collected coin: its value goes to the day, and it lies no more.
    void getREG(Coin& coin);
    void getBIG(Coin& coin);
    // The rising "+value円" at (x, y - 30) in the machine's space; a new one restarts it.
    void getValEffect(double value, double x, double y);
    // Every coin still lying is collected, oldest first (the day's end).
    void _endCheck();
    void _remove();

    FrontScene* frontScene = nullptr;
    Services* services = nullptr;
    std::array<std::shared_ptr<CoinREG>, SLOTS> regArray;
    std::array<std::shared_ptr<CoinBIG>, SLOTS> bigArray;
    int regItr = 0;
    int bigItr = 0;
    std::vector<std::shared_ptr<Coin>> startedArray;  // lying (or falling), oldest first
    std::shared_ptr<BoldTxt> txtMC;
    std::shared_ptr<engine::PropertyTween> txtTw;

  private:
    template <class CoinT>
    std::shared_ptr<CoinT> slot(std::array<std::shared_ptr<CoinT>, SLOTS>& coins, int index,
                                const char* symbol);
    // The coin leaves the lying list; false when it was not in it.
    bool takeFromFloor(const Coin& coin);
    // A coin object still lying when its turn comes again is collected first, so that no
    // coin counts twice.
    void collectIfLying(Coin& coin);
    void drop(Coin& coin, engine::Point at);

    engine::Subscriptions subs_;
};
