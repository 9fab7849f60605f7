#pragma once

namespace engine {

// Interface for opening an address in the external browser.
class BrowserOpener {
  public:
    virtual ~BrowserOpener() = default;
};

}  // namespace engine
