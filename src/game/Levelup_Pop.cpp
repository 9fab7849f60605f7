/*
 * Presents up to three pages in a fixed order: the low campaign's rank-up, the high campaign's,
 * and the KAIHOU page. notify_levelup takes the flags and builds the first page, and call_levelup
 * shows it, at once or after a count of frames. Closing a page with another waiting runs the black
 * fade, which builds the next page midway and starts it at the end. After the last page the popup
 * parks and calls the finish function.
 */
#include "src/game/Levelup_Pop.h"

#include <optional>

#include "engine/anim/Scheduler.h"
#include "engine/platform/Log.h"
#include "src/game/GameState.h"
#include "src/game/OrderCard.h"
#include "src/services/MainSound.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(Levelup_Pop);

namespace {
constexpr uint32_t kChanged = 0xFF00FF00;  // green where a rank changed
constexpr uint32_t kSame = 0xFFFFFFFF;     // white where it stayed

// Hides the named template field and returns its HTML, or an empty string with a warning when the
// layout lacks it.
std::string templateOf(const engine::Container& c, const char* name) {
    auto tmp = c.findAs<engine::TextField>(name);
    if (!tmp) {
        engine::log::warning() << "Levelup_Pop: the layout has no template " << name;
        return {};
    }
    tmp->visible = false;
    return tmp->htmlText();
}

void setRank(const engine::Container& box, const char* path, const std::string& rank,
             uint32_t colour) {
    if (auto t = box.findAs<engine::TextField>(path)) {
        t->text = rank;
        t->format.color = colour;
    }
}
}  // namespace

Levelup_Pop::Levelup_Pop(const engine::ClipContent& layout) : Popup(layout) {
    _animation = findAs<engine::Clip>("_animation");
    kaihouMC = findAs<engine::Clip>("kaihouMC");
    close_btn = find("close_btn");
    kaihouClose_btn = find("kaihouMC.close_btn");
    blackMC = find("blackMC");
    box1 = findAs<engine::Container>("_animation.results.box1");
    box2 = findAs<engine::Container>("_animation.results.box2");
    notice_txt = findAs<engine::TextField>("_animation.results.notice_txt");
    if (!_animation || !kaihouMC || !close_btn || !blackMC || !box1 || !box2 || !notice_txt)
        engine::log::warning() << "Levelup_Pop: the layout lacks one of its pages or parts";
    rankupTmp_ = templateOf(*this, "notice_tmp_rankup");
    powerupTmp_ = templateOf(*this, "notice_tmp_powerup1");

    park();
    if (blackMC) blackMC->visible = false;
    if (_animation) _animation->stop();
    if (kaihouMC) {
        kaihouMC->stop();
        kaihouMC->visible = false;
    }
}

void Levelup_Pop::_init(GameState& state, Services& services) {
    state_ = &state;
    attach(services);
    // Both pages' close buttons lead to closePage, which plays the sound itself.
    for (const engine::DisplayPtr& b : {close_btn, kaihouClose_btn})
        onTap(
            b, [this] { closePage(); }, nullptr);
    subscriptions().everyFrame(services.scheduler, [this] { onFrame(); });

    if (blackMC) {
        auto& tw = services.scheduler.tweens();
        auto in = tw.tween(blackMC, 0.2);
        in->fromTo(engine::Prop::Alpha, 0, 1);
        auto out = tw.tween(blackMC, 0.2);
        // Visible goes to 0 with the alpha, so closePage has to show the cover again before each
        // fade.
        out->fromTo(engine::Prop::Alpha, 1, 0).fromTo(engine::Prop::Visible, 1, 0);
        // The next page is built while the screen is black and starts once it has cleared.
        fade = tw.serial({in, tw.call([this] { buildNext(); }), out});
        subscriptions().onComplete(fade, [this] { startPage(); });
    }
}

void Levelup_Pop::_remove() {
    if (fade) {
        // The completion is dropped before the stop, so the fade can no longer start a page while
        // the popup is being taken down.
        fade->clearOnComplete();
        fade->stop();
        fade.reset();
    }
    detach();
}

void Levelup_Pop::clear() {
    standByFlg = lowFlg = highFlg = kaiFlg = yoyakuFlg = false;
    // The finish function is dropped without being called.
    finishFunction = {};
    delaying_ = closeDelaying_ = false;
    delayCnt = waitCnt = v_cnt = 0;
    // A fade left running would go on to build and start a page after the reset.
    if (fade && fade->isPlaying()) fade->stop();
    if (blackMC) blackMC->visible = false;
    park();
}

// --- preparing ---

void Levelup_Pop::notify_levelup(bool lowLvupFlg, bool highLvupFlg, bool kaihouFlg) {
    standByFlg = true;
    lowFlg = lowLvupFlg;
    highFlg = highLvupFlg;
    kaiFlg = kaihouFlg;
    // The first page is built right away but stays unseen until call_levelup.
    buildNext();
}

void Levelup_Pop::buildNext() {
    // Each call uses up one flag. With low and kaihou set, the first call builds LOW and leaves
    // yoyakuFlg true; the second builds KAIHOU and leaves it false.
    if (lowFlg) {
        lowFlg = false;
        STANDBY = "LOW";
        buildRankUp(true);
    } else if (highFlg) {
        highFlg = false;
        STANDBY = "HIGH";
        buildRankUp(false);
    } else if (kaiFlg) {
        kaiFlg = false;
        STANDBY = "KAIHOU";
        buildKaihou();
    }
    yoyakuFlg = lowFlg || highFlg || kaiFlg;
}

