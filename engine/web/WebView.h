#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "engine/display/Geometry.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PictureDecoder.h"

namespace engine {

class Stage;

// Our web view: a rectangle laid over the whole stage (the stage's overlay, drawn after
// everything in the stage and hit before it) that shows one page fetched through HttpClient.
// It runs no scripts: a page is its title, its first picture and its first link
// (WebPage). The picture is shown fitted to the viewport, else the title.
//
// Events, each on the main thread from a network completion or a touch:
// - onComplete(title) once a page and its picture have arrived and the picture is decoded (a
//   picture that cannot be fetched leaves the title shown; one that is too large, of a format
//   whose size cannot be read from its header, or that does not decode is an error);
// - onError when the page cannot be fetched, answers an error status or is too large, and
//   when the HTTP client gives up waiting;
// - onLocationChange before a navigation the page asks for (a release inside the shown view
//   while its page has an http or https link): cancel() keeps the view where it is,
//   otherwise the target loads in the view. Other links do nothing.
// A newer load cancels the one under way, and a cancelled load delivers nothing.
class WebView {
  public:
    static constexpr size_t kMaxPageBytes = 256 * 1024;
    static constexpr size_t kMaxPictureBytes = 2 * 1024 * 1024;
    static constexpr int kMaxPictureSide = 2048;
    static constexpr uint64_t kMaxPicturePixels = 4194304;
    static constexpr size_t kTitleShown = 80;  // characters of a title shown in place of a picture
    // A viewport this high up or higher is out of sight, as is an empty one.
    static constexpr double kHiddenY = -1000;

    struct LocationChange {
        std::string target;   // the address the page asks for
        std::string current;  // the view's address now
        bool cancelled = false;
        void cancel() { cancelled = true; }
    };

    // http or decoder may be null: no page ever loads, or pictures show as titles.
    WebView(Stage& stage, HttpClient* http, PictureDecoder* decoder);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    void load(const std::string& url);
    // Cancels the load under way, if any; the page shown stays.
    void stop();

    // In stage units; beyond the stage it lies in the letterbox bands.
    void setViewport(const Rect& r);
    const Rect& viewport() const { return viewport_; }
    bool shown() const;
    bool loading() const { return request_ != 0 || decoding_ != 0; }

    // The address asked for last, or the target of the last followed navigation.
    const std::string& location() const { return location_; }
    // The shown page's title and link (resolved); empty before the first page.
    const std::string& title() const { return title_; }
    const std::string& link() const { return link_; }
    bool showsPicture() const { return picture_->visible; }

    std::function<void(const std::string& title)> onComplete;
    std::function<void()> onError;
    std::function<void(LocationChange&)> onLocationChange;

    // What a release inside the view does (the view listens for it on its surface).
    void released();

  private:
    void pageArrived(uint64_t generation, const std::string& body);
    void pictureArrived(uint64_t generation, std::string bytes);
    void pictureDecoded(uint64_t generation, std::shared_ptr<PixelBuffer> pixels);
    void showPage(const std::string& title, const std::string& link,
                  std::shared_ptr<PixelBuffer> pixels);
    void failed(uint64_t generation);
    void layout();

    Stage& stage_;
    HttpClient* http_;
    PictureDecoder* decoder_;
    std::shared_ptr<Container> surface_;
    std::shared_ptr<Shape> background_;
    std::shared_ptr<Bitmap> picture_;
    std::shared_ptr<TextField> text_;
    Rect viewport_;
    std::string location_, title_, link_;
    // The page being loaded, until its picture comes.
    std::string pendingTitle_, pendingLink_;
    HttpClient::RequestId request_ = 0;
    PictureDecoder::RequestId decoding_ = 0;
    uint64_t generation_ = 0;
    ListenerId releaseListener_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
