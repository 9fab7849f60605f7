#pragma once

#include <string>

namespace engine {

// Puts UTF-8 text on the system clipboard through SDL; false when SDL could not (no video,
// as in headless runs).
bool copyToClipboard(const std::string& text);

}  // namespace engine
