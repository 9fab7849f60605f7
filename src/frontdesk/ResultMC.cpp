/*
 * Fills the day's result screen, runs its reveal and switches the rectangle ad on and off around
 * it. The front desk calls _init, then setResult while the screen is hidden, then animation_start;
 * from there the panel's timeline calls back by method name. setResult writes the amounts into
 * fields that setText and shareMessage read later, so it has to run before either shows a new day.
 * The ad runs while the panel is in view and stops when the details open, the day ends or the
 * screen is removed.
 */
#include "src/frontdesk/ResultMC.h"

#include <cmath>
#include <limits>
#include <string>

#include "src/common/Ad.h"
#include "src/common/AdSlots.h"
#include "src/common/MyUtil.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(ResultMC);

// The timeline finds the four callbacks by these exact strings, so renaming one means changing the
// layout too. shousai_pop shares the panel's own details view and stays null when the layout has
// none.
ResultMC::ResultMC(const engine::ClipContent& layout) : Popup(layout) {
    _animation = findAs<ResultAnimation>("_animation");
    _bg = find("_bg");
    if (_animation) shousai_pop = _animation->_shosai;
    method("wakuCheck", [this] { wakuCheck(); });
    method("crossedChain", [this] { crossedChain(); });
    method("animation_end", [this] { animation_end(); });
    method("close_shousai", [this] { close_shousai(); });
}

ResultMC::~ResultMC() {
    _remove();
}

