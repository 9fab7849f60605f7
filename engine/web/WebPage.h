#pragma once

#include <string>
#include <string_view>

namespace engine {

// What our web view reads of a page: it runs no scripts and lays nothing out. The title has
// its tags stripped, its entities decoded, tabs and line breaks made spaces and other control
// characters dropped; the picture and link are the first <img src> and <a href> outside
// scripts, styles and comments, as written (resolve them with resolveUrl).
struct WebPage {
    std::string title;
    std::string picture;
    std::string link;

    static WebPage read(std::string_view html);
};

// ref resolved against the address base: absolute addresses as they are, "//host…" with
// base's scheme, "/path" on base's host, "?query" and "#part" on base's path, others beside
// base's last path segment ("a/../b" is not folded). Empty when ref is empty.
std::string resolveUrl(const std::string& base, const std::string& ref);

// The first n characters of UTF-8 text (whole characters, not bytes).
std::string firstCharacters(const std::string& text, size_t n);

}  // namespace engine
