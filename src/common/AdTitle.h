#pragma once

#include <string>

// Whether an ad page's title is the answer of a missing or broken page: empty, or holding
// "404", "Not" or "ページが" anywhere (case matters: "not found" passes).
inline bool adTitleFails(const std::string& title) {
    return title.empty() || title.find("404") != std::string::npos ||
           title.find("Not") != std::string::npos || title.find("ページが") != std::string::npos;
}
