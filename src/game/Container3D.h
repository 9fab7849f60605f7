#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Subscriptions.h"
#include "engine/anim/Tween.h"
#include "engine/display/Clip.h"
#include "engine/display/TextField.h"
#include "engine/platform/Value.h"
#include "src/game/KaisouMC.h"

class GameState;
struct Services;

// What the carousel asks of the shop that holds it.
struct CarouselOwner {
    GameState* state = nullptr;
    std::function<std::string()> joukenTmp;  // the requirement text with "AAAA" for the total
    std::function<void()> rank_synchro;      // the front room has changed
};

// The ring of six room cards in depth: the front card, its two neighbours half transparent
// and farther away, and three invisible cards at the back. A turn moves all six cards one
// slot round in 0.3 s; the nearest card is drawn last.
class Container3D : public engine::Clip, public RoomCardHost {
  public:
    static constexpr int CARDS = 6;
    static constexpr double TURN_SECONDS = 0.3;

    explicit Container3D(const engine::ClipContent& layout);

    // Sets the slots, makes room 1 the front card and starts the depth order.
    void _init(Services& services, CarouselOwner shop);
    // Turns towards the previous or the next room; animated 0 jumps to the end at once and
    // does not refresh. Refused while a turn plays.
    void _prev(int animated = 1);
    void _next(int animated = 1);
    void _reload();
    // Its shop is going: the depth order and the turn's completion let go.
    void _remove();
    bool isTweening() const;
    bool getTargetIsMeet() const;
    int selectNo() const;
    // Room 1 always; another once the record's list marks it above 0.
    bool isBought(int room) const override;
    std::string joukenText(int paidLv) const override;
    int paidLevel() const override { return nowPaidLv; }
    // Draws the cards by depth, the farthest first.
    void sortDepth();

    GameState& state() const override { return *shop_.state; }
    Services& services() const override { return *services_; }

    std::array<std::shared_ptr<KaisouMC>, CARDS> objArray;
    std::vector<std::shared_ptr<KaisouMC>> depth;
    std::shared_ptr<KaisouMC> targetObj;
    int nowPaidLv = 0;
    double paid = 0;
    engine::Value::ListPtr room_kaihou;
    std::shared_ptr<engine::TweenGroup> rotationL, rotationR;
    std::shared_ptr<engine::Container> _under;
    engine::TextFieldPtr cost_txt;

  private:
    // Every card k moves to what card k + step stands at now (round the ring).
    std::shared_ptr<engine::TweenGroup> turn(int step);
    void turnTo(std::shared_ptr<engine::TweenGroup>& slot, int step, int animated);
    void turnEnded();

    Services* services_ = nullptr;
    CarouselOwner shop_;
    engine::Subscriptions subs_;
};
