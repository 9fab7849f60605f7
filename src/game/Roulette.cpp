/*
 * Turns a swipe into a spin of the wheel, and the piece that ends nearest the pointer into a boost
 * rank. Control passes from press, moved and letGo to roll_start and spin, and the tween's
 * completion reaches spinEnded, which opens the result panel. Closing that panel comes back
 * through close_shousai to the callback given to _start. downFlg marks a held wheel and rollFlg a
 * spin already used. _init has to run before _start, because it attaches the services and the drag
 * listeners.
 */
#include "src/game/Roulette.h"

#include <cmath>
#include <numbers>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Log.h"
#include "src/common/MyUtil.h"
#include "src/game/GameState.h"
#include "src/game/RouletteResult.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Roulette);

namespace {
// The swipe hint's place above the wheel.
constexpr engine::Point kHintAt{310, 600};
}  // namespace

Roulette::Roulette(const engine::ClipContent& layout) : Popup(layout) {
    _roulette = findAs<engine::Clip>("_roulette");
    Arrow = find("Arrow");
    _touchArea = find("_touchArea");
    letsMC = findAs<engine::Clip>("letsMC");
    _result = findAs<RouletteResult>("_result");
    for (int i = 0; i < PIECES; ++i)
        if (_roulette)
            pieces[i] = _roulette->findAs<engine::Clip>("piece_" + std::to_string(i + 1));
    if (!_roulette || !_touchArea || !letsMC || !_result)
        engine::log::warning() << "Roulette: the layout lacks _roulette, _touchArea, letsMC or "
                                  "_result";
    // Touches are read on the drag area alone.
    for (const engine::DisplayPtr& still : {engine::DisplayPtr(_roulette), Arrow})
        if (still) still->setTouchable(false);
    if (letsMC) {
        letsMC->gotoAndStop(1);
        letsMC->visible = false;
        letsMC->setTouchable(false);
    }
    method("startMcEnd", [this] { startMcEnd(); });
    park();
}

void Roulette::_init(const AdvertOwner& office) {
    office_ = office;
    attach(*office.services);
    if (_result) _result->_init(services(), [this] { close_shousai(); });
    drag_.listen(_touchArea, engine::EventType::Press, [this](engine::InputEvent& e) { press(e); });
    drag_.listen(_touchArea, engine::EventType::Move, [this](engine::InputEvent& e) { moved(e); });
    drag_.listen(_touchArea, engine::EventType::Release,
                 [this](engine::InputEvent& e) { letGo(e); });
    drag_.listen(_touchArea, engine::EventType::Out, [this](engine::InputEvent& e) { letGo(e); });
}

void Roulette::_start(std::function<void(int)> callback) {
    rollFlg = false;
    downFlg = false;
    services().sound.setMainSound(stageSoundNo);
    // The rank doubles as the frame number of the piece's background, so pieces 1 to 8 show frames
    // 1, 2, 1, 2, 1, 2, 1 and 3.
    for (int i = 0; i < PIECES; ++i)
        if (pieces[i])
            if (auto bg = pieces[i]->findAs<engine::Clip>("_bg"))
                bg->gotoAndStop(rouletteRank[i + 1]);
    if (letsMC) {
        letsMC->visible = true;
        letsMC->gotoAndPlay(1);
    }
    finishFunc = std::move(callback);
}

void Roulette::startMcEnd() {
    // The hint appears only while the stored flag reads 0, and roll_start sets that flag on the
    // first accepted spin. The clip is created once and then reused, so later openings only raise
    // and replay it.
    if (services().so && services().so->get("tutorialRouletteFlg").toInt() == 0) {
        if (!swipeMC) {
            swipeMC = std::dynamic_pointer_cast<engine::Clip>(
                services().library.tryCreate("RouletteSwipe"));
            if (swipeMC) {
                swipeMC->x = kHintAt.x;
                swipeMC->y = kHintAt.y;
                swipeMC->setTouchable(false);
                addChild(swipeMC);
            }
        }
        if (swipeMC) {
            raiseToTop(swipeMC.get());
            swipeMC->visible = true;
            swipeMC->play();
        }
    }
    office_.askTutorial("roulette");
}

// Measures the direction from the finger to the wheel's position: a finger level with it on the
// left reads 0. Only the difference between two readings is used, so the choice of zero does not
// matter.
double Roulette::fingerAngle(engine::Point stagePoint) const {
    engine::Point p = globalToLocal(stagePoint);
    double wx = _roulette ? _roulette->x : 0, wy = _roulette ? _roulette->y : 0;
    return std::atan2(wy - p.y, wx - p.x) * 180.0 / std::numbers::pi;
}

void Roulette::press(engine::InputEvent& e) {
    downFlg = true;
    engine::Point p = globalToLocal(e.stagePoint);
    downX = p.x;
    downY = p.y;
    downRot = fingerAngle(e.stagePoint);
}

