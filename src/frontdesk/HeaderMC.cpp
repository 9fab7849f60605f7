#include "src/frontdesk/HeaderMC.h"

#include "engine/platform/Log.h"
#include "src/shell/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(HeaderMC);

namespace {
template <class T>
std::shared_ptr<T> need(const HeaderMC& h, const char* path) {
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
