#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class ShareSheet;
class ShareSheetService;
}  // namespace engine

// What a share post needs of the shell: the tweet page for devices without a share sheet,
// the share-movie address (empty until it has been fetched) and the game's download link.
struct Services;

struct ShareLinks {
    std::function<void(const std::string& text)> tweet;
    std::function<std::string()> movieUrl;
    std::string downloadLink;
};

// The share button's post of one screen. It holds at most one sheet: a new post releases
// the old one first, so does the sheet's own completion or cancellation, and so does the
// poster's teardown, after which nothing of the sheet calls back.
class SharePoster {
  public:
    static constexpr const char* kTitleSuffix = " - Velmora";

    SharePoster() = default;
    ~SharePoster() { release(); }
    SharePoster(const SharePoster&) = delete;
    SharePoster& operator=(const SharePoster&) = delete;

    // The message with the title suffix.
    static std::string shareText(const std::string& message);
    // The share text, a line break, the download line and two line breaks.
    static std::string sheetText(const std::string& shareText, const std::string& downloadLink);

    // Posts the message: on a sheet when the device has one, else on the tweet page. True
    // when the post went the sheet's way (launched or failed), where the screen plays its
    // click; the tweet page goes without one. Failures are swallowed.
    bool post(engine::ShareSheetService* sheets, const ShareLinks* links,
              const std::string& message);
    // A tap on a screen's share button: the post with the game's services, then the click
    // where the post went the sheet's way.
    void tapped(const Services& services, const std::string& message);
    void release();
    bool holdsSheet() const { return sheet_ != nullptr; }

  private:
    std::shared_ptr<engine::ShareSheet> sheet_;
};