int32_t ResultMC::toInt32(double v) {
    // Not-a-number fails both range comparisons below and would reach the cast, whose result is
    // then undefined. For other input, 3e9 gives 2147483647 and -2.7 gives -2.
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    if (v <= lo) return std::numeric_limits<int32_t>::min();
    if (v >= hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

void ResultMC::_init(FrontScene& owner) {
    frontScene = &owner;
    if (!_animation || !owner.services) return;
    attach(*owner.services);
    ResultAnimation& a = *_animation;
    a._init(*this);

    // The shift is added to the current position, so a second _init would move both buttons again.
    double edge = services().edgeShift();
    if (a.day_btn) a.day_btn->y += edge;
    if (a.shousai_btn) a.shousai_btn->y += edge;

    onTap(
        a.tw_btn, [this] { _tw(); }, nullptr);
    onTap(a.day_btn, [this] { nextDay(); });
    onTap(a.shousai_btn, [this] { openShousai(); });

    if (shousai_pop) shousai_pop->_init(*this);
}

void ResultMC::setResult(double fees, double battleBonus, double coins,
                         const std::vector<DayResultRow>& rows) {
    CHUKAI = toInt32(fees);
    COIN_VAL = coins;
    BATTLEBONUS = toInt32(battleBonus);
    TOBREL_NUM = static_cast<int>(rows.size());
    // The sum is made in double and clamped once. Two amounts of 2e9 add up to 4e9 and are held as
    // 2147483647, where a 32-bit addition would overflow.
    TOTAL = toInt32(fees + battleBonus + coins);
    // Cleared first, so that a record from an earlier day does not carry over when there is no
    // game state or no new best.
    newRecordFlg = false;
    GameState* game = frontScene ? frontScene->state : nullptr;
    RISKLV = game ? game->getRiskLv() : 1;
    if (game && game->isMaxResult(TOTAL)) newRecordFlg = true;
    // The record mark stays hidden until animation_end, even when the flag is already set.
    if (_animation && _animation->recordMC) _animation->recordMC->visible = false;
    setText();
    if (shousai_pop) shousai_pop->setShousai(rows);
}

void ResultMC::setText() {
    if (!_animation) return;
    ResultAnimation& a = *_animation;
    // With three rows, marks 1 to 3 show and 4 and 5 hide. More than five rows simply show all
    // five marks.
    if (a.tobrelIcons)
        for (int i = 1; i <= 5; ++i)
            if (auto mark = a.tobrelIcons->find("_h" + std::to_string(i)))
                mark->visible = i <= TOBREL_NUM;
    auto yen = [](double v) { return MyUtil::converYenString(v) + "円"; };
    if (a.total_txt) a.total_txt->text = yen(TOTAL);
    if (a.chukai_txt) a.chukai_txt->text = yen(CHUKAI);
    if (a.houshou_txt) a.houshou_txt->text = yen(BATTLEBONUS);
    if (a.coin_txt) a.coin_txt->text = yen(COIN_VAL);
    if (a._hyoka) a._hyoka->gotoAndStop(RISKLV);
}

// Puts the panel back to its state before the reveal: parts hidden, total at frame 1, texts
// written. Playback starts last, so the timeline does not run over parts still showing from
// before.
void ResultMC::animation_start() {
    if (!_animation) return;
    ResultAnimation& a = *_animation;
    for (const engine::DisplayPtr& o : std::initializer_list<engine::DisplayPtr>{
             a.tobrelIcons, a.total_txt, a.chukai_txt, a.houshou_txt, a.coin_txt, a.tw_btn,
             a._hyoka, a.day_btn, a.shousai_btn})
        if (o) o->visible = false;
    if (a.totalMC) a.totalMC->gotoAndStop(1);

    // _rect is placed inside the panel, so the panel's own position is added: x 20 in a panel at x
    // 30 becomes 50. Without _rect, adRect keeps its earlier values and the slot still receives
    // them.
    if (a._rect) {
        adRect.x = a._rect->x + a.x;
        adRect.y = a._rect->y + a.y;
        adRect.width = a._rect->width();
        adRect.height = a._rect->height();
        adRect.reloadSeconds = AD_RELOAD_SECONDS;
    }
    if (Ad* rect = rectangleSlot())
        rect->_set(static_cast<int>(adRect.x), static_cast<int>(adRect.y),
                   static_cast<int>(adRect.width), static_cast<int>(adRect.height),
                   adRect.reloadSeconds);

    setText();
    a.gotoAndPlay(1);
}

void ResultMC::wakuCheck() {
    // The frame around the rectangle only once the footer banner has loaded a good page.
    AdSlots* ads = services().ads;
    // An unset sinsaCheck counts as not loaded, which keeps the frame hidden.
    bool shown = ads && ads->sinsaCheck && ads->sinsaCheck();
    if (_animation && _animation->waku) _animation->waku->visible = shown;
}

void ResultMC::crossedChain() {
    AdSlots* ads = services().ads;
    // While an interstitial shows, the rectangle is not started here; closing the details view
    // still starts it.
    if (ads && ads->interAdShowing && ads->interAdShowing()) return;
    adStart();
}

void ResultMC::animation_end() {
    if (!_animation) return;
    ResultAnimation& a = *_animation;
    if (a.day_btn) a.day_btn->visible = true;
    if (a.shousai_btn) a.shousai_btn->visible = true;
    if (attached()) services().sound.setMainSound(8);
    if (a.recordMC && newRecordFlg) a.recordMC->visible = true;
}

void ResultMC::close_shousai() {
    adStart();
}

void ResultMC::nextDay() {
    adStop();  // first: without a fade, toOffice tears the front desk and this screen down
    if (frontScene) frontScene->toOffice();
}

// The ad stops while the details are open, and close_shousai starts it again.
void ResultMC::openShousai() {
    if (shousai_pop) shousai_pop->_start();
    adStop();
}

std::string ResultMC::shareMessage() const {
    return "本日的利益" + MyUtil::converYenString(TOTAL) + "円" +
           (newRecordFlg ? "过去的最高纪录！" : "成功了！");
}

void ResultMC::_tw() {
    if (attached()) poster_.tapped(services(), shareMessage());
}

// Null when not attached, without ad slots or without this slot. adStart and adStop then do
// nothing, so _remove can also run on a screen that _init never attached.
Ad* ResultMC::rectangleSlot() {
    if (!attached()) return nullptr;
    AdSlots* ads = services().ads;
    return ads ? ads->ad_450_375 : nullptr;
}

void ResultMC::adStart() {
    if (Ad* rect = rectangleSlot()) rect->_start();
}

void ResultMC::adStop() {
    if (Ad* rect = rectangleSlot()) rect->_stop();
}

// The destructor calls this too, so it must bear a second run after an explicit call. The details
// view drops its pointer to this screen here.
void ResultMC::_remove() {
    adStop();
    if (_animation) _animation->_remove();
    subscriptions().reset();
    if (shousai_pop) shousai_pop->_remove();
    poster_.release();
}
