/*
 * Pages through the company cards of one genre at a time, using two card objects. older is the
 * card at rest; newer takes part only in a slide, bringing in the coming page, after which
 * slideEnded() hands that page to older and parks newer. Arrows and swipes go through step(), tabs
 * through selectGenre(). Both get the company from page and genre by way of shownCompany(), which
 * checks the unlocks copied in _start().
 */
#include "src/menu/Kyujin_pop.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/platform/Log.h"
#include "src/game/GameState.h"
#include "src/menu/SettingPanel.h"
#include "src/menu/TabletMC.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(Kyujin_pop);

Kyujin_pop::Kyujin_pop(const engine::ClipContent& layout) : Popup(layout) {
    close_btn = find("close_btn");
    prev_btn = find("prev_btn");
    next_btn = find("next_btn");
    for (int i = 0; i < GENRES; ++i)
        gyoshu[static_cast<size_t>(i)] = findAs<engine::Clip>("gyoshu" + std::to_string(i + 1));
    older = findAs<TabletMC>("older");
    newer = findAs<TabletMC>("newer");
}

Kyujin_pop::~Kyujin_pop() {
    _remove();
}

void Kyujin_pop::_init(SettingPanel& panel) {
    parentMC = &panel;
    attach(panel.services());
    if (!older || !newer || !close_btn || !prev_btn || !next_btn)
        engine::log::warning() << "Kyujin_pop: the layout lacks a card, an arrow or close_btn";
    // Builds the handler for an arrow: the outer lambda takes the direction, the inner one is what
    // the button runs.
    auto clicked = [this](int direction) {
        return [this, direction] {
            services().sound.clickSE();
            step(direction);
        };
    };
    onRelease(next_btn, clicked(1));
    onRelease(prev_btn, clicked(-1));
    onTap(close_btn, [this] {
        park();
        if (parentMC) parentMC->zukanClose();
        services().sound.setMainSound(beforeBgmNo);
    });
    for (int i = 0; i < GENRES; ++i) {
        const auto& tab = gyoshu[static_cast<size_t>(i)];
        if (!tab) continue;
        if (auto icon = tab->findAs<engine::Clip>("gyoshuIcon")) icon->gotoAndStop(i + 1);
        // Frame 2 marks the selected tab and frame 1 the others; selectGenre() follows the same
        // rule.
        tab->gotoAndStop(i + 1 == SELECT_MODE ? 2 : 1);
        onTap(tab, [this, i] { selectGenre(i + 1); });
    }
    auto self = std::static_pointer_cast<engine::DisplayObject>(shared_from_this());
    subscriptions().listen(self, engine::EventType::Swipe, [this](engine::InputEvent& e) {
        if (e.swipe == engine::SwipeDirection::Left) step(1);
        if (e.swipe == engine::SwipeDirection::Right) step(-1);
    });
    for (const auto& card : {older, newer})
        if (card) card->_init(panel.services());
    if (newer) {
        newer->x = PARK_X;
        newer->visible = false;
    }
    park();
}

void Kyujin_pop::_remove() {
    // The slide's end callback is dropped before the tweens stop, so slideEnded() can't run during
    // the teardown.
    slideSubs_.reset();
    for (auto* tw : {&leftTw, &rightTw})
        if (*tw) (*tw)->stop();
    detach();
}

bool Kyujin_pop::isUnlocked(int company) const {
    // Company numbers index the copy directly, and 0 is never a company. Before the first _start
    // the copy is empty, so all companies count as locked.
    return company > 0 && static_cast<size_t>(company) < saveData.size() &&
           saveData[static_cast<size_t>(company)] > 0;
}

int Kyujin_pop::shownCompany(int page) const {
    // Page 3 of genre 2 is company (3 - 1) * 3 + 2 = 8. A locked one becomes 0, the number the
    // cards receive in place of a company.
    int company = companyOf(page, SELECT_MODE);
    return isUnlocked(company) ? company : 0;
}

bool Kyujin_pop::isSliding() const {
    return (leftTw && leftTw->isPlaying()) || (rightTw && rightTw->isPlaying());
}

