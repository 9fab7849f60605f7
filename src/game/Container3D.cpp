/*
 * Runs a ring of room cards in which a turn moves each card to the place its neighbour holds, so
 * after _init the slots exist only as the cards' current x, y, z and alpha. _prev and _next share
 * turnTo, which builds the tweens, picks the new front card and either plays the turn or jumps to
 * its end. A played turn finishes in turnEnded, which sorts the cards and calls _reload for the
 * marks, the price and the shop. _init has to come first, as it supplies the services and the
 * state read by the rest.
 */
#include "src/game/Container3D.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "src/common/MyUtil.h"
#include "src/game/GameState.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(Container3D);

namespace {
// Depth and opacity of each card's slot: the front (card 2), its neighbours, the back.
constexpr double kSlotZ[Container3D::CARDS] = {100, 0, 100, 200, 200, 200};
constexpr double kSlotAlpha[Container3D::CARDS] = {0.5, 1, 0.5, 0, 0, 0};
}  // namespace

Container3D::Container3D(const engine::ClipContent& layout) : Clip(layout) {
    for (int k = 0; k < CARDS; ++k) objArray[k] = findAs<KaisouMC>("_mc" + std::to_string(k + 1));
    _under = findAs<engine::Container>("_under");
    cost_txt = findAs<engine::TextField>("_under.cost_txt");
    if (std::any_of(objArray.begin(), objArray.end(), [](const auto& c) { return !c; }))
        engine::log::warning() << "Container3D: the layout lacks one of _mc1 .. _mc6";
}

void Container3D::_init(Services& s, CarouselOwner shop) {
    services_ = &s;
    shop_ = std::move(shop);
    depth.clear();
    for (int k = 0; k < CARDS; ++k) {
        // On a first call a missing card ends the setup with targetObj still null, so turnTo
        // refuses to turn and selectNo answers 0.
        if (!objArray[k]) return;
        depth.push_back(objArray[k]);
        objArray[k]->_init(*this);
        objArray[k]->z = kSlotZ[k];
        objArray[k]->alpha = kSlotAlpha[k];
    }
    targetObj = objArray[1];
    for (int k = 0; k < CARDS; ++k) objArray[k]->loadNo(k + 1);
    subs_.reset();
    subs_.everyFrame(services().scheduler, [this] {
        if (isTweening()) sortDepth();
    });
    // Card 2 is the front card up to here. Step 1 moves card 1 from index 0 into slot 1, and
    // turnTo picks index (1 - 1 + 6) % 6 = 0 as the target, so room 1 starts in front.
    _prev(0);
    // The jump draws nothing in between, so the first drawing order is set here.
    sortDepth();
}

void Container3D::_remove() {
    subs_.reset();
}

bool Container3D::isTweening() const {
    return (rotationL && rotationL->isPlaying()) || (rotationR && rotationR->isPlaying());
}

int Container3D::selectNo() const {
    return targetObj ? targetObj->loadNo() : 0;
}

bool Container3D::getTargetIsMeet() const {
    return targetObj && targetObj->isMeet();
}

bool Container3D::isBought(int room) const {
    if (room == 1) return true;
    // room_kaihou is null until the first _reload, so until then only room 1 counts as bought. The
    // list is indexed by the room number itself, not by room - 1.
    if (!room_kaihou || room < 0 || static_cast<size_t>(room) >= room_kaihou->size()) return false;
    return (*room_kaihou)[static_cast<size_t>(room)].toInt() > 0;
}

std::string Container3D::joukenText(int paidLv) const {
    std::string text = shop_.joukenTmp ? shop_.joukenTmp() : "AAAA";
    std::string total =
        MyUtil::converYenString(static_cast<double>(services().tables.getTotalVal(paidLv)));
    if (size_t at = text.find("AAAA"); at != std::string::npos) text.replace(at, 4, total);
    return text;
}

std::shared_ptr<engine::TweenGroup> Container3D::turn(int step) {
    auto& tweens = services().scheduler.tweens();
    std::vector<engine::TweenPtr> moves;
    for (int k = 0; k < CARDS; ++k) {
        // Adding CARDS keeps the index from going negative: card 0 with step -1 goes to (0 - 1 +
        // 6) % 6 = 5.
        const KaisouMC& to = *objArray[(k + step + CARDS) % CARDS];
        auto t = tweens.tween(objArray[k], TURN_SECONDS, engine::ease::linear);
        t->to(engine::Prop::X, to.x)
            .to(engine::Prop::Y, to.y)
            .to(engine::Prop::Z, to.z)
            .to(engine::Prop::Alpha, to.alpha);
        moves.push_back(t);
    }
    return tweens.parallel(std::move(moves));
}

void Container3D::turnTo(std::shared_ptr<engine::TweenGroup>& slot, int step, int animated) {
    // turn() takes the cards' present positions as its goals, so a turn begun during another would
    // aim at points between the slots and the ring would lose its layout.
    if (isTweening() || !targetObj) return;
    slot = turn(step);
    // Card k takes card k + step's place, so the card before (step +1) or after (step −1)
    // the old front card comes to the front.
    auto at = std::find(objArray.begin(), objArray.end(), targetObj) - objArray.begin();
    targetObj = objArray[(at - step + CARDS) % CARDS];
    if (animated) {
        if (_under) _under->visible = false;
        subs_.onComplete(slot, [this] { turnEnded(); });
        slot->play();
    } else {
        slot->gotoEnd(false);
    }
}

void Container3D::_prev(int animated) {
    turnTo(rotationL, 1, animated);
}

void Container3D::_next(int animated) {
    turnTo(rotationR, -1, animated);
}

void Container3D::turnEnded() {
    sortDepth();
    if (_under) _under->visible = true;
    _reload();
}

void Container3D::sortDepth() {
    // The two neighbours share one z at rest, as do the three back cards. A stable sort keeps
    // their order, so equal cards do not swap places between frames.
    std::stable_sort(depth.begin(), depth.end(),
                     [](const auto& a, const auto& b) { return a->z > b->z; });
    for (const auto& card : depth) raiseToTop(card.get());
}

void Container3D::_reload() {
    if (!services_) return;
    GameState& s = state();
    // These copies are renewed before the cards reload, because isBought() and paidLevel() answer
    // the cards from them and not from the state.
    room_kaihou = s.room_kaihou;
    paid = s.paid();
    nowPaidLv = services().tables.getPaidLv(paid);
    for (const auto& card : objArray) card->_reload();
    int front = selectNo();
    if (cost_txt)
        cost_txt->text = isBought(front) ? "已购买"
                                         : MyUtil::converYenString(static_cast<double>(
                                               services().tables.getRoomCost(front))) +
                                               "円";
    for (const auto& card : objArray) {
        if (!card->selectMC) continue;
        // The room in use is tested first because it can be a bought one too: with stageLv 1, room
        // 1 passes both tests and must keep its mark. A room neither in use nor bought is left
        // alone here.
        if (card->loadNo() == s.stageLv) {
            card->selectMC->visible = true;
            card->selectMC->gotoAndStop(1);
        } else if (isBought(card->loadNo())) {
            card->selectMC->visible = false;
        }
    }
    if (shop_.rank_synchro) shop_.rank_synchro();
}
