#pragma once

#include <optional>
#include <string>

#include "engine/platform/Value.h"

namespace engine {

// The JSON form of Values used by the save files. Every kind reads back as the kind written:
//   nothing -> null, true/false -> true/false, text -> string, list -> array,
//   record -> object, int -> integer without fraction or exponent (1),
//   real -> number that always has a fraction or an exponent (1.0, 2.5e+20); reals JSON cannot
//           hold are tagged objects {"$real": "NaN" | "Infinity" | "-Infinity"}.
// A record key starting with '$' is written with one more '$' in front ("$x" -> "$$x"), so a
// lone '$' key only ever marks a tag.
// Reading is lenient about kinds: an integer outside the 32-bit range reads as a real, an
// unknown tag reads as an ordinary record.
namespace valuejson {

// Deepest nesting written or read; deeper data (or a list that contains itself) is refused.
constexpr int kMaxDepth = 256;

// The JSON text, or nothing when the value nests too deeply. Invalid UTF-8 in texts is
// replaced by U+FFFD. indent < 0 writes one line.
std::optional<std::string> encode(const Value& value, int indent = -1);
// The value, or nothing (with the reason in *error) when the text is not JSON or nests too
// deeply.
std::optional<Value> decode(const std::string& text, std::string* error = nullptr);

}  // namespace valuejson
}  // namespace engine