void Kyujin_pop::_start() {
    if (!parentMC) return;
    // A slide left running at the last close ends now, before page 1 is shown.
    finishSlide();
    open({100, 100});
    MainSound& sound = services().sound;
    beforeBgmNo = sound.mainSoundFlg;
    sound.setMainSound(MUSIC);
    _pageNo = 0;  // so that page 1 is a change and sets the arrows
    pageNo(1);
    // The copy has to be taken before the counts and the reload below, as both read it through
    // isUnlocked().
    saveData = parentMC->state()->kigyou_kaihou;
    for (int i = 1; i <= GENRES; ++i) {
        int count = 0;
        // A genre owns every third company: for genre 2 the loop checks 2, 5, 8 and so on up to
        // 23.
        for (int k = 1; k <= MAX_PAGE; ++k)
            if (isUnlocked(companyOf(k, i))) ++count;
        if (auto tab = gyoshu[static_cast<size_t>(i - 1)])
            if (auto t = tab->findAs<engine::TextField>("comp_txt"))
                t->text = std::to_string(count) + "/" + std::to_string(MAX_PAGE);
    }
    reload();
}

void Kyujin_pop::pageNo(int page) {
    page = std::clamp(page, 1, MAX_PAGE);
    if (page == _pageNo) return;
    // Only the number and the arrows change here; the callers fill the cards themselves.
    _pageNo = page;
    if (prev_btn) prev_btn->visible = page != 1;
    if (next_btn) next_btn->visible = page != MAX_PAGE;
}

void Kyujin_pop::reload() {
    // The genre number is also the card's frame number.
    for (const auto& card : {older, newer})
        if (card) card->gotoAndStop(SELECT_MODE);
    if (older) older->kigyouNo(shownCompany(_pageNo));
    // A card sliding in stands for the page reached: it follows the genre too.
    if (newer && isSliding()) newer->kigyouNo(shownCompany(_pageNo));
}

void Kyujin_pop::selectGenre(int genre) {
    if (genre == SELECT_MODE) return;
    SELECT_MODE = genre;
    for (int i = 1; i <= GENRES; ++i)
        if (auto tab = gyoshu[static_cast<size_t>(i - 1)]) tab->gotoAndStop(i == genre ? 2 : 1);
    reload();
}

void Kyujin_pop::finishSlide() {
    // A running slide is taken to its end rather than stopped midway, which would leave both cards
    // between their places.
    for (auto* tw : {&leftTw, &rightTw})
        if (*tw && (*tw)->isPlaying()) (*tw)->gotoEnd(true);
}

void Kyujin_pop::step(int direction) {
    int from = _pageNo, to = from + direction;
    // Checked before finishSlide(), so a swipe beyond the first or last page doesn't cut short a
    // slide still running.
    if (to < 1 || to > MAX_PAGE || !older || !newer) return;
    finishSlide();
    // Reset only after finishSlide(), so the old slide's end callback is still connected while
    // that slide is brought to its end.
    slideSubs_.reset();
    // This overwrites _pageNo, which is why the page being left was stored in from beforehand.
    pageNo(to);
    // Each card's company comes from its own page, each checked for its lock.
    int coming = shownCompany(to), leaving = shownCompany(from);
    older->x = center_point.x;
    older->y = center_point.y;
    older->alpha = 1;
    older->visible = true;
    older->kigyouNo(leaving);
    // Going forward, the coming card starts at the right and the leaving one moves off to the
    // left; going back mirrors this.
    engine::Point start = direction > 0 ? right_point : left_point;
    engine::Point away = direction > 0 ? left_point : right_point;
    newer->kigyouNo(coming);
    newer->x = start.x;
    newer->y = start.y;
    newer->alpha = 0;
    newer->visible = true;

    auto& tw = direction > 0 ? leftTw : rightTw;
    tw = services().scheduler.tweens().tween(SLIDE_SECONDS);
    // Weak pointers keep the tween from owning the cards; if either is gone, the update does
    // nothing.
    std::weak_ptr<TabletMC> o = older, n = newer;
    tw->fromTo(
        [o, n, start, away](double u) {
            auto a = o.lock();
            auto b = n.lock();
            if (!a || !b) return;
            // u runs from 0 to 1. Halfway through a forward slide older is at 140.05 - 63.75 =
            // 76.3 and newer at 500.5 - 180.225 = 320.275, both at half opacity.
            a->x = center_point.x + (away.x - center_point.x) * u;
            a->alpha = 1 - u;
            b->x = start.x + (center_point.x - start.x) * u;
            b->alpha = u;
        },
        0, 1);
    slideSubs_.onComplete(tw, [this] { slideEnded(); });
    tw->play();
}

void Kyujin_pop::slideEnded() {
    // The cards trade roles: newer leaves the centre and older takes its place there, ready to be
    // the leaving card of the next slide.
    newer->x = PARK_X;
    newer->visible = false;
    older->x = center_point.x;
    older->y = center_point.y;
    older->alpha = 1;
    older->visible = true;
    // The page and genre of now: a tab tapped during the slide may have changed the genre.
    older->kigyouNo(shownCompany(_pageNo));
}
