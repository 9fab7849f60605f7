#include "engine/display/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

std::shared_ptr<const TextMetrics>& installedMetrics() {
    static std::shared_ptr<const TextMetrics> m = std::make_shared<EstimatedTextMetrics>();
    return m;
}
unsigned generation = 1;

// Characters a line must not start with; at a wrap they take the character before them along
// (or, when that cannot be, stay on the line before and overflow it).
bool noLineStart(char32_t c) {
    static const std::u32string closers = U",.!?:;)]}%，。、！？：；）」』】〉》〕”’～…・·％";
    return closers.find(c) != std::u32string::npos;
}

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// One unbreakable unit of a paragraph: a CJK character, a Latin word or a run of spaces.
struct Unit {
    size_t run;
    size_t begin, end;  // bytes in that run's text
    double width;
    bool space;
    bool sticky;  // must not start a line
};

struct Paragraph {
    std::vector<TextRun> pieces;
};

std::vector<Paragraph> splitParagraphs(const std::vector<TextRun>& runs) {
    std::vector<Paragraph> out(1);
    for (const TextRun& r : runs) {
        size_t start = 0;
        const std::string& t = r.text;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] != '\r' && t[i] != '\n') continue;
            if (i > start) out.back().pieces.push_back({t.substr(start, i - start), r.format});
            // Keeps the format of an empty line so its height follows it.
            if (out.back().pieces.empty()) out.back().pieces.push_back({"", r.format});
            out.emplace_back();
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < t.size()) out.back().pieces.push_back({t.substr(start), r.format});
    }
    if (out.back().pieces.empty()) {
        TextFormat f = runs.empty() ? TextFormat{} : runs.back().format;
        out.back().pieces.push_back({"", f});
    }
    return out;
}

std::vector<Unit> splitUnits(const Paragraph& p, const TextMetrics& m) {
    std::vector<Unit> units;
    for (size_t r = 0; r < p.pieces.size(); ++r) {
        std::string_view t = p.pieces[r].text;
        const TextFormat& f = p.pieces[r].format;
        size_t i = 0;
        while (i < t.size()) {
            size_t begin = i;
            char32_t c = decodeUtf8(t, i);
            Unit u{r, begin, i, 0, isSpace(c), noLineStart(c)};
            if (u.space) {
                size_t j = i;
                while (j < t.size()) {
                    size_t k = j;
                    if (!isSpace(decodeUtf8(t, k))) break;
                    j = k;
                }
                u.end = i = j;
            } else if (!isCjk(c)) {
                // A Latin word runs to the next space or CJK character.
                size_t j = i;
                while (j < t.size()) {
                    size_t k = j;
                    char32_t d = decodeUtf8(t, k);
                    if (isSpace(d) || isCjk(d)) break;
                    j = k;
                }
                u.end = i = j;
            }
            u.width = m.advance(t.substr(u.begin, u.end - u.begin), f.size, f.bold);
            units.push_back(u);
        }
    }
    return units;
}

// Splits a word wider than the line into characters, so it breaks wherever it must.
std::vector<Unit> splitChars(const Unit& u, const TextRun& run, const TextMetrics& m) {
    std::vector<Unit> out;
    std::string_view t = run.text;
    size_t i = u.begin;
    while (i < u.end) {
        size_t b = i;
        char32_t c = decodeUtf8(t, i);
        out.push_back({u.run, b, i, m.advance(t.substr(b, i - b), run.format.size, run.format.bold),
                       false, noLineStart(c)});
    }
    return out;
}

bool isInk(const Unit& u) {
    return !u.space && !u.sticky;
}

int inkCount(const std::vector<Unit>& units, size_t end) {
    return static_cast<int>(std::count_if(units.begin(), units.begin() + end, isInk));
}

double widthOf(const std::vector<Unit>& units, size_t from) {
    double w = 0;
    for (size_t i = from; i < units.size(); ++i) w += units[i].width;
    return w;
}

// A wrapped paragraph must not end on a line holding one character alone (with nothing but
// closing marks after it, as "吧。"): the line before gives it its last character (with a
// closing mark after that one, the character before the mark too), when that line keeps at
// least two and the last line still fits its box.
void avoidLoneLastCharacter(std::vector<std::vector<Unit>>& lines, const Paragraph& p,
                            double maxWidth) {
    if (lines.size() < 2) return;
    std::vector<Unit>& last = lines.back();
    std::vector<Unit>& before = lines[lines.size() - 2];
    auto lone = std::find_if(last.begin(), last.end(), isInk);
    if (lone == last.end() || inkCount(last, last.size()) != 1) return;
    size_t i = lone->begin;
    decodeUtf8(p.pieces[lone->run].text, i);
    if (i != lone->end) return;  // a word, not a character
    size_t from = before.size();
    while (from > 0 && before[from - 1].space) --from;
    if (from == 0) return;
    --from;
    if (before[from].sticky) {
        if (from == 0 || !isInk(before[from - 1])) return;
        --from;
    }
    if (inkCount(before, from) < 2) return;
    if (widthOf(before, from) + widthOf(last, 0) > maxWidth) return;
    last.insert(last.begin(), before.begin() + static_cast<std::ptrdiff_t>(from), before.end());
    before.resize(from);
}

