/*
 * Reads a page by searching its text, with no document tree, and turns the references found into
 * full addresses. WebPage::read first takes out comments, scripts and styles, then looks in what
 * is left for the title, the first picture and the first link. The helpers take views into the
 * string that read() holds, so it must outlive them. No state is kept between calls and no error
 * is reported: missing markup yields an empty string.
 */
#include "engine/web/WebPage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

// Only A to Z change, whatever the locale, so the bytes of UTF-8 characters compare as they are.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Position of needle in hay at or after from, ignoring ASCII case; npos when absent.
size_t findNoCase(std::string_view hay, std::string_view needle, size_t from = 0) {
    if (needle.empty() || hay.size() < needle.size()) return std::string_view::npos;
    const char first = lower(needle[0]);
    // Adding to i, instead of subtracting from hay.size(), keeps the unsigned arithmetic from
    // wrapping when from lies past the end.
    for (size_t i = from; i + needle.size() <= hay.size(); ++i) {
        if (lower(hay[i]) != first) continue;
        size_t k = 1;
        while (k < needle.size() && lower(hay[i + k]) == lower(needle[k])) ++k;
        if (k == needle.size()) return i;
    }
    return std::string_view::npos;
}

// The html with comments, scripts and styles taken out, so nothing in them counts.
std::string withoutHiddenParts(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            // Up to the next tag at once.
            size_t next = std::min(html.find('<', i), html.size());
            out.append(html.substr(i, next - i));
            i = next;
            continue;
        }
        if (html.compare(i, 4, "<!--") == 0) {
            size_t end = html.find("-->", i + 4);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        bool dropped = false;
        for (std::string_view tag : {std::string_view("script"), std::string_view("style")}) {
            if (html[i] == '<' && findNoCase(html.substr(i + 1, tag.size()), tag) == 0) {
                std::string close = "</" + std::string(tag);
                size_t end = findNoCase(html, close, i);
                // The closing tag goes too, up to its ">"; when either is missing, everything to
                // the end of the page is dropped.
                size_t gt = end == std::string_view::npos ? end : html.find('>', end);
                i = gt == std::string_view::npos ? html.size() : gt + 1;
                dropped = true;
                break;
            }
        }
        if (!dropped) out += html[i++];
    }
    return out;
}

// U+20AC falls in the three-byte range: 0x20AC >> 12 is 2, giving E2, and the next two groups of
// six bits give 82 and AC. Zero, surrogates and values above 0x10FFFF append nothing, since they
// have no place in the text.
void appendUtf8(std::string& out, unsigned long cp) {
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// "&" to ";" of the longest entity read, "&#x10FFFF;" with room to spare.
constexpr size_t kEntityReach = 11;

std::string decodeEntities(std::string_view s) {
    static const struct {
        const char* name;
        const char* text;
    } named[] = {{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                 {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    std::string out;
    out.reserve(s.size());
    // The first ';' at or after the '&' looked at, found again only once passed: a search to
    // the end for every '&' made a page of them quadratic.
    size_t semi = 0;
    bool searched = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        if (!searched || (semi != std::string_view::npos && semi < i)) {
            semi = s.find(';', i);
            searched = true;
        }
        // "&#x10FFFF;" has its ";" nine places after the "&" and passes; at eleven or more the "&"
        // is plain text. This also limits a number to eight digits, which strtoul reads without
        // overflow.
        if (semi == std::string_view::npos || semi - i >= kEntityReach) {
            out += '&';
            continue;
        }
        std::string_view ent = s.substr(i + 1, semi - i - 1);
        bool done = false;
        if (!ent.empty() && ent[0] == '#') {
            bool hex = ent.size() > 1 && (ent[1] == 'x' || ent[1] == 'X');
            std::string digits(ent.substr(hex ? 2 : 1));
            char* end = nullptr;
            unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
            // All of digits must have been read, so "&#12x;" stays as written. A number that
            // appendUtf8 refuses still counts as done: "&#0;" vanishes from the text.
            if (!digits.empty() && end && !*end) {
                appendUtf8(out, cp);
                done = true;
            }
        } else {
            for (const auto& n : named)
                if (ent == n.name) {
                    out += n.text;
                    done = true;
                }
        }
        // Moving i to the ";" skips the entity, so decoded text is not read again: "&amp;lt;"
        // becomes "&lt;", not "<". Otherwise just the "&" is copied and the loop goes on with the
        // character after it.
        if (done)
            i = semi;
        else
            out += '&';
    }
    return out;
}

std::string stripTags(std::string_view s) {
    std::string out;
    bool inTag = false;
    for (char c : s) {
        if (c == '<')
            inTag = true;
        else if (c == '>' && inTag)
            inTag = false;
        else if (!inTag)
            out += c;
    }
    return out;
}

std::string cleanTitle(std::string_view raw) {
    // Tags go first: decoding first would turn "&lt;b&gt;" into "<b>", and stripTags would then
    // remove it.
    std::string text = decodeEntities(stripTags(raw));
    std::string out;
    // Unsigned, because where char is signed the bytes from 0x80 up would be negative, and the
    // control character test would drop them and break UTF-8.
    for (unsigned char c : text) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        if (c < 0x20 || c == 0x7F) continue;
        out += static_cast<char>(c);
    }
    size_t a = out.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = out.find_last_not_of(' ');
    return out.substr(a, b - a + 1);
}

// The value of attribute name in the first tag called tag; empty when there is none.
std::string firstAttribute(std::string_view html, std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = findNoCase(html, "<" + std::string(tag), at)) != std::string_view::npos) {
        size_t after = at + 1 + tag.size();
        // "<a" is also found in "<abbr>", where a "b" follows; only white space after the name
        // makes it the tag looked for.
        if (after < html.size() && !std::isspace(static_cast<unsigned char>(html[after]))) {
            at = after;
            continue;
        }
        size_t gt = html.find('>', after);
        std::string_view attrs =
            html.substr(after, gt == std::string_view::npos ? std::string_view::npos : gt - after);
        size_t p = 0;
        while ((p = findNoCase(attrs, name, p)) != std::string_view::npos) {
            // The name must begin a word and be followed by "=", which passes over "data-src" and
            // "srcset" when "src" is wanted.
            bool startsWord = p == 0 || std::isspace(static_cast<unsigned char>(attrs[p - 1]));
            size_t q = p + name.size();
            while (q < attrs.size() && attrs[q] == ' ') ++q;
            if (!startsWord || q >= attrs.size() || attrs[q] != '=') {
                p += name.size();
                continue;
            }
            ++q;
            while (q < attrs.size() && attrs[q] == ' ') ++q;
            if (q >= attrs.size()) return "";
            std::string value;
            if (attrs[q] == '"' || attrs[q] == '\'') {
                size_t close = attrs.find(attrs[q], q + 1);
                value = std::string(attrs.substr(q + 1, close == std::string_view::npos
                                                            ? std::string_view::npos
                                                            : close - q - 1));
            } else {
                size_t end = q;
                while (end < attrs.size() && !std::isspace(static_cast<unsigned char>(attrs[end])))
                    ++end;
                value = std::string(attrs.substr(q, end - q));
            }
            // Decoded only once the end is known, so that an "&quot;" inside the value does not
            // close it. Trimming comes last and so also removes line breaks written as entities.
            std::string decoded = decodeEntities(value);
            size_t a = decoded.find_first_not_of(" \t\r\n");
            size_t b = decoded.find_last_not_of(" \t\r\n");
            return a == std::string::npos ? "" : decoded.substr(a, b - a + 1);
        }
        return "";
    }
    return "";
}

