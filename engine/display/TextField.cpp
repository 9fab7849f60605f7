/*
 * Turns simple markup into plain text with format spans, writes markup back, and keeps the
 * laid-out result. setHtmlText walks the markup once with a stack of formats, whose top applies to
 * the text that follows, and records spans as byte offsets into the plain text. layout feeds the
 * runs to layoutText and repeats that only when one of the values it depends on has changed.
 */
#include "engine/display/TextField.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// Changes ASCII letters only and keeps the length, so an offset in the result fits the source as
// well. attribute depends on that.
std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// The value of attribute `name` inside a tag's text, or empty.
std::string attribute(std::string_view tag, std::string_view name) {
    // Names are searched in the lowered copy, so name must be passed in lower case. Values are cut
    // from tag itself and keep their case.
    std::string t = lower(tag);
    size_t at = 0;
    while ((at = t.find(name, at)) != std::string::npos) {
        bool boundary = at == 0 || t[at - 1] == ' ' || t[at - 1] == '\t';
        size_t eq = at + name.size();
        while (eq < t.size() && t[eq] == ' ') ++eq;
        if (!boundary || eq >= t.size() || t[eq] != '=') {
            at += name.size();
            continue;
        }
        size_t v = eq + 1;
        while (v < t.size() && t[v] == ' ') ++v;
        if (v >= t.size()) return {};
        char q = tag[v];
        if (q == '"' || q == '\'') {
            size_t close = tag.find(q, v + 1);
            // Without a closing quote the value runs to the end of the tag.
            if (close == std::string::npos) close = tag.size();
            return std::string(tag.substr(v + 1, close - v - 1));
        }
        // A slash also ends an unquoted value, so size=12/ gives "12".
        size_t e = v;
        while (e < tag.size() && tag[e] != ' ' && tag[e] != '/') ++e;
        return std::string(tag.substr(v, e - v));
    }
    return {};
}

void appendEntity(std::string& out, std::string_view name) {
    if (name == "lt")
        out += '<';
    else if (name == "gt")
        out += '>';
    else if (name == "amp")
        out += '&';
    else if (name == "quot")
        out += '"';
    else if (name == "apos")
        out += '\'';
    else if (name == "nbsp")
        out += ' ';
    else {
        // An unknown entity, numeric ones included, is put back as it was written.
        out += '&';
        out += name;
        out += ';';
    }
}

// Quotes stay as they are, since the result goes between tags and not into an attribute.
std::string escape(std::string_view s) {
    std::string r;
    for (char c : s) {
        if (c == '<')
            r += "&lt;";
        else if (c == '>')
            r += "&gt;";
        else if (c == '&')
            r += "&amp;";
        else if (c == '\r' || c == '\n')
            r += "<br>";
        else
            r += c;
    }
    return r;
}

const char* alignName(TextAlign a) {
    return a == TextAlign::Center ? "center" : a == TextAlign::Right ? "right" : "left";
}

}  // namespace

