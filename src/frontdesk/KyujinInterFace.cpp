/*
 * Lays the service's order list over three fixed card slots, one page at a time, and animates the
 * tapped card. _init must come before _start, since it stores the service and the cards' resting
 * places. Opening, or changing to another page, goes through reload, which points orderList at the
 * service's list, resets the cards and fills the slots in use. Taps arrive at tapCard, which zooms
 * or shrinks; both work on the one tween in kakudaiTw, and while it plays further card taps are
 * ignored. _selectNo, 0 for none, tells tapIntroduce which slot to pass to the service.
 */
#include "src/frontdesk/KyujinInterFace.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "src/common/MyUtil.h"
#include "src/frontdesk/KyujinMC.h"
#include "src/frontdesk/Service_pop.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(KyujinInterFace);

namespace {

// Colours carry alpha in the top byte; the fee turns to the first one whenever the boost rank is
// not 0.
constexpr uint32_t kBoostedColor = 0xFF00FF00;
constexpr uint32_t kPlainColor = 0xFFFFCC00;

void setText(const std::shared_ptr<engine::Clip>& holder, const std::string& path,
             const std::string& text) {
    if (!holder) return;
    if (auto f = holder->findAs<engine::TextField>(path)) f->text = text;
}

void setHtml(const std::shared_ptr<engine::Clip>& holder, const std::string& path,
             const std::string& html) {
    if (!holder) return;
    if (auto f = holder->findAs<engine::TextField>(path)) f->setHtmlText(html);
}

void show(const engine::DisplayPtr& o, bool on) {
    if (o) o->visible = on;
}

}  // namespace

// Layout names count slots from 1, the arrays from 0, hence the s - 1 throughout. A missing child
// is only logged, so later code checks the pointers before use.
KyujinInterFace::KyujinInterFace(const engine::ClipContent& layout) : Popup(layout) {
    for (int s = 1; s <= SLOTS; ++s) {
        size_t i = static_cast<size_t>(s - 1);
        std::string n = std::to_string(s);
        kyujin[i] = findAs<KyujinMC>("kyujin_" + n);
        numMC[i] = findAs<engine::Clip>("kyjin_numMC_" + n);
        sucessMC[i] = findAs<engine::Clip>("kyjin_sucessMC_" + n);
        if (!kyujin[i] || !numMC[i] || !sucessMC[i])
            engine::log::warning()
                << "KyujinInterFace: the layout lacks card or plates of slot " << s;
        // The plates take no touches, so a touch on a plate reaches the card under it.
        for (auto& plate : {numMC[i], sucessMC[i]})
            if (plate) plate->setTouchable(false);
    }
    seikouritsuBox = findAs<engine::Clip>("seikouritsuBox");
    hopeMC = findAs<engine::Clip>("hopeMC");
    statusBox = findAs<engine::Clip>("statusBox");
    tobrel_btn = find("tobrel_btn");
    deny_btn = find("deny_btn");
    next_btn = find("next_btn");
    prev_btn = find("prev_btn");
    if (!seikouritsuBox || !tobrel_btn || !deny_btn || !next_btn || !prev_btn)
        engine::log::warning() << "KyujinInterFace: the layout lacks the box or a button";
    // The two hidden fields serve as markup templates: their HTML is kept for openingsHtml and the
    // fields themselves are never shown.
    for (auto [name, out] : {std::pair{"num_tmp", &numTmp_}, {"zero_tmp", &zeroTmp_}}) {
        if (auto tmp = findAs<engine::TextField>(name)) {
            *out = tmp->htmlText();
            tmp->visible = false;
        } else {
            engine::log::warning() << "KyujinInterFace: the layout lacks " << name;
        }
    }
    if (seikouritsuBox) {
        seikouritsuBox->stop();
        seikouritsuBox->visible = false;
        seikouritsuBox->setTouchable(false);
    }
    for (const char* c : {"statusBox.personalMC", "statusBox.vital", "statusBox.mental"})
        if (auto clip = findAs<engine::Clip>(c)) clip->gotoAndStop(1);
    stop();
}

// The callback set by shrink holds a bare this, so it must not fire from a tween that something
// else still keeps alive.
KyujinInterFace::~KyujinInterFace() {
    if (kakudaiTw) kakudaiTw->clearOnComplete();
}

