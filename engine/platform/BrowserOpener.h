#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens an address in the external browser. Failures are ignored by the game.
class BrowserOpener {
  public:
    virtual ~BrowserOpener() = default;
    virtual void open(const std::string& url) = 0;

    // True for the addresses a browser may be handed: http:// or https:// with a host and no
    // spaces or control characters.
    static bool openableUrl(const std::string& url);
};

// The desktop's opener: runs `xdg-open URL` directly (no shell, the address is one argument),
// without waiting for it. Other addresses are refused with a logged message; an empty one
// silently.
class DesktopBrowserOpener : public BrowserOpener {
  public:
    // The program is looked up on PATH; tests point it at a stand-in.
    explicit DesktopBrowserOpener(std::string program = "xdg-open");
    void open(const std::string& url) override;

  private:
    std::string program_;
};

// Records what it was asked to open and opens nothing (tests, headless runs).
class RecordingBrowserOpener : public BrowserOpener {
  public:
    std::vector<std::string> opened;
    void open(const std::string& url) override { opened.push_back(url); }
};

}  // namespace engine
