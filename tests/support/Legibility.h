#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/display/TextLayout.h"

// How well two colours (0xRRGGBB) tell apart, as the contrast ratio of their relative
// luminances: 1 for the same, 21 for black on white. 3 is about the least a large letter
// needs to be read at a glance.
inline double contrastRatio(uint32_t a, uint32_t b) {
    auto luminance = [](uint32_t c) {
        auto channel = [](uint32_t v) {
            double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) +
               0.0722 * channel(c & 0xFF);
    };
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A letter stands out from the plate under it by its own colour, or by an outline at least
// minWidth units wide whose colour does.
inline bool standsOut(uint32_t letter, uint32_t outline, double outlineWidth, uint32_t plate,
                      double minWidth = 3) {
    const double enough = 3;
    if (contrastRatio(letter, plate) >= enough) return true;
    return outlineWidth >= minWidth && contrastRatio(outline, plate) >= enough;
}

// The same for a letter drawn in a text format (its outline, if it has one) on a plate colour
// (0xAARRGGBB, as shapes hold it).
inline bool standsOut(uint32_t letter, const engine::TextFormat& f, uint32_t plate) {
    const bool outlined = (f.outlineColor >> 24) != 0;
    return standsOut(letter, f.outlineColor & 0xFFFFFF, outlined ? f.outlineWidth : 0,
                     plate & 0xFFFFFF);
}