void KyujinInterFace::_init(Service_pop& service) {
    service_ = &service;
    attach(service.services());
    auto listen = [this](const engine::DisplayPtr& target, engine::EventType type,
                         engine::InputListener fn) {
        subscriptions().listen(target, type, std::move(fn));
    };
    for (int s = 1; s <= SLOTS; ++s) {
        auto& card = kyujin[static_cast<size_t>(s - 1)];
        if (!card) continue;
        // Taken while the cards still rest in the row; resetCards and zoom rely on these points,
        // so no card may have moved before this.
        ptAry[static_cast<size_t>(s - 1)] = {card->x, card->y};
        listen(card, engine::EventType::Release,
               [this, s](engine::InputEvent& e) { tapCard(s, e); });
    }
    listen(tobrel_btn, engine::EventType::Release,
           [this](engine::InputEvent& e) { tapIntroduce(e); });
    onTap(deny_btn, [this] {
        if (service_) service_->_deny();
    });
    listen(next_btn, engine::EventType::Release,
           [this](engine::InputEvent&) { pageNo(_pageNo + 1); });
    listen(prev_btn, engine::EventType::Release,
           [this](engine::InputEvent&) { pageNo(_pageNo - 1); });
    listen(self(), engine::EventType::Swipe, [this](engine::InputEvent& e) {
        if (e.swipe == engine::SwipeDirection::Left) pageNo(_pageNo + 1);
        if (e.swipe == engine::SwipeDirection::Right) pageNo(_pageNo - 1);
    });
}

// Stops input and the tween before the service pointer goes, so no callback runs half detached.
// With service_ null, _start, reload and the tap handlers return at once.
void KyujinInterFace::_remove() {
    subscriptions().reset();
    if (kakudaiTw) {
        kakudaiTw->clearOnComplete();
        kakudaiTw->stop();
    }
    service_ = nullptr;
}

void KyujinInterFace::_start() {
    if (!service_) return;
    open();
    selectNo(0);
    // Set directly, because pageNo(1) returns early when the page is already 1 and would skip the
    // reload.
    _pageNo = 1;
    reload();
    setArrows();
}

void KyujinInterFace::selectNo(int slot) {
    _selectNo = slot;
    show(tobrel_btn, slot != 0);
}

void KyujinInterFace::pageNo(int page) {
    // An empty stock gives MAX_PAGE 0, and std::clamp is undefined when its upper bound is below
    // the lower one, so the bound is held at 1 or more.
    page = std::clamp(page, 1, std::max(1, MAX_PAGE));
    if (page == _pageNo) return;
    _pageNo = page;
    selectNo(0);
    reload();
    setArrows();
}

void KyujinInterFace::setArrows() {
    show(prev_btn, _pageNo > 1);
    show(next_btn, _pageNo < MAX_PAGE);
}

// The result points into the service's own vector, so it holds only until that vector changes;
// look it up again instead of storing it. Slots past the end of the last page give nullptr.
const OrderEntry* KyujinInterFace::entryOf(int slot) const {
    int i = indexOf(slot);
    if (!orderList || i < 0 || i >= entries()) return nullptr;
    return &(*orderList)[static_cast<size_t>(i)];
}

// Uses service_ unchecked: reload, its one caller, has tested it already. A status row too short
// to hold the second column is converted as an empty text.
int KyujinInterFace::seekerGenre() const {
    std::vector<std::string> status = services().tables.getCharStatus(service_->targetTableNo);
    return Tables::convertSeikakuToNo(status.size() > 1 ? status[1] : "");
}

