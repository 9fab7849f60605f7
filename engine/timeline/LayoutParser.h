#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/timeline/SymbolData.h"

namespace engine {

// Reads one layout file's text strictly (format: docs/layouts.md). Checks everything that can
// be checked inside the file: types, unknown fields, ranges, labels, sibling names. References
// to other symbols and pictures are checked by the library. Throws LayoutError.
std::vector<SymbolDef> parseLayout(std::string_view text, const std::string& file);

}  // namespace engine