void Levelup_Pop::buildRankUp(bool low) {
    const Tables& t = services().tables;
    // The state already holds the new level, so n - 1 is the level before the rise and n the one
    // after.
    int n = low ? state_->sendenLowLv : state_->sendenHighLv;
    auto under = [&](int lv) {
        // A level with no rank in the table gives an empty text.
        return (low ? t.getSendenUnderRankLOW(lv) : t.getSendenUnderRankHIGH(lv)).value_or("");
    };
    auto over = [&](int lv) {
        return (low ? t.getSendenOverRankLOW(lv) : t.getSendenOverRankHIGH(lv)).value_or("");
    };
    std::string underBefore = under(n - 1), overBefore = over(n - 1);
    std::string underAfter = under(n), overAfter = over(n);

    for (const auto& box : {box1, box2}) {
        if (!box) continue;
        if (auto img = box->findAs<engine::Clip>("_boxImg")) img->gotoAndStop(low ? 1 : 2);
        order_card::setText(*box, "mail_txt", low ? "100通" : "5000通");
    }
    // box1 shows the range before the rise and box2 the range after it, coloured by what changed.
    // If D to B becomes D to A, box2 shows D in white and A in green.
    if (box1) {
        setRank(*box1, "under_txt", underBefore, kSame);
        setRank(*box1, "over_txt", overBefore, kSame);
    }
    if (box2) {
        setRank(*box2, "under_txt", underAfter, underAfter != underBefore ? kChanged : kSame);
        setRank(*box2, "over_txt", overAfter, overAfter != overBefore ? kChanged : kSame);
    }
    bool rangeChanged = underAfter != underBefore || overAfter != overBefore;
    // A change at either end uses the rank-up text with both new ranks; with the range unchanged,
    // the power-up text names the upper rank alone.
    std::string html =
        rangeChanged ? order_card::fillTemplate(
                           order_card::fillTemplate(rankupTmp_, "XX", underAfter), "VV", overAfter)
                     : order_card::fillTemplate(powerupTmp_, "VV", overAfter);
    if (notice_txt) notice_txt->setHtmlText(html);

    // Only rewound here; startPage makes it visible and plays it.
    if (_animation) _animation->gotoAndStop(1);
    if (kaihouMC) {
        kaihouMC->visible = false;
        kaihouMC->stop();
    }
}

void Levelup_Pop::buildKaihou() {
    if (_animation) {
        _animation->visible = false;
        _animation->stop();
    }
    // This page has its own close button inside kaihouMC.
    if (close_btn) close_btn->visible = false;
    if (kaihouMC) {
        kaihouMC->visible = true;
        kaihouMC->gotoAndStop(1);
    }
}

// --- showing ---

void Levelup_Pop::call_levelup(std::function<void()> finFunc, int delay) {
    // Hidden until onFrame has counted out the rank-up animation.
    if (close_btn) close_btn->visible = false;
    finishFunction = std::move(finFunc);
    if (delay <= 0) {
        startPage();
        return;
    }
    // onFrame does the waiting. A delay of 3 set in frame 100 counts in frames 101, 102 and 103,
    // and the page starts in 103.
    delaying_ = true;
    delayCnt = 0;
    waitCnt = delay;
    delaySetFrame_ = services().scheduler.frameCount();
}

void Levelup_Pop::startPage() {
    standByFlg = false;
    open();
    services().sound.rankupSE(1);
    if (STANDBY == "KAIHOU") {
        if (kaihouMC) kaihouMC->gotoAndPlay(1);
        // Returns before the close countdown is set, as that serves the rank-up pages' button
        // only.
        return;
    }
    if (_animation) {
        _animation->visible = true;
        _animation->gotoAndPlay(1);
    }
    closeDelaying_ = true;
    v_cnt = 0;
    pageStartFrame_ = services().scheduler.frameCount();
}

void Levelup_Pop::onFrame() {
    int64_t now = services().scheduler.frameCount();
    // Counts start with the frame after the one they were set in.
    if (delaying_ && now > delaySetFrame_ && ++delayCnt >= waitCnt) {
        delaying_ = false;
        startPage();
    }
    // A page started just above has pageStartFrame_ equal to now, so its own count begins with the
    // next frame.
    if (closeDelaying_ && now > pageStartFrame_ && ++v_cnt >= RANKUP_FRAMES) {
        closeDelaying_ = false;
        if (close_btn) close_btn->visible = true;
        services().sound.rankupSE(2);
    }
}

void Levelup_Pop::closePage() {
    // A tap during the fade is ignored; the next page is already on its way.
    if (fade && fade->isPlaying()) return;
    services().sound.d_clickSE();
    if (close_btn) close_btn->visible = false;
    closeDelaying_ = false;
    if (yoyakuFlg && fade) {
        // Cleared for now; buildNext sets it again, midway through the fade, if yet another page
        // waits.
        yoyakuFlg = false;
        blackMC->x = 320;
        blackMC->y = 480;
        blackMC->visible = true;
        fade->play();
        return;
    }
    park();
    // The function is moved out and the member emptied before the call, so a finish function that
    // sets up a new round does not have its own callback wiped afterwards.
    if (auto fin = std::move(finishFunction)) {
        finishFunction = {};
        fin();
    }
}
