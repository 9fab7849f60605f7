#pragma once

#include <string>

// The two outside ad networks whose pages an ad view keeps inside itself (their own
// navigations are not taps on our links). Settings, empty by default; an empty word matches
// no address, so that an unset network never keeps every link in the view.
struct AdNetworks {
    std::string aHostWord;  // a word of network A's ID host
    std::string aSite;      // network A's corporate site, host and path without a scheme
    std::string bHost1, bHost2;

    // Whether url contains word, an empty word never matching.
    static bool mentions(const std::string& url, const std::string& word) {
        return !word.empty() && url.find(word) != std::string::npos;
    }
};
