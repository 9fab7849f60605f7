#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Shape.h"
#include "engine/display/TextLayout.h"

namespace engine {

// A text box. The box is boxWidth x boxHeight from the object's origin; the text is laid out
// inside it (line breaks at "\r" and "\n", wrapped at the box width when wordWrap is on).
// Text past the box is still drawn, so an overflow shows on screen instead of hiding.
class TextField : public DisplayObject {
  public:
    std::string text;
    TextFormat format;
    double boxWidth = 100;
    double boxHeight = 30;
    bool wordWrap = false;
    bool multiline = true;

    Rect contentBounds() const override { return {0, 0, boxWidth, boxHeight}; }

    // Sets the text from markup: <font color="#RRGGBB" size="N" face="…">, <b>, <i>, <u>,
    // <br>, <p align="left|center|right"> and the entities &lt; &gt; &amp; &quot; &apos;
    // &nbsp;. Unknown tags are dropped. `text` becomes the plain text ("\r" at each break);
    // parts without markup take `format`.
    void setHtmlText(const std::string& html);
    // The markup last set while `text` still matches it; otherwise markup built from `text`
    // and `format`, so a template can be read, have a token replaced and be set again.
    std::string htmlText() const;

    // The styled runs the text is drawn from.
    std::vector<TextRun> runs() const;
    // The same runs handed to f(std::string_view text, const TextFormat&) in order, the
    // texts as views of `text`: for what reads them every frame without keeping them.
    template <class F>
    void forEachRun(F&& f) const {
        if (!usesHtml()) return f(std::string_view(text), format);
        for (const Span& s : spans_)
            f(std::string_view(text).substr(s.begin, s.end - s.begin), s.format);
    }
    // The layout of the current text, recomputed when text, format, box or fonts change.
    const TextLayout& layout() const;
    double textWidth() const { return layout().textWidth; }
    double textHeight() const { return layout().textHeight; }

  private:
    struct Span {
        size_t begin, end;
        TextFormat format;
    };
    std::string html_;       // markup as set
    std::string htmlPlain_;  // the plain text it gave
    std::vector<Span> spans_;
    unsigned htmlVersion_ = 0;

    struct Cache {
        std::string text;
        TextFormat format;
        double boxWidth = -1;
        bool wordWrap = false;
        bool html = false;
        unsigned htmlVersion = 0;
        unsigned generation = 0;
        TextLayout layout;
    };
    mutable Cache cache_;
    bool usesHtml() const { return !spans_.empty() && text == htmlPlain_; }
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine
