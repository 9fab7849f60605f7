#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/display/Clip.h"
#include "src/common/Popup.h"
#include "src/game/AdvertOwner.h"

class RouletteResult;

// The boost roulette before a business day: a wheel of eight pieces the player swipes once.
// The piece that stops at the pointer gives the boost rank (1 to 3); the result panel shows it
// and its close draws the days until the next roulette and hands the rank to the office.
//
// Only _touchArea takes touches. A press there holds the wheel, moves turn it with the finger,
// and the release (or the finger leaving the area) reads the swipe: its length is the power,
// its direction the sense of the spin. One spin per opening.
class Roulette : public Popup {
  public:
    static constexpr int PIECES = 8;
    static constexpr int MIN_POWER = 50;    // a shorter swipe does not spin
    static constexpr int stageSoundNo = 8;  // the music while the wheel is up

    explicit Roulette(const engine::ClipContent& layout);

    void _init(const AdvertOwner& office);
    // Opens the wheel; the office has placed it at (0, 0) and shown it. finish gets the rank.
    void _start(std::function<void(int boostRank)> callback);
    // The intro clip has ended (its last frame).
    void startMcEnd();
    // The result panel has closed.
    void close_shousai();
    // The office is going: the drag listeners and the spin's completion let go.
    void _remove();

    // A signed power from the swipe; refused while spinning, below MIN_POWER, or after this
    // opening's spin. The factor drawn (80..120, tenths) is kept in lastFactor.
    void roll_start(double power);
    // Turns the wheel by angle degrees (positive clockwise) with an exponential ease-out over
    // |angle| / 360 seconds (whole degrees), then shows the result.
    void spin(double angle);

    // The sign of a swipe from press to release: -1 counter-clockwise, +1 clockwise.
    static int swipeSign(engine::Point from, engine::Point to);
    // The piece (1..8) nearest the pointer when the wheel stands at angle w, given each piece's
    // own rotation; on equal whole-degree distances the lower piece.
    static int winnerPiece(const std::array<double, PIECES>& pieceRotations, double w);
    // The finger's angle of a point, in degrees, measured at the wheel.
    double fingerAngle(engine::Point stagePoint) const;

    // The rank of each piece, 1-based (index 0 unused).
    static constexpr std::array<int, PIECES + 1> rouletteRank{0, 1, 2, 1, 2, 1, 2, 1, 3};

    bool downFlg = false;
    double downX = 0, downY = 0;
    double downRot = 0;
    bool rollFlg = false;
    int lastFactor = 0;
    int lastRank = 0;
    std::shared_ptr<engine::PropertyTween> rollTw;
    std::function<void(int)> finishFunc;
    std::shared_ptr<engine::Clip> swipeMC;

    std::shared_ptr<engine::Clip> _roulette, letsMC;
    engine::DisplayPtr Arrow, _touchArea;
    std::shared_ptr<RouletteResult> _result;
    std::array<std::shared_ptr<engine::Clip>, PIECES> pieces;

  private:
    void press(engine::InputEvent& e);
    void moved(engine::InputEvent& e);
    void letGo(engine::InputEvent& e);
    void spinEnded();

    AdvertOwner office_;
    engine::Subscriptions drag_;  // the four drag listeners and the spin's completion
};