void KyujinInterFace::reload() {
    if (!service_) return;
    orderList = &service_->getOrder();
    // Needs orderList set first, since it decides from the entry count which plates to show.
    resetCards();
    // Rounds up, so a part-filled page counts: 7 orders give (7 + 2) / 3 = 3 pages, 6 give 2, none
    // give 0.
    MAX_PAGE = (entries() + SLOTS - 1) / SLOTS;

    const Tables& t = services().tables;
    const int seeker = service_->targetTableNo;
    std::vector<std::string> status = t.getCharStatus(seeker);
    // std::stoi throws on text without a leading number or out of range; such a column, like a
    // missing one, reads as 0.
    auto number = [&](size_t i) {
        try {
            return i < status.size() ? std::stoi(status[i]) : 0;
        } catch (const std::exception&) {
            return 0;
        }
    };
    if (statusBox) {
        const int values[] = {seekerGenre(), number(2), number(3)};
        const char* names[] = {"personalMC", "vital", "mental"};
        for (int i = 0; i < 3; ++i)
            if (auto c = statusBox->findAs<engine::Clip>(names[i])) c->gotoAndStop(values[i]);
    }

    const int genre = seekerGenre();
    for (int s = 1; s <= SLOTS; ++s) {
        size_t i = static_cast<size_t>(s - 1);
        const OrderEntry* e = entryOf(s);
        show(kyujin[i], e != nullptr);
        show(numMC[i], e != nullptr);
        show(sucessMC[i], e != nullptr);
        if (!e || !kyujin[i]) continue;
        kyujin[i]->setData(t, e->kigyouNo, genre);
        // Must follow setData, which works out the matchBool passed here.
        fillPlates(s, *e, kyujin[i]->matchBool);
    }
    setText(hopeMC, "name_txt", t.getNameMasta(seeker));
    setText(hopeMC, "naiyou_txt", t.getDesireJobType(seeker));
}

// Drops a running tween with its callback first; otherwise it would go on moving a card just put
// back, or a late shrink would clear the new selection. _selectNo is left alone, which lets zoom
// set it beforehand.
void KyujinInterFace::resetCards() {
    if (kakudaiTw) {
        kakudaiTw->clearOnComplete();
        kakudaiTw->stop();
        kakudaiTw.reset();
    }
    for (int s = 1; s <= SLOTS; ++s) {
        size_t i = static_cast<size_t>(s - 1);
        auto& card = kyujin[i];
        if (!card) continue;
        card->x = ptAry[i].x;
        card->y = ptAry[i].y;
        card->scaleX = card->scaleY = SMALL_SCALE;
        card->setZoomed(false);
        show(card->matchMC, false);
        // Restores the stacking that a zoom upset: card, then openings plate, then success plate.
        // The second call depends on the first having placed numMC.
        raiseAbove(numMC[i], card.get());
        raiseAbove(sucessMC[i], numMC[i].get());
        // With 4 orders on page 2, slot 1 has index 3 and keeps its plates, while slot 2 has index
        // 4 and loses them.
        bool held = indexOf(s) < entries();
        show(numMC[i], held);
        show(sucessMC[i], held);
    }
    if (seikouritsuBox) {
        seikouritsuBox->visible = false;
        seikouritsuBox->stop();
    }
}

// Puts obj just above `below` among this clip's children.
void KyujinInterFace::raiseAbove(const engine::DisplayPtr& obj,
                                 const engine::DisplayObject* below) {
    if (!obj || !below || obj->parent() != this || below->parent() != this) return;
    int from = getChildIndex(obj.get());
    int to = getChildIndex(below);
    // Taking obj out from below shifts the target down by one. From 1 to 4, the target drops to 3
    // and obj takes 4; from 5 to 2, the target stays and obj takes 3.
    setChildIndex(obj.get(), from < to ? to : to + 1);
}

// Only the first "AA" is replaced, so a count of 12 puts "12" in its place with the markup around
// it kept. A template without the marker comes back unchanged.
std::string KyujinInterFace::openingsHtml(int openings) const {
    if (openings <= 0) return zeroTmp_;
    std::string html = numTmp_;
    size_t at = html.find("AA");
    if (at != std::string::npos) html.replace(at, 2, std::to_string(openings));
    return html;
}

int64_t KyujinInterFace::boxFee(double baseFee, int boostRank) {
    // The cast comes before the multiplication, so a fraction in the base fee is lost first:
    // 1500.9 at a multiplier of 2 gives 3000, not 3001.
    return static_cast<int64_t>(baseFee) * Tables::getBoostBairitsu(boostRank);
}

void KyujinInterFace::fillPlates(int slot, const OrderEntry& e, bool match) {
    size_t i = static_cast<size_t>(slot - 1);
    const Tables& t = services().tables;
    setHtml(numMC[i], "num_txt", openingsHtml(e.openings));
    setText(numMC[i], "name_txt", t.getKigyouName(e.kigyouNo));
    if (numMC[i]) show(numMC[i]->find("matchMC"), match);
    int rate = service_->state().getSeikouritsu(service_->targetTableNo, e.kigyouNo);
    setText(sucessMC[i], "per_txt", std::to_string(rate) + "%");
    setText(sucessMC[i], "reward_txt",
            MyUtil::converYenString(static_cast<double>(t.getHoushu(e.kigyouNo))) + "円");
}