// "scheme:" at the start, as in an absolute address.
size_t schemeEnd(const std::string& url) {
    // Gives the colon's index. A letter must come first, then letters, digits, "+", "-" or "." up
    // to the colon, so "12:30" and "a/b:c" have no scheme: the digit and the "/" end the search.
    for (size_t i = 0; i < url.size(); ++i) {
        char c = url[i];
        if (c == ':') return i > 0 ? i : std::string::npos;
        bool ok = std::isalpha(static_cast<unsigned char>(c)) ||
                  (i > 0 && (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' ||
                             c == '.'));
        if (!ok) return std::string::npos;
    }
    return std::string::npos;
}

}  // namespace

WebPage WebPage::read(std::string_view html) {
    std::string visible = withoutHiddenParts(html);
    WebPage page;
    size_t open = findNoCase(visible, "<title");
    if (open != std::string::npos) {
        size_t gt = visible.find('>', open);
        // Without the ">" the page has no title; without the closing tag the title runs to the end
        // of the page.
        size_t close = gt == std::string::npos ? gt : findNoCase(visible, "</title", gt);
        if (gt != std::string::npos)
            page.title = cleanTitle(std::string_view(visible).substr(
                gt + 1, close == std::string::npos ? std::string::npos : close - gt - 1));
    }
    page.picture = firstAttribute(visible, "img", "src");
    page.link = firstAttribute(visible, "a", "href");
    return page;
}

std::string resolveUrl(const std::string& base, const std::string& ref) {
    if (ref.empty()) return "";
    if (schemeEnd(ref) != std::string::npos) return ref;
    size_t colon = schemeEnd(base);
    if (colon == std::string::npos) return ref;
    std::string scheme = base.substr(0, colon + 1);
    // Tested before the single "/" below, which "//" would match as well.
    if (ref.compare(0, 2, "//") == 0) return scheme + ref;
    // In "http:" the colon is at 4, so the host starts at 7, past the "//".
    size_t hostStart = base.compare(colon + 1, 2, "//") == 0 ? colon + 3 : colon + 1;
    size_t pathStart = base.find_first_of("/?#", hostStart);
    std::string origin = base.substr(0, pathStart);
    if (ref[0] == '/') return origin + ref;
    // The fragment is cut before the query, since a "?" after the "#" does not start a query.
    std::string noFragment = base.substr(0, base.find('#'));
    if (ref[0] == '#') return noFragment + ref;
    std::string noQuery = noFragment.substr(0, noFragment.find('?'));
    if (ref[0] == '?') return noQuery + ref;
    size_t slash = noQuery.rfind('/');
    // A base without a path has its last "/" in the "//" before the host, and cutting there would
    // lose the host. With a path, "/a/b.html" and "c.png" give "/a/c.png".
    if (slash == std::string::npos || slash < hostStart) return origin + "/" + ref;
    return noQuery.substr(0, slash + 1) + ref;
}

std::string firstCharacters(const std::string& text, size_t n) {
    size_t i = 0, count = 0;
    while (i < text.size() && count < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation byte
        // counts as one character, so i moves on in every pass.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        i += len;
        ++count;
    }
    return text.substr(0, std::min(i, text.size()));
}

}  // namespace engine
