#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A JSON number too big for a double (such as -3e400): the JSON library refuses the whole
// text at it without saying where it was, so this finds the first one and its place.
struct JsonNumberOverflow {
    std::string path;   // where it stands: "symbols[2].children[0].x"
    std::string token;  // the number as written
    size_t offset = 0;  // its first byte in the text
};

// The first number of the text that no double can hold; nothing when there is none (or the
// text fails for another reason first).
std::optional<JsonNumberOverflow> findJsonNumberOverflow(std::string_view text);

}  // namespace engine
