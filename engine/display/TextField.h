#pragma once

#include <string>

#include "engine/display/DisplayObject.h"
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
};

// A text box. The box is boxWidth x boxHeight from the object's origin; the text is laid out
// inside it (line breaks at "\r" and "\n", wrapped at the box width when wordWrap is on).
class TextField : public DisplayObject {
  public:
    std::string text;
    TextFormat format;
    double boxWidth = 100;
    double boxHeight = 30;
    bool wordWrap = false;
    bool multiline = true;

    Rect contentBounds() const override { return {0, 0, boxWidth, boxHeight}; }
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine
