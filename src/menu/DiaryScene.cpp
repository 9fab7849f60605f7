/*
 * Presents the met job seekers as a page-flip book inside a popup that fades in and out. _init
 * makes the tweens, pages and book; _start recounts the seekers, refills the pages and starts the
 * fade-in. The close button only starts the fade-out, and closed() does the rest once that has
 * ended. _pageNo holds a position in the book, which moves by two for one spread.
 */
#include "src/menu/DiaryScene.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/platform/Log.h"
#include "src/game/GameState.h"
#include "src/menu/ListBase.h"
#include "src/menu/SettingPanel.h"
#include "src/services/BitMapMasta.h"
#include "src/services/MainSound.h"
#include "src/services/SaveData.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(DiaryScene);

namespace {
constexpr const char* HINT_FLAG = "tutorialBookKyakuFlg";
}

DiaryScene::DiaryScene(const engine::ClipContent& layout) : Popup(layout) {
    _bg = find("_bg");
    _kyujin = find("_kyujin");
    if (auto box = findAs<engine::Container>("_kyujin"))
        collect_txt = box->findAs<engine::TextField>("collect_txt");
    close_btn = find("close_btn");
}

// The callbacks capture this, so they are cut before the members they use are destroyed.
DiaryScene::~DiaryScene() {
    _remove();
}

const GameState* DiaryScene::state() const {
    return parentMC ? parentMC->state() : nullptr;
}

void DiaryScene::_init(SettingPanel& panel) {
    parentMC = &panel;
    Services& sv = panel.services();
    attach(sv);
    // A repeated _init drops the fade and book callbacks of the one before, so they don't run
    // twice.
    bookSubs_.reset();
    if (!collect_txt || !close_btn || !_bg)
        engine::log::warning() << "DiaryScene: the layout lacks _bg, collect_txt or close_btn";

    // shared_from_this needs an existing shared owner, so this can't be done in the constructor.
    auto self = std::static_pointer_cast<engine::DisplayObject>(shared_from_this());
    startTw = sv.scheduler.tweens().tween(self, FADE_SECONDS);
    startTw->fromTo(engine::Prop::Alpha, 0, 1);
    bookSubs_.onComplete(startTw, [this] { showHint(); });
    closeTw = sv.scheduler.tweens().tween(self, FADE_SECONDS);
    closeTw->fromTo(engine::Prop::Alpha, 1, 0);
    bookSubs_.onComplete(closeTw, [this] { closed(); });

    pages.clear();
    for (int i = 0; i < BOOK_PAGES; ++i) {
        auto page = sv.library.createAs<ListBase>("ListBase");
        if (!page) {
            engine::log::warning() << "DiaryScene: no ListBase symbol for the register's pages";
            // After a first _init that ends here there is no book, and _start does nothing.
            return;
        }
        page->_init(sv);
        pages.push_back(page);
    }
    buildPages();

    // The page size comes from the covers' pictures.
    engine::PicturePtr front = sv.bitmaps.getListImg(0), back = sv.bitmaps.getListImg(99);
    engine::PageFlipBook::Options o;
    // The width comes from the front cover and the height from the back cover; 320 and 720 stand
    // in for a missing picture.
    o.pageWidth = front ? front->width : 320;
    o.pageHeight = back ? back->height : 720;
    book = engine::PageFlipBook::create(sv.scheduler, o);
    // Front cover, the spreads in pairs, back cover.
    for (const auto& page : pages) book->addPage(page);
    double frontHeight = front ? front->height : o.pageHeight;
    book->x = o.pageWidth / 2;
    // The book's top lies 50 above that of a page centred on 480: a front cover 720 high gives 480
    // - 360 - 50 = 70.
    book->y = 480 - frontHeight / 2 - BOOK_MARGIN;
    // Directly above the backdrop, so whatever the layout stacks over _bg stays over the book.
    // Without a backdrop the book goes to the bottom.
    addChildAt(book, _bg ? getChildIndex(_bg.get()) + 1 : 0);
    book->jumpTo(0);
    bookSubs_.keep(book->onOpen.connect([this] { pageOpened(); }));
    // The book's own position is taken over once a turn is complete, so _pageNo also holds after a
    // turn that did not come from pageNo().
    bookSubs_.keep(book->onOpenComplete.connect([this] { _pageNo = book->position(); }));

    // Swipes reach here only on a device with gestures (the input dispatcher sends none else).
    subscriptions().listen(self, engine::EventType::Swipe, [this](engine::InputEvent& e) {
        if (!book || book->isTurning()) return;
        // From position 4 a left swipe goes to 6 and a right swipe to 2. At either end the clamp
        // gives the same value back and no turn starts.
        if (e.swipe == engine::SwipeDirection::Left) pageNo(_pageNo + 2);
        if (e.swipe == engine::SwipeDirection::Right) pageNo(_pageNo - 2);
    });
    subscriptions().listen(close_btn, engine::EventType::Release, [this](engine::InputEvent& e) {
        // Further taps during the fade-out are ignored, so the sound and the closing start once.
        if (isFadingOut() || !e.tap) return;
        services().sound.clickSE();
        startClosing();
    });
    if (close_btn) close_btn->y += sv.edgeShift();
    park();
}

