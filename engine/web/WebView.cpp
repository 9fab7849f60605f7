/*
 * Loads a page in up to three asynchronous steps, page text, picture bytes and decoded pixels, and
 * shows the result on a surface in the stage's overlay. Each step carries the generation number of
 * its load, and a result whose number is no longer current is dropped; that is how stopping or
 * loading anew silences the work under way. The page on show is replaced only when a load ends in
 * a picture or falls back to its title, so a failure leaves the earlier page in place. A release
 * on the surface can start the next load.
 */
#include "engine/web/WebView.h"

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/platform/BrowserOpener.h"
#include "engine/platform/PictureHeader.h"
#include "engine/web/WebPage.h"

namespace engine {

WebView::WebView(Stage& stage, HttpClient* http, PictureDecoder* decoder)
    : stage_(stage), http_(http), decoder_(decoder) {
    surface_ = std::make_shared<Container>();
    surface_->name = "webView";
    background_ = std::make_shared<Shape>();
    picture_ = std::make_shared<Bitmap>();
    picture_->visible = false;
    text_ = std::make_shared<TextField>();
    text_->format.size = 20;
    text_->format.color = 0xFF333333;
    text_->format.align = TextAlign::Center;
    text_->wordWrap = true;
    text_->mouseEnabled = false;
    picture_->mouseEnabled = false;
    surface_->addChild(background_);
    surface_->addChild(picture_);
    surface_->addChild(text_);
    surface_->visible = false;
    // Callbacks hold just a weak pointer to alive_, which expires with the view; a shared one
    // would keep the flag alive and defeat the test made before this is used.
    std::weak_ptr<bool> alive = alive_;
    releaseListener_ = surface_->on(EventType::Release, [this, alive](InputEvent&) {
        if (!alive.expired()) released();
    });
    stage_.overlay->addChild(surface_);
}

WebView::~WebView() {
    *alive_ = false;
    // stop() still calls http_ and decoder_, so both must outlive the view.
    stop();
    surface_->listeners.remove(releaseListener_);
    surface_->removeFromParent();
}

void WebView::load(const std::string& url) {
    stop();
    location_ = url;
    // stop() has already raised the number once: a first load runs as 2, a second as 4, and a late
    // answer to the first still carries 2 and is ignored.
    const uint64_t generation = ++generation_;
    if (!http_) {
        // No network on this platform: the load fails on its own, not inside this call.
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    request_ = http_->get(
        url,
        [this, alive, generation](const std::string& body) {
            if (!alive.expired()) pageArrived(generation, body);
        },
        [this, alive, generation] {
            if (!alive.expired()) failed(generation);
        });
}

void WebView::stop() {
    // Raised before the cancels, so that a callback they might set off already counts as stale.
    ++generation_;
    if (request_ && http_) http_->cancel(request_);
    request_ = 0;
    if (decoding_ && decoder_) decoder_->cancel(decoding_);
    decoding_ = 0;
}

namespace {

// The address links and pictures are resolved against: the ad pages' "httpad://" read as
// the "http://" it is fetched as, so a relative link leaves as an http one.
std::string linkBase(const std::string& location) {
    return HttpClient::fetchableUrl(location).value_or(location);
}

// The sides are tested first, so the product is at most 2048 * 2048 = 4194304, exactly the pixel
// limit, and cannot overflow.
bool fits(uint64_t width, uint64_t height) {
    return width <= WebView::kMaxPictureSide && height <= WebView::kMaxPictureSide &&
           width * height <= WebView::kMaxPicturePixels;
}

}  // namespace

void WebView::pageArrived(uint64_t generation, const std::string& body) {
    if (generation != generation_) return;
    // Cleared only after the generation test: a stale answer must not wipe the id of a newer
    // request.
    request_ = 0;
    if (body.size() > kMaxPageBytes) {
        failed(generation);
        return;
    }
    WebPage page = WebPage::read(body);
    const std::string base = linkBase(location_);
    // Held apart from title_ and link_, so that a release during the picture's download still
    // follows the link of the page on show.
    pendingTitle_ = page.title;
    pendingLink_ = resolveUrl(base, page.link);
    if (page.picture.empty()) {
        showPage(pendingTitle_, pendingLink_, nullptr);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    request_ = http_->get(
        resolveUrl(base, page.picture),
        [this, alive, generation](const std::string& bytes) {
            if (!alive.expired()) pictureArrived(generation, bytes);
        },
        [this, alive, generation] {
            // A broken picture leaves the page with its title, as a browser shows it.
            if (alive.expired() || generation != generation_) return;
            request_ = 0;
            showPage(pendingTitle_, pendingLink_, nullptr);
        });
}

void WebView::pictureArrived(uint64_t generation, std::string bytes) {
    if (generation != generation_) return;
    request_ = 0;
    // The size from the header first: a picture too large, or one whose size cannot be
    // known before decoding it, is never decoded.
    auto header = readPictureHeader(bytes);
    if (bytes.size() > kMaxPictureBytes || (header && !fits(header->width, header->height))) {
        failed(generation);
        return;
    }
    if (!decoder_) {
        showPage(pendingTitle_, pendingLink_, nullptr);
        return;
    }
    if (!header) {
        failed(generation);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    decoding_ = decoder_->decode(std::move(bytes), *header,
                                 [this, alive, generation](std::shared_ptr<PixelBuffer> pixels) {
                                     if (!alive.expired()) pictureDecoded(generation, pixels);
                                 });
}

void WebView::pictureDecoded(uint64_t generation, std::shared_ptr<PixelBuffer> pixels) {
    if (generation != generation_) return;
    decoding_ = 0;
    // The pixels are measured again, since the decoded size need not be the one in the header. A
    // size of zero would pass fits(), hence the separate test.
    if (!pixels || pixels->width <= 0 || pixels->height <= 0 ||
        !fits(static_cast<uint64_t>(pixels->width), static_cast<uint64_t>(pixels->height))) {
        failed(generation);
        return;
    }
    showPage(pendingTitle_, pendingLink_, std::move(pixels));
}

void WebView::showPage(const std::string& title, const std::string& link,
                       std::shared_ptr<PixelBuffer> pixels) {
    title_ = title;
    link_ = link;
    if (pixels && pixels->width > 0 && pixels->height > 0) {
        picture_->picture = Picture::fromPixels("webView", std::move(pixels));
        picture_->visible = true;
    } else {
        picture_->picture = nullptr;
        picture_->visible = false;
    }
    text_->text = firstCharacters(title_, kTitleShown);
    text_->visible = !picture_->visible;
    layout();
    // Called last, when the new page is fully in place, because the handler may start another
    // load.
    if (onComplete) {
        auto copy = onComplete;  // the handler may replace itself
        copy(title_);
    }
}

void WebView::failed(uint64_t generation) {
    if (generation != generation_) return;
    request_ = 0;
    if (onError) {
        auto copy = onError;
        copy();
    }
}

void WebView::setViewport(const Rect& r) {
    viewport_ = r;
    layout();
}

bool WebView::shown() const {
    return viewport_.w > 0 && viewport_.h > 0 && viewport_.y > kHiddenY;
}

void WebView::layout() {
    surface_->visible = shown();
    // A hidden view is not laid out; setViewport() runs this again when the view comes into sight.
    if (!surface_->visible) return;
    surface_->x = viewport_.x;
    surface_->y = viewport_.y;
    background_->clear();
    background_->addRect({0, 0, viewport_.w, viewport_.h}, 0xFFFFFFFF);
    if (picture_->visible && picture_->picture) {
        // Fitted inside the viewport without distortion, centred.
        double pw = picture_->picture->width, ph = picture_->picture->height;
        // The smaller ratio wins: a 300x250 picture in a 320x50 viewport gets min(1.07, 0.2) =
        // 0.2, is drawn 60x50 and starts at x = 130.
        double s = std::min(viewport_.w / pw, viewport_.h / ph);
        picture_->scaleX = picture_->scaleY = s;
        picture_->x = (viewport_.w - pw * s) / 2;
        picture_->y = (viewport_.h - ph * s) / 2;
    }
    text_->boxWidth = viewport_.w;
    text_->boxHeight = viewport_.h;
    // A height of 50 gives a size of 12.5 and, below, y = (50 - 17.5) / 2 = 16.25.
    text_->format.size = std::clamp(viewport_.h / 4, 10.0, 24.0);
    text_->x = 0;
    text_->y = std::max(0.0, (viewport_.h - text_->format.size * 1.4) / 2);
}

void WebView::released() {
    if (!shown() || link_.empty() || !BrowserOpener::openableUrl(link_)) return;
    LocationChange change{link_, location_};
    if (onLocationChange) {
        auto copy = onLocationChange;
        copy(change);
    }
    // The handler had change by reference, so a target it rewrote is the one loaded.
    if (!change.cancelled) load(change.target);
}

}  // namespace engine