void TextField::setHtmlText(const std::string& html) {
    // The bottom entry is the field's own format. Each pop first checks that more than one entry
    // is left, so stray end tags cannot empty the stack and back() stays valid.
    std::vector<TextFormat> stack{format};
    std::string plain;
    std::vector<Span> spans;
    bool paragraphOpen = false;
    // Adds text under the top format, lengthening the last span when it ends here with an equal
    // format. "ab<i>cd</i>" makes one span from 0 to 4, because the i tag changes nothing in the
    // format. The span is set before plain grows, since its start is the old length.
    auto addText = [&](std::string_view s) {
        if (s.empty()) return;
        if (!spans.empty() && spans.back().end == plain.size() &&
            spans.back().format == stack.back())
            spans.back().end += s.size();
        else
            spans.push_back({plain.size(), plain.size() + s.size(), stack.back()});
        plain += s;
    };
    size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c == '<') {
            size_t close = html.find('>', i);
            // A '<' that is never closed is shown as text, with all that follows it.
            if (close == std::string::npos) {
                addText(std::string_view(html).substr(i));
                break;
            }
            std::string_view tag = std::string_view(html).substr(i + 1, close - i - 1);
            // Moved past the tag before it is handled, because several branches below leave
            // through continue.
            i = close + 1;
            bool end = !tag.empty() && tag[0] == '/';
            std::string_view body = end ? tag.substr(1) : tag;
            // Stopping at a slash makes "br/" read as br. With no separator, nameEnd is npos and
            // substr takes the whole body.
            size_t nameEnd = body.find_first_of(" \t/");
            std::string name = lower(body.substr(0, nameEnd));
            if (name == "br") {
                addText("\r");
            } else if (name == "p") {
                // An end tag adds no line break; the next opening p does. So "<p>a</p><p>b</p>"
                // becomes "a\rb", with no break at the end.
                if (end) {
                    paragraphOpen = false;
                    if (stack.size() > 1) stack.pop_back();
                    continue;
                }
                // paragraphOpen covers an unclosed paragraph that has no text yet. The break is
                // added before the push, so it takes the surrounding format.
                if (paragraphOpen || !plain.empty()) addText("\r");
                paragraphOpen = true;
                TextFormat f = stack.back();
                std::string a = lower(attribute(body, "align"));
                if (a == "center") f.align = TextAlign::Center;
                if (a == "right") f.align = TextAlign::Right;
                if (a == "left") f.align = TextAlign::Left;
                stack.push_back(f);
            } else if (name == "font" || name == "b" || name == "i" || name == "u" ||
                       name == "span" || name == "textformat") {
                if (end) {
                    // Pops the top entry whatever its tag was; names are not matched.
                    if (stack.size() > 1) stack.pop_back();
                    continue;
                }
                TextFormat f = stack.back();
                if (name == "b") f.bold = true;
                if (name == "font") {
                    std::string col = attribute(body, "color");
                    if (!col.empty() && col[0] == '#') col.erase(0, 1);
                    // Only six digits that strtoul reads to the end are taken, and the colour is
                    // made opaque: "#FF8000" gives 0xFFFF8000. Anything else keeps the inherited
                    // colour.
                    if (col.size() == 6) {
                        char* stop = nullptr;
                        unsigned long v = std::strtoul(col.c_str(), &stop, 16);
                        if (stop && *stop == 0) f.color = 0xFF000000u | static_cast<Color>(v);
                    }
                    std::string size = attribute(body, "size");
                    if (!size.empty()) {
                        double v = std::atof(size.c_str());
                        // A signed size is relative to the surrounding one: "+2" inside 12 gives
                        // 14. atof returns 0 for text that is no number, and results not above 0
                        // leave the size as it was.
                        if (size[0] == '+' || size[0] == '-') v += f.size;
                        if (v > 0) f.size = v;
                    }
                }
                // A self-closing tag has no end tag to pop its format, so nothing is pushed for
                // it.
                if (!body.empty() && body.back() != '/') stack.push_back(f);
            }
            // Other tags carry nothing we draw.
        } else if (c == '&') {
            size_t semi = html.find(';', i);
            // Allows entity names of up to seven characters. With a semicolon farther off or none,
            // the '&' is plain text and reading goes on right after it.
            if (semi == std::string::npos || semi - i > 8) {
                addText("&");
                ++i;
                continue;
            }
            std::string e;
            appendEntity(e, std::string_view(html).substr(i + 1, semi - i - 1));
            addText(e);
            i = semi + 1;
        } else {
            // The character at i is neither '<' nor '&', so next lies beyond i and the loop moves
            // on.
            size_t next = html.find_first_of("<&", i);
            if (next == std::string::npos) next = html.size();
            std::string_view chunk = std::string_view(html).substr(i, next - i);
            // Raw line breaks in markup are layout of the markup, not of the text.
            std::string clean;
            for (char ch : chunk)
                if (ch != '\n' && ch != '\r') clean += ch;
            addText(clean);
            i = next;
        }
    }
    text = plain;
    html_ = html;
    htmlPlain_ = plain;
    spans_ = std::move(spans);
    // Lets layout notice new markup even when the plain text is the same, as in going from "a" to
    // "<b>a</b>".
    ++htmlVersion_;
    // Markup without text still leaves one empty span, which carries the field's own format.
    if (spans_.empty()) spans_.push_back({0, 0, stack.front()});
}

std::string TextField::htmlText() const {
    if (usesHtml()) return html_;
    char font[64];
    // The mask drops the alpha, leaving six colour digits. %g writes 12 as "12" and takes at most
    // 13 characters, so the tag fits the buffer.
    std::snprintf(font, sizeof font, "<font color=\"#%06X\" size=\"%g\">",
                  static_cast<unsigned>(format.color & 0xFFFFFF), format.size);
    std::string r = std::string("<p align=\"") + alignName(format.align) + "\">" + font;
    if (format.bold) r += "<b>";
    r += escape(text);
    if (format.bold) r += "</b>";
    return r + "</font></p>";
}

std::vector<TextRun> TextField::runs() const {
    std::vector<TextRun> r;
    // Each run copies its piece of text, so the list does not depend on the field afterwards.
    forEachRun([&](std::string_view t, const TextFormat& f) { r.push_back({std::string(t), f}); });
    return r;
}

// Compares the inputs by value on each call, so changed fields need no notice to the cache. A new
// textMetricsGeneration() also forces a fresh layout. The reference points into cache_, so a later
// call that finds a change overwrites what it refers to.
const TextLayout& TextField::layout() const {
    bool html = usesHtml();
    if (cache_.generation != textMetricsGeneration() || cache_.text != text ||
        cache_.format != format || cache_.boxWidth != boxWidth || cache_.wordWrap != wordWrap ||
        cache_.html != html || cache_.htmlVersion != htmlVersion_) {
        cache_.layout = layoutText(runs(), boxWidth, wordWrap);
        cache_.text = text;
        cache_.format = format;
        cache_.boxWidth = boxWidth;
        cache_.wordWrap = wordWrap;
        cache_.html = html;
        cache_.htmlVersion = htmlVersion_;
        cache_.generation = textMetricsGeneration();
    }
    return cache_.layout;
}

}  // namespace engine