void DiaryScene::_remove() {
    // Callbacks go before the tweens stop and the book is removed, so none of them runs during the
    // teardown.
    bookSubs_.reset();
    detach();
    for (auto* tw : {&startTw, &closeTw})
        if (*tw) (*tw)->stop();
    if (book) book->_remove();
    if (tutorialMC) tutorialMC->stop();
}

bool DiaryScene::isMet(int seeker) const {
    const GameState* s = state();
    if (!s || !s->char_kaihou || seeker < 0) return false;
    const auto& met = *s->char_kaihou;
    // The size is checked before the read, so a list shorter than the register leaves the
    // remaining seekers unmet.
    return static_cast<size_t>(seeker) < met.size() && met[static_cast<size_t>(seeker)].toInt() > 0;
}

void DiaryScene::buildPages() {
    // An _init that broke off leaves too few pages for the loop's indexes 0 to 21.
    if (pages.size() != static_cast<size_t>(BOOK_PAGES)) return;
    BitMapMasta& bitmaps = services().bitmaps;
    for (int i = 0; i < BOOK_PAGES; ++i) {
        ListBase& page = *pages[static_cast<size_t>(i)];
        // 0 front cover, odd blank facing pages, even data pages 2k, 21 back cover.
        bool data = i > 0 && i < BOOK_PAGES - 1 && i % 2 == 0;
        page.showCoverTitle(i == 0);
        if (!data) {
            page.setHyoshi();
            page.setBg(bitmaps.getListImg(i == 0 ? 0 : i == BOOK_PAGES - 1 ? 99 : 98));
            continue;
        }
        page.setBg(bitmaps.getListImg(1));
        int spread = i / 2;
        for (int slot = 1; slot <= SEEKERS_A_PAGE; ++slot) {
            // Seekers are numbered from 1. Page 2 is spread 1 and holds seekers 1 to 4; page 20 is
            // spread 10 and holds 4 * 9 + 1 = 37 to 40.
            int seeker = SEEKERS_A_PAGE * (spread - 1) + slot;
            // The pages are reused from one opening to the next, so the slot of an unmet seeker is
            // cleared rather than left as it was.
            if (isMet(seeker))
                page._setData(slot, seeker);
            else
                page._reset(slot);
        }
    }
}

void DiaryScene::_start(int mode) {
    if (!parentMC || !book) return;
    view_mode = mode;
    compCnt = 0;
    for (int t = 1; t <= REGISTER_SIZE; ++t)
        if (isMet(t)) ++compCnt;
    if (collect_txt) collect_txt->text = std::to_string(compCnt) + " / 40";
    MainSound& sound = services().sound;
    // Read before the register's music replaces it; closed() restores this one.
    beforeBgmNo = sound.mainSoundFlg;
    sound.setMainSound(MUSIC);
    open({100, 100});
    // Set directly, because pageNo() would turn the book, while an opening jumps straight to the
    // front cover.
    _pageNo = 0;
    // Seekers may have been met since the pages were last filled.
    buildPages();
    book->jumpTo(0);
    if (!startTw->isPlaying()) {
        alpha = 0;
        startTw->play();
    }
}

void DiaryScene::pageNo(int value) {
    // BOOK_PAGES itself is allowed, one more than the last page index of 21, since the value is a
    // position in the book and not an index into pages.
    value = std::clamp(value, 0, BOOK_PAGES);
    if (value == _pageNo) return;
    _pageNo = value;
    if (book) book->turnTo(value);
}

void DiaryScene::showHint() {
    engine::KeyValueRecord* so = services().so;
    // Without a save record the flag can't be read, so the hint then shows at each opening.
    if (so && SaveData::readInt(*so, HINT_FLAG) != 0) return;
    if (!tutorialMC) {
        tutorialMC = services().library.tryCreate("BookSwipe");
        if (!tutorialMC) {
            engine::log::warning() << "DiaryScene: no BookSwipe symbol for the swipe hint";
            return;
        }
        // The hint lies over the book and must not catch the swipes meant for it.
        tutorialMC->setTouchable(false);
    }
    addChild(tutorialMC);  // on top of everything
    tutorialMC->x = HINT_AT.x;
    tutorialMC->y = HINT_AT.y;
    tutorialMC->visible = true;
    tutorialMC->gotoAndPlay(1);
}

void DiaryScene::pageOpened() {
    services().sound.flipSE();
    engine::KeyValueRecord* so = services().so;
    // The flag is written once, at the first page opened, and flushed at once so that it doesn't
    // wait for a later save.
    if (so && SaveData::readInt(*so, HINT_FLAG) == 0) {
        so->set(HINT_FLAG, 1);
        so->flush();
    }
    hideHint();
}

void DiaryScene::hideHint() {
    if (tutorialMC) {
        tutorialMC->stop();
        tutorialMC->visible = false;
    }
}

void DiaryScene::startClosing() {
    // A fade-in cut short never ends: its end would put the hint up in a closing register.
    startTw->stop();
    closeTw->play();
}

void DiaryScene::closed() {
    park();
    // The fade-out ends at 0; the parked popup gets its normal opacity back.
    alpha = 1;
    hideHint();  // the next opening shows it at the end of its own fade-in, not before
    if (parentMC) parentMC->zukanClose();
    services().sound.setMainSound(beforeBgmNo);
}