void finishLine(LaidOutLine& line, const Paragraph& p, const std::vector<Unit>& units,
                const TextMetrics& m) {
    // Trailing spaces take no room when aligning.
    size_t n = units.size();
    while (n > 0 && units[n - 1].space) --n;
    double x = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        const Unit& u = units[i];
        const TextRun& run = p.pieces[u.run];
        if (line.pieces.empty() || line.pieces.back().format != run.format) {
            line.pieces.push_back({"", run.format, x, 0});
        }
        LaidOutPiece& piece = line.pieces.back();
        piece.text.append(run.text, u.begin, u.end - u.begin);
        x += u.width;
        if (i < n) line.width = x;
    }
    // Measures each piece whole, so kerning inside it counts.
    double px = 0;
    for (LaidOutPiece& piece : line.pieces) {
        piece.x = px;
        piece.width = m.advance(piece.text, piece.format.size, piece.format.bold);
        px += piece.width;
    }
    if (!line.pieces.empty() && n == units.size()) line.width = px;
    double size = 0, lead = 0;
    for (const LaidOutPiece& piece : line.pieces) {
        size = std::max(size, piece.format.size);
        lead = std::max(lead, piece.format.leading);
    }
    if (line.pieces.empty()) {
        size = p.pieces.front().format.size;
        lead = p.pieces.front().format.leading;
        line.pieces.push_back({"", p.pieces.front().format, 0, 0});
    }
    line.fontSize = size;
    line.height = m.lineHeight(size) + lead;
}

}  // namespace

double EstimatedTextMetrics::advance(std::string_view utf8, double size, bool bold) const {
    double w = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = decodeUtf8(utf8, i);
        w += (isCjk(c) ? 1.0 : 0.55) * size;
    }
    return bold ? w * 1.05 : w;
}

void installTextMetrics(std::shared_ptr<const TextMetrics> metrics) {
    installedMetrics() = metrics ? std::move(metrics) : std::make_shared<EstimatedTextMetrics>();
    ++generation;
}

const TextMetrics& textMetrics() {
    return *installedMetrics();
}

unsigned textMetricsGeneration() {
    return generation;
}

char32_t decodeUtf8(std::string_view s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80         ? 0
                      : (c >> 5) == 6  ? 1
                      : (c >> 4) == 14 ? 2
                      : (c >> 3) == 30 ? 3
                                       : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += extra + 1;
    return cp;
}

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) || c == 0x2026 ||
           c == 0x2605 || c == 0x2606;
}

TextLayout layoutText(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap) {
    const TextMetrics& m = textMetrics();
    const double maxWidth = std::max(0.0, boxWidth - 2 * kTextGutter);
    TextLayout out;
    double y = kTextGutter;
    for (const Paragraph& p : splitParagraphs(runs)) {
        std::vector<Unit> queue = splitUnits(p, m);
        std::vector<std::vector<Unit>> lines(1);
        double lineWidth = 0;
        for (size_t qi = 0; qi < queue.size(); ++qi) {
            Unit u = queue[qi];
            std::vector<Unit>& cur = lines.back();
            bool overflow = wordWrap && lineWidth + u.width > maxWidth;
            if (overflow && u.sticky && !u.space && cur.size() >= 2 && !cur.back().space &&
                !cur.back().sticky) {
                // A closing mark may not start a line: the character before it goes down with
                // it, so the line stays inside its box.
                Unit last = cur.back();
                cur.pop_back();
                lines.emplace_back(1, last);
                lineWidth = last.width;
            }
            if (overflow && !u.space && !u.sticky) {
                bool hasInk =
                    std::any_of(cur.begin(), cur.end(), [](const Unit& x) { return !x.space; });
                if (hasInk) {
                    lines.emplace_back();
                    lineWidth = 0;
                } else if (u.end - u.begin > 1 && u.width > maxWidth) {
                    // A word wider than the whole line: break it between characters.
                    std::vector<Unit> chars = splitChars(u, p.pieces[u.run], m);
                    if (chars.size() > 1) {
                        queue.erase(queue.begin() + qi);
                        queue.insert(queue.begin() + qi, chars.begin(), chars.end());
                        --qi;
                        continue;
                    }
                }
            }
            std::vector<Unit>& line = lines.back();
            // A wrapped line does not start with the space it wrapped at.
            if (u.space && line.empty() && lines.size() > 1) continue;
            line.push_back(u);
            lineWidth += u.width;
        }
        if (wordWrap) avoidLoneLastCharacter(lines, p, maxWidth);
        for (const std::vector<Unit>& units : lines) {
            LaidOutLine line;
            finishLine(line, p, units, m);
            line.y = y;
            y += line.height;
            out.lines.push_back(std::move(line));
        }
    }
    for (LaidOutLine& line : out.lines) {
        out.textWidth = std::max(out.textWidth, line.width);
        TextAlign a = line.pieces.front().format.align;
        double room = maxWidth - line.width;
        line.x = kTextGutter;
        if (a == TextAlign::Center) line.x += room / 2;
        if (a == TextAlign::Right) line.x += room;
        for (LaidOutPiece& piece : line.pieces) piece.x += line.x;
    }
    out.textHeight = y - kTextGutter;
    return out;
}

}  // namespace engine
