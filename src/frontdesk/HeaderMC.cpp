/*
 * Feeds the header's display from three separate routes: the state's change signal redraws the
 * state's values through showState, while showDay and showBoost draw what their caller passes in.
 * The constructor looks the layout's children up once and keeps the pointers. Each may be null, so
 * every draw tests its target first and a layout with gaps loses only those pieces.
 */
#include "src/frontdesk/HeaderMC.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "src/common/MyUtil.h"
#include "src/game/GameState.h"
#include "src/services/SymbolClasses.h"
#include "src/services/Tables.h"

VELMORA_SYMBOL_CLASS(HeaderMC);

namespace {
template <class T>
std::shared_ptr<T> need(const HeaderMC& h, const char* path) {
    // A child that is absent or of another type gives null and a warning, not a failure.
    auto p = h.findAs<T>(path);
    if (!p) engine::log::warning() << "HeaderMC: the layout has no " << path;
    return p;
}
}  // namespace

HeaderMC::HeaderMC(const engine::ClipContent& layout) : Clip(layout) {
    day_txt = need<engine::TextField>(*this, "day_txt");
    money_txt = need<engine::TextField>(*this, "money_txt");
    norma_txt = need<engine::TextField>(*this, "norma_txt");
    timer_txt = need<engine::TextField>(*this, "timer_txt");
    bairitsu_txt = need<engine::TextField>(*this, "bairitsu_txt");
    bairitsu_str_txt = need<engine::TextField>(*this, "bairitsu_str_txt");
    hyokaIcon = need<engine::Clip>(*this, "hyokaIcon");
    _gauge = need<engine::Clip>(*this, "_gauge");
    _masker = need<engine::DisplayObject>(*this, "_gauge._masker");
    stampMC = need<engine::Clip>(*this, "stampMC");
    setting_btn = need<engine::Clip>(*this, "setting_btn");
    // The gauge only shows; its mask scaled to 0 must never catch a touch meant for another.
    if (_gauge) _gauge->setTouchable(false);
    if (hyokaIcon) hyokaIcon->gotoAndStop(1);
    if (stampMC) {
        stampMC->gotoAndStop(1);
        stampMC->visible = false;
    }
}

void HeaderMC::_init(const GameState& state, std::function<bool()> showing,
                     std::function<double()> money) {
    money_ = std::move(money);
    // The callback captures this and the state by reference, so the connection must not outlive
    // either one; _remove drops it. An empty showing counts as yes.
    stateChanged_ = state.onChange([this, &state, showing = std::move(showing)] {
        if (!showing || showing()) showState(state);
    });
}

void HeaderMC::showState(const GameState& state) {
    ++stateDraws_;
    if (day_txt) day_txt->text = std::to_string(std::min(state.days(), 999));
    if (money_txt)
        money_txt->text = MyUtil::converYenString(money_ ? money_() : state.money()) + "円";
    if (hyokaIcon) hyokaIcon->gotoAndStop(state.getRiskLv());
    // GAUGE_WIDTH is a double, so the fraction survives: risk points at half of RISK_MAX give a
    // mask 45.5 wide.
    if (_masker) _masker->setWidth(GAUGE_WIDTH * state.risk_point() / GameState::RISK_MAX);
}

void HeaderMC::showDay(const std::string& clock, size_t placed, size_t maxPlaced) {
    if (norma_txt) norma_txt->text = std::to_string(placed) + "/" + std::to_string(maxPlaced);
    if (timer_txt) timer_txt->text = clock;
}

void HeaderMC::showBoost(int boostRank, bool started) {
    int bairitsu = Tables::getBoostBairitsu(boostRank);
    // A multiplier of 1 stays white; from 2 up both boost texts turn yellow.
    uint32_t colour = bairitsu > 1 ? 0xFFFFCC00u : 0xFFFFFFFFu;
    if (bairitsu_txt) {
        bairitsu_txt->text = std::to_string(bairitsu) + "倍";
        bairitsu_txt->format.color = colour;
    }
    // The label keeps the text the layout gave it; only its colour follows the multiplier.
    if (bairitsu_str_txt) bairitsu_str_txt->format.color = colour;
    if (setting_btn) {
        // Halving the three colour channels darkens the button and leaves its alpha alone.
        double m = started ? 1.0 : 0.5;
        setting_btn->colorTransform.redMultiplier = m;
        setting_btn->colorTransform.greenMultiplier = m;
        setting_btn->colorTransform.blueMultiplier = m;
    }
}
