/*
 * Keeps nine text fields showing the same string, so that the shifted copies form an outline. The
 * constructor finds and shifts them once, and setText then only changes their text; fields the
 * layout lacks are skipped.
 */
#include "src/game/BoldTxt.h"

#include "engine/platform/Log.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(BoldTxt);

namespace {
// Where each copy goes, relative to where the layout put it: txt2 .. txt9.
constexpr double kShift[8][2] = {{0, -1}, {0, 1}, {-1, -1}, {1, -1},
                                 {-1, 1}, {1, 1}, {1, 0},   {-1, 0}};
}  // namespace

BoldTxt::BoldTxt(const engine::ClipContent& layout) : Clip(layout) {
    main_txt = findAs<engine::TextField>("main_txt");
    if (!main_txt) engine::log::warning() << "BoldTxt: the layout has no main_txt";
    for (int i = 0; i < 8; ++i) {
        copies[i] = findAs<engine::TextField>("txt" + std::to_string(i + 2));
        if (!copies[i]) {
            engine::log::warning() << "BoldTxt: the layout has no txt" << i + 2;
            continue;
        }
        // The shift is added to the layout's position: txt4 has i = 2, so it moves by -1.3 on both
        // axes.
        copies[i]->x += kShift[i][0] * kOffset;
        copies[i]->y += kShift[i][1] * kOffset;
    }
}

void BoldTxt::setText(const std::string& text) {
    if (lastText_ && *lastText_ == text) return;
    lastText_ = text;
    if (main_txt) main_txt->text = text;
    for (auto& c : copies)
        if (c) c->text = text;
}