void Roulette::moved(engine::InputEvent& e) {
    if (!downFlg || !_roulette) return;
    if (rollTw && rollTw->isPlaying()) return;  // the spin alone turns the wheel now
    double angle = fingerAngle(e.stagePoint);
    double turn = angle - downRot;
    // Turns of less than one whole degree are held back, and downRot stays put so that they add
    // up. With two moves of 0.6 degrees, the first is skipped and the second turns the wheel by
    // 1.2. Crossing the seam from 179 to -179 gives -358, which leaves the wheel looking just as
    // +2 would.
    if (std::trunc(turn) == 0) return;
    _roulette->rotation += turn;
    downRot = angle;
}

// Release and Out both arrive here. The first one clears downFlg, so the other does nothing for
// the same swipe.
void Roulette::letGo(engine::InputEvent& e) {
    if (!downFlg) return;
    downFlg = false;
    engine::Point from{downX, downY};
    engine::Point to = globalToLocal(e.stagePoint);
    // The length is taken from the two end points alone, not the path between them. From (100,
    // 100) to (400, 500) it is 500; 300 across is less than 400 down and the drift is to the
    // right, so the signed power is +500.
    double power = std::hypot(to.x - from.x, to.y - from.y);
    roll_start(power * swipeSign(from, to));
}

// Equal whole distances count as up or down, and there a swipe without any sideways drift gives
// -1.
int Roulette::swipeSign(engine::Point from, engine::Point to) {
    double dx = std::trunc(std::fabs(to.x - from.x));
    double dy = std::trunc(std::fabs(to.y - from.y));
    bool rightwards = to.x > from.x;
    // Mostly sideways: a swipe to the right turns the wheel counter-clockwise. Mostly up or
    // down: any drift to the right turns it clockwise.
    if (dx > dy) return rightwards ? -1 : 1;
    return rightwards ? 1 : -1;
}

void Roulette::roll_start(double power) {
    if (rollTw && rollTw->isPlaying()) return;
    // The fraction is cut before comparing, so 49.9 is refused and 50 spins. A refused swipe
    // leaves rollFlg alone, and the player may try again.
    if (std::trunc(std::fabs(power)) < MIN_POWER || rollFlg) return;
    rollFlg = true;
    services().sound.rouletteSE();
    if (engine::KeyValueRecord* so = services().so;
        so && so->get("tutorialRouletteFlg").toInt() == 0) {
        so->set("tutorialRouletteFlg", engine::Value(1));
        so->flush();
    }
    if (swipeMC) {
        swipeMC->visible = false;
        swipeMC->stop();
    }
    // A power of 500 with a factor of 100 gives 5000 degrees, which spin plays over about 13.9
    // seconds. The weakest accepted case, 50 with a factor of 80, gives 400 degrees, still more
    // than a full turn.
    lastFactor = MyUtil::xGetRandom(services().random, 80, 120);
    spin(power * lastFactor / 10.0);
}

void Roulette::spin(double angle) {
    if (!_roulette) return;
    double seconds = std::trunc(std::fabs(angle)) / 360.0;
    rollTw = services().scheduler.tweens().tween(_roulette, seconds, engine::ease::expoOut);
    rollTw->by(engine::Prop::Rotation, angle);
    drag_.onComplete(rollTw, [this] { spinEnded(); });
    rollTw->play();
}

void Roulette::spinEnded() {
    services().sound.seStop();
    std::array<double, PIECES> own{};
    // A missing piece is taken to sit at its even eighth of the wheel, for example 90 degrees for
    // piece 3.
    for (int i = 0; i < PIECES; ++i) own[i] = pieces[i] ? pieces[i]->rotation : 45.0 * i;
    int piece = winnerPiece(own, _roulette ? _roulette->rotation : 0);
    lastRank = rouletteRank[piece];
    if (_result) _result->_start(lastRank);
}

// The pointer stands at angle 0. With pieces 45 degrees apart and the wheel at 5000, the wheel
// reduces to 320: piece 1 is 40 degrees away, piece 2 is 5 and piece 3 is 50, so piece 2 wins.
int Roulette::winnerPiece(const std::array<double, PIECES>& pieceRotations, double w) {
    double wheel = std::fmod(w, 360.0);
    int best = 1;
    int bestDistance = 0;
    for (int i = 0; i < PIECES; ++i) {
        // fmod keeps the sign, so the sum lies between -360 and 360 and a single correction brings
        // it into -180 to 180.
        double a = std::fmod(pieceRotations[i] + wheel, 360.0);
        if (a > 180) a -= 360;
        if (a < -180) a += 360;
        int distance = static_cast<int>(std::trunc(std::fabs(a)));
        // Only a strictly nearer piece takes over, so a tie stays with the lower number.
        if (i == 0 || distance < bestDistance) {
            best = i + 1;
            bestDistance = distance;
        }
    }
    return best;
}

void Roulette::close_shousai() {
    // Drawn before the callback runs, so the office already finds the new span in the state.
    if (office_.state) office_.state->rouletteSpan = MyUtil::xGetRandom(services().random, 2, 6);
    // The office's toFront fades for half a second before it drops the office, so the
    // roulette is still there to hide itself after the call.
    if (finishFunc) finishFunc(_result ? _result->rank : lastRank);
    park();
}

void Roulette::_remove() {
    // Let go first, so that stopping the tween below cannot lead into spinEnded.
    drag_.reset();
    if (rollTw && rollTw->isPlaying()) rollTw->stop();
}