void KyujinInterFace::fillBox(int slot, const OrderEntry& e) {
    if (!seikouritsuBox) return;
    (void)slot;
    GameState& game = service_->state();
    int rate = game.getSeikouritsu(service_->targetTableNo, e.kigyouNo);
    int boost = service_->boostLv;
    // The whole product, unrounded: the judgement pays it rounded down to thousands.
    int64_t fee = boxFee(game.getChukai(e.kigyouNo), boost);
    setText(seikouritsuBox, "_in.seikou_txt", std::to_string(rate) + "%");
    if (auto f = seikouritsuBox->findAs<engine::TextField>("_in.reward_txt")) {
        f->text = MyUtil::converYenString(static_cast<double>(fee)) + "円";
        f->format.color = boost != 0 ? kBoostedColor : kPlainColor;
    }
    setHtml(seikouritsuBox, "_in.stock_txt", openingsHtml(e.openings));
}

void KyujinInterFace::tapCard(int slot, const engine::InputEvent& e) {
    // A release that was not a tap, such as the end of a swipe, must not zoom a card, and a moving
    // card must finish before the next tap counts.
    if (!service_ || !e.tap || isZooming()) return;
    const OrderEntry* entry = entryOf(slot);
    if (!entry) return;
    if (entry->openings < 1) {
        services().sound.cancelSE();
        return;
    }
    services().sound.clickSE();
    if (slot == _selectNo)
        shrink(slot);
    else
        zoom(slot);
}

void KyujinInterFace::zoom(int slot) {
    size_t i = static_cast<size_t>(slot - 1);
    auto card = kyujin[i];
    selectNo(slot);
    // Sends any other zoomed card back and shows the plates again, so raising this card and hiding
    // its plates have to come after it.
    resetCards();
    raiseToTop(card.get());
    card->setZoomed(true);  // the full layout as it grows
    kakudaiTw = services().scheduler.tweens().tween(card, ZOOM_SECONDS);
    kakudaiTw->fromTo(engine::Prop::X, ptAry[i].x, ZOOM_X)
        .fromTo(engine::Prop::Y, ptAry[i].y, ZOOM_Y)
        .fromTo(engine::Prop::ScaleX, SMALL_SCALE, 1)
        .fromTo(engine::Prop::ScaleY, SMALL_SCALE, 1);
    // The match mark waits until the card is full size. Capturing the card itself, not this, keeps
    // it alive for the callback.
    kakudaiTw->onComplete([card] {
        if (card->matchBool) show(card->matchMC, true);
    });
    kakudaiTw->play();
    if (seikouritsuBox) {
        seikouritsuBox->gotoAndPlay("openFrame");
        seikouritsuBox->visible = true;
        // Raised after the card, so the box lies over it.
        raiseToTop(seikouritsuBox.get());
        if (const OrderEntry* e = entryOf(slot)) fillBox(slot, *e);
    }
    show(numMC[i], false);
    show(sucessMC[i], false);
}

void KyujinInterFace::shrink(int slot) {
    size_t i = static_cast<size_t>(slot - 1);
    if (!kakudaiTw) return;
    // Removes zoom's callback, which would show the match mark again once the card is back in the
    // row.
    kakudaiTw->clearOnComplete();
    kakudaiTw->onComplete([this, i] {
        kyujin[i]->setZoomed(false);  // back in the row: the large-type face
        raiseToTop(numMC[i].get());
        raiseToTop(sucessMC[i].get());
        show(numMC[i], true);
        show(sucessMC[i], true);
        // The selection lasts until the card is back, so the introduce button stays up during the
        // shrink.
        selectNo(0);
    });
    kakudaiTw->reverse();
    if (seikouritsuBox) seikouritsuBox->gotoAndPlay("closeFrame");
    show(kyujin[i]->matchMC, false);
}

void KyujinInterFace::tapIntroduce(const engine::InputEvent& e) {
    if (!service_ || !e.tap || _selectNo == 0) return;
    const OrderEntry* entry = entryOf(_selectNo);
    // The openings are read again here because orderList is the live stock, not a copy made when
    // the card was zoomed.
    if (!entry || entry->openings < 1) {
        services().sound.cancelSE();
        return;
    }
    services().sound.clickSE();
    // Passes the slot, 1 to 3, not the stock position: slot 2 on page 3 stands for index 7.
    service_->_selected(_selectNo);
}
