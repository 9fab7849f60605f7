#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Shape.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    double size = 24;
    Color color = 0xFF000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    Color outlineColor = 0;  // alpha 0: no outline
    double outlineWidth = 0;
    double leading = 0;  // extra space between lines

    bool operator==(const TextFormat&) const = default;
};

// A piece of text in one format; a field's content is a list of them.
struct TextRun {
    std::string text;
    TextFormat format;
};

// Font measurements, in stage units, for text of a given size. The renderer installs one
// backed by the real font; until then an estimate keeps layout working without any font.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // Advance width of a UTF-8 string laid out on one line.
    virtual double advance(std::string_view utf8, double size, bool bold) const = 0;
    // Distance from one baseline to the next.
    virtual double lineHeight(double size) const = 0;
};

// Full-width characters one em wide, everything else 0.55 em, lines 1.25 em apart.
class EstimatedTextMetrics : public TextMetrics {
  public:
    double advance(std::string_view utf8, double size, bool bold) const override;
    double lineHeight(double size) const override { return size * 1.25; }
};

// Replaces the metrics every layout uses; null puts the estimate back.
void installTextMetrics(std::shared_ptr<const TextMetrics> metrics);
const TextMetrics& textMetrics();
// Changes whenever other metrics are installed, so cached layouts know they are stale.
unsigned textMetricsGeneration();

struct LaidOutPiece {
    std::string text;
    TextFormat format;
    double x = 0;  // from the field's origin
    double width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutPiece> pieces;
    double x = 0, y = 0;  // top-left of the line, from the field's origin
    double width = 0;     // without trailing spaces
    double height = 0;    // line height including leading
    double fontSize = 0;  // the largest size on the line
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    double textWidth = 0;   // widest line
    double textHeight = 0;  // all lines
};

// Space between the box edge and the text, on every side.
inline constexpr double kTextGutter = 2;

// Lays runs out in a box of boxWidth: "\r", "\n" and "\r\n" break lines; with wordWrap, lines
// also break at the box width, between any two CJK characters and at spaces, keeping Latin
// words whole unless a word alone is wider than the box. Closing marks never start a line,
// and a wrapped paragraph never ends on one character alone: its line before gives it one
// more when it can. Each line is aligned by the format of its first piece.
TextLayout layoutText(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap);

// UTF-8 helpers shared by layout and rendering.
// Decodes the code point at i and moves i past it (a bad byte reads as U+FFFD, one byte).
char32_t decodeUtf8(std::string_view s, size_t& i);
bool isCjk(char32_t c);

}  // namespace engine
