/*
 * Works out a picture's size from the file's bytes alone. svgSize cuts out the root tag, reads
 * width and height through attribute and length, and turns to the viewBox for whichever side is
 * missing. pngSize checks the opening bytes and reads two numbers at fixed places. Both return
 * nullopt when they find no usable size.
 */
#include "engine/display/PictureSize.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

// The value of attribute `name` in the element text `tag` (quoted with " or '), if present.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    // A hit counts only with whitespace before it and an equals sign after it, so the "width"
    // inside "stroke-width" is passed over and the search goes on.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (!startsWord || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        size_t end = tag.find(tag[p], p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(tag.substr(p + 1, end - p - 1));
    }
    return std::nullopt;
}

// A length in px; empty for percentages, unknown units and text that is no number.
std::optional<double> length(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    // Written as !(v > 0) so that NaN is turned away along with zero and negative numbers.
    if (end == begin || !(v > 0)) return std::nullopt;
    // strtod stops where the number ends, so what is left is the unit: "2in" leaves "in" and gives
    // 2 * 96 = 192.
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    static const struct {
        const char* unit;
        double px;
    } kUnits[] = {{"", 1},           {"px", 1},         {"pt", 96.0 / 72}, {"pc", 16},
                  {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const auto& u : kUnits)
        if (unit == u.unit) return v * u.px;
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> svgSize(std::string_view text) {
    size_t open = text.find("<svg");
    // Skips longer tag names that merely begin with "svg": whitespace or '>' must follow.
    while (open != std::string_view::npos && open + 4 < text.size() &&
           !std::isspace(static_cast<unsigned char>(text[open + 4])) && text[open + 4] != '>')
        open = text.find("<svg", open + 1);
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = text.substr(open, close - open);

    std::optional<double> w, h;
    if (auto a = attribute(tag, "width")) w = length(*a);
    if (auto a = attribute(tag, "height")) h = length(*a);
    // Each side falls back by itself: width "200", height "100%" and viewBox "0 0 50 80" give 200
    // x 80. Both box sides must still be positive, even if only one is used.
    if (!w || !h) {
        auto box = attribute(tag, "viewBox");
        if (!box) return std::nullopt;
        double minX = 0, minY = 0, bw = 0, bh = 0;
        const char* p = box->c_str();
        char* end = nullptr;
        double* fields[] = {&minX, &minY, &bw, &bh};
        // minX and minY are read only to step past them to the size.
        for (double* f : fields) {
            while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
            *f = std::strtod(p, &end);
            // strtod leaves end at p when it finds no number, so a box with fewer than four
            // numbers is refused.
            if (end == p) return std::nullopt;
            p = end;
        }
        if (!(bw > 0) || !(bh > 0)) return std::nullopt;
        if (!w) w = bw;
        if (!h) h = bh;
    }
    return PictureSize{std::ceil(*w), std::ceil(*h)};
}

std::optional<PictureSize> pngSize(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // The width fills bytes 16 to 19 and the height 20 to 23, so 24 bytes must be there before
    // word indexes them unchecked.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    auto word = [&](size_t at) {
        uint32_t v = 0;
        // Most significant byte first: 00 00 01 40 gives 320. The cast stops bytes of 0x80 and up
        // from being sign-extended.
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    uint32_t w = word(16), h = word(20);
    if (w == 0 || h == 0) return std::nullopt;
    return PictureSize{static_cast<double>(w), static_cast<double>(h)};
}

}  // namespace engine
