#include "src/ads/Appjisha.h"

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"

namespace {

constexpr double kOff = -3000;

// Under what the layout placed in the holder (the header's title).
void putPicture(const std::shared_ptr<engine::DisplayObject>& into, engine::PicturePtr pic) {
    auto* c = dynamic_cast<engine::Container*>(into.get());
    if (!c || !pic) return;
    auto bmp = std::make_shared<engine::Bitmap>(std::move(pic));
    c->addChildAt(bmp, 0);
}

}  // namespace

Appjisha::Appjisha(const engine::ClipContent& content, Services& services, engine::Stage& stage,
                   int /*mode: always the list page*/, Pictures pictures, Shell shell)
    : Clip(content), services_(services), stage_(stage), shell_(std::move(shell)) {
    in_ = getChildByName("_in");
    closeBtn_ = getChildByName("close_btn");
    haikei_ = getChildByName("haikei");
    moji_ = getChildByName("moji");
    loading_ = getChildByName("loading");
    putPicture(haikei_, pictures.wallHaikei);
    putPicture(closeBtn_, pictures.wallClose);
    putPicture(moji_, pictures.wallHeaderJisha);

    // The display this overlay fits: the screen's aspect against the stage's, except on a
    // Windows desktop.
    const int w = shell_.screenWidth, h = shell_.screenHeight;
    if (shell_.os.find("Windows") == std::string::npos && w > 0 && h > 0) {
        long long lhs = static_cast<long long>(h) * 640, rhs = 960LL * w;
        if (lhs < rhs) displayWidth = static_cast<int>(static_cast<double>(w) / h * 960);
        if (lhs > rhs) displaynHeight = static_cast<int>(static_cast<double>(h) / w * 640);
    }
    const double dx = (displayWidth - 640) / 2.0, dy = (displaynHeight - 960) / 2.0;
    if (closeBtn_) {
        closeBtn_->y -= dy;
        closeBtn_->x += dx;
    }
    if (moji_) {
        moji_->y -= dy;
        moji_->x -= dx;
    }
    if (in_) {
        in_->y -= dy;
        in_->x -= dx;
        engine::Rect own = in_->contentBounds();
        if (own.w > 0) in_->scaleX = (displayWidth - 20) / own.w;
        if (own.h > 0) in_->scaleY = (displaynHeight - 120) / own.h;
    }
    adUrl = shell_.pageFor ? shell_.pageFor(displaynHeight) : "";
    // On the click, not the press: closed on the press, the overlay would leave its release
    // to whatever lies beneath (the front desk's menu button).
    subs_.listen(closeBtn_, engine::EventType::Click, [this](engine::InputEvent&) { call_stop(); });
    if (loading_) loading_->visible = false;
    standOff();
}

void Appjisha::placeView() {
    adZengamen = std::make_unique<AdAppJisha>(
        services_, stage_, adUrl,
        AdZengamen::Owner{[this] { _complete(); }, [this] { _error(); }, shell_.withCacheBreaker,
                          shell_.aHostWord});
    int ix = in_ ? static_cast<int>(in_->x) : 10, iy = in_ ? static_cast<int>(in_->y) : 110;
    adZengamen->_set(ix, iy, displayWidth - 20, displaynHeight - 120);
}

void Appjisha::standOff() {
    x = kOff;
    y = kOff;
}

void Appjisha::_start() {
    if (auto* p = parent()) p->raiseToTop(this);
    x = 0;
    y = 0;
    if (stat != 2 && loading_) loading_->visible = true;
    adZengamen->_start();
}

void Appjisha::_complete() {
    if (loading_) loading_->visible = false;
    stat = 2;
    x = 0;
    y = 0;
}

void Appjisha::_error() {
    // The list stays open without a page until it is closed; the next opening tries again.
    stat = 9;
}

void Appjisha::call_stop() {
    standOff();
    adZengamen->_stop();
    if (shell_.call_appJisha_stop) shell_.call_appJisha_stop();
}

void Appjisha::closeQuietly() {
    adZengamen->_stop();
    standOff();
}
