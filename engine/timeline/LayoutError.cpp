/*
 * Builds the text of a layout error and keeps its parts for separate reading.
 */
#include "engine/timeline/LayoutError.h"

namespace engine {

namespace {

std::string compose(const std::string& file, const std::string& symbol, const std::string& field,
                    const std::string& message) {
    std::string s = file.empty() ? "layout" : file;
    if (!symbol.empty()) s += ": symbol '" + symbol + "'";
    if (!field.empty()) s += ": field '" + field + "'";
    return s + ": " + message;
}

}  // namespace

// The base class is initialised first, so compose reads the strings before they are moved into the
// members. Without file, symbol and field, "missing" reads "layout: missing".
LayoutError::LayoutError(std::string file, std::string symbol, std::string field,
                         std::string message)
    : std::runtime_error(compose(file, symbol, field, message)),
      file_(std::move(file)),
      symbol_(std::move(symbol)),
      field_(std::move(field)),
      message_(std::move(message)) {}

}  // namespace engine
