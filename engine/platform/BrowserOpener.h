#pragma once

#include <string>

namespace engine {

// Opens an address in the external browser.
class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    virtual void open(const std::string& url) = 0;
};

}  // namespace engine
