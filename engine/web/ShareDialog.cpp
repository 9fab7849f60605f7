#include "engine/web/ShareDialog.h"

#include "engine/display/Stage.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr double kMargin = 40;
constexpr double kPanelHeight = 440;
constexpr double kPadding = 24;
constexpr double kButtonWidth = 200;
constexpr double kButtonHeight = 72;

}  // namespace

ShareDialog::ShareDialog(Stage& stage, CopyToClipboard copy)
    : stage_(stage), copy_(std::move(copy)) {
    surface_ = std::make_shared<Container>();
    surface_->name = "shareDialog";
    // The backdrop takes every touch meant for the stage below while the dialog shows.
    backdrop_ = std::make_shared<Shape>();
    panel_ = std::make_shared<Shape>();
    text_ = std::make_shared<TextField>();
    text_->format.size = 22;
    text_->format.color = 0xFF222222;
    text_->wordWrap = true;
    text_->mouseEnabled = false;
    surface_->addChild(backdrop_);
    surface_->addChild(panel_);
    surface_->addChild(text_);
    const double w = stage_.stageWidth, top = (stage_.stageHeight - kPanelHeight) / 2;
    const double buttonY = top + kPanelHeight - kPadding - kButtonHeight;
    copyButton_ = makeButton("复制", w / 2 - kPadding / 2 - kButtonWidth, buttonY, true);
    cancelButton_ = makeButton("取消", w / 2 + kPadding / 2, buttonY, false);
}

ShareDialog::~ShareDialog() {
    surface_->removeFromParent();
}

std::shared_ptr<Container> ShareDialog::makeButton(const char* label, double x, double y,
                                                   bool copy) {
    auto button = std::make_shared<Container>();
    button->name = copy ? "copy" : "cancel";
    button->x = x;
    button->y = y;
    auto face = std::make_shared<Shape>();
    face->addRoundRect({0, 0, kButtonWidth, kButtonHeight}, 12, copy ? 0xFF2F80ED : 0xFFDDDDDD);
    auto caption = std::make_shared<TextField>();
    caption->text = label;
    caption->format.size = 26;
    caption->format.color = copy ? 0xFFFFFFFF : 0xFF222222;
    caption->format.align = TextAlign::Center;
    caption->boxWidth = kButtonWidth;
    caption->boxHeight = kButtonHeight;
    caption->y = (kButtonHeight - 26 * 1.4) / 2;
    caption->mouseEnabled = false;
    button->addChild(face);
    button->addChild(caption);
    // The surface is the dialog's own: its listeners go with it.
    button->on(EventType::Release, [this, copy](InputEvent& e) {
        if (e.tap) pressed(copy);
    });
    surface_->addChild(button);
    return button;
}

void ShareDialog::clear() {
    message_.clear();
    urls_.clear();
}

void ShareDialog::addUrl(const std::string& url) {
    urls_ += url + "\n";
}

std::string ShareDialog::text() const {
    return message_ + urls_;
}

void ShareDialog::layOut() {
    const double w = stage_.stageWidth, h = stage_.stageHeight;
    const double top = (h - kPanelHeight) / 2;
    backdrop_->clear();
    backdrop_->addRect({0, 0, w, h}, 0x99000000);
    panel_->clear();
    panel_->addRoundRect({kMargin, top, w - 2 * kMargin, kPanelHeight}, 16, 0xFFFFFFFF);
    text_->text = text();
    text_->x = kMargin + kPadding;
    text_->y = top + kPadding;
    text_->boxWidth = w - 2 * (kMargin + kPadding);
    text_->boxHeight = kPanelHeight - 3 * kPadding - kButtonHeight;
}

bool ShareDialog::launch() {
    if (released()) return false;
    layOut();
    if (!shown()) stage_.overlay->addChild(surface_);
    return true;
}

void ShareDialog::pressed(bool copy) {
    if (!shown()) return;
    // The listener below may drop the last handle on this dialog.
    std::shared_ptr<ShareSheet> keep = weak_from_this().lock();
    surface_->removeFromParent();
    if (copy) {
        if (!copy_ || !copy_(text())) engine::log::info() << "the clipboard did not take the post";
        complete();
    } else {
        cancel();
    }
}

void ShareDialog::dismiss() {
    surface_->removeFromParent();
}

std::shared_ptr<ShareSheet> ShareDialogService::make(const std::string&) {
    return std::make_shared<ShareDialog>(stage_, copy_);
}

}  // namespace engine
