/*
 * Shows a share post in a dialog drawn on the stage, with one button that copies the text and one
 * that cancels. The constructor builds the display objects once; launch fills and sizes the panel
 * from the current text and look, then puts the surface on the stage's overlay. A tap on a button
 * goes to pressed, which takes the surface down before it reports the outcome. The stage is held
 * by reference and must outlive the dialog.
 */
#include "engine/web/ShareDialog.h"

#include "engine/display/Stage.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr double kMargin = 40;
constexpr double kPanelHeight = 440;
constexpr double kPadding = 24;
constexpr double kButtonWidth = 230;
constexpr double kButtonHeight = 84;
constexpr double kTitleBand = 56;
// Stage sizes the backdrop reaches beyond the stage on every side: the letterbox bands of any
// screen or window shape lie inside it.
constexpr double kBackdropReach = 4;

// The top byte is the opacity: 0x00FFFFFF counts as not there, 0x80000000 as there. The look
// switches off outlines, borders, shadows and boxes this way.
bool seen(Color c) {
    return (c >> 24) != 0;
}

}  // namespace

ShareDialog::ShareDialog(Stage& stage, CopyToClipboard copy, ShareDialogLook look)
    : stage_(stage), copy_(std::move(copy)), look_(std::move(look)) {
    // The look argument has been moved from by now, so the body reads look_.
    surface_ = std::make_shared<Container>();
    surface_->name = "shareDialog";
    // The backdrop takes every touch meant for the stage, and for the views of the overlay
    // below, while the dialog shows.
    backdrop_ = std::make_shared<Shape>();
    panel_ = std::make_shared<Shape>();
    title_ = std::make_shared<TextField>();
    title_->format.size = 30;
    title_->format.bold = true;
    title_->format.align = TextAlign::Center;
    title_->format.color = look_.titleColor;
    if (seen(look_.titleOutline)) {
        title_->format.outlineColor = look_.titleOutline;
        title_->format.outlineWidth = 3;
    }
    title_->mouseEnabled = false;
    text_ = std::make_shared<TextField>();
    text_->format.size = 22;
    text_->format.color = look_.text;
    text_->format.leading = 6;
    text_->wordWrap = true;
    text_->mouseEnabled = false;
    // Later children lie on top, so the backdrop goes in first and makeButton adds the buttons
    // after the rest.
    surface_->addChild(backdrop_);
    surface_->addChild(panel_);
    surface_->addChild(title_);
    surface_->addChild(text_);
    const double w = stage_.stageWidth, top = (stage_.stageHeight - kPanelHeight) / 2;
    const double buttonY = top + kPanelHeight - kPadding - kButtonHeight;
    // On a stage 800 wide the copy button spans 158 to 388 and the cancel button starts at 412,
    // which leaves one kPadding between them, centred.
    copyButton_ = makeButton("复制", w / 2 - kPadding / 2 - kButtonWidth, buttonY, true);
    cancelButton_ = makeButton("取消", w / 2 + kPadding / 2, buttonY, false);
}

ShareDialog::~ShareDialog() {
    // The button listeners hold a bare `this`; a surface left on the overlay would call into a
    // dialog that is gone.
    surface_->removeFromParent();
}

std::shared_ptr<Container> ShareDialog::makeButton(const char* label, double x, double y,
                                                   bool copy) {
    const ShareDialogLook::Button& look = copy ? look_.copy : look_.cancel;
    auto button = std::make_shared<Container>();
    button->name = copy ? "copy" : "cancel";
    button->x = x;
    button->y = y;
    auto face = std::make_shared<Shape>();
    const double radius = kButtonHeight * 0.43;
    // Drawn before the face, which covers all of it but the edge that sticks out to the right and
    // below.
    if (seen(look.shadow))
        face->addRoundRect({3, 6, kButtonWidth, kButtonHeight}, radius, look.shadow);
    face->addRoundRect({0, 0, kButtonWidth, kButtonHeight}, radius, look.face, look.border,
                       seen(look.border) ? 3 : 0);
    if (seen(look.highlight))
        face->addRoundRect({8, 5, kButtonWidth - 16, kButtonHeight * 0.43}, radius * 0.55,
                           look.highlight);
    auto caption = std::make_shared<TextField>();
    caption->text = label;
    caption->format.size = 30;
    caption->format.bold = seen(look.border);
    caption->format.color = look.label;
    if (seen(look.border)) {
        caption->format.outlineColor = look.border;
        caption->format.outlineWidth = 3;
    }
    caption->format.align = TextAlign::Center;
    caption->boxWidth = kButtonWidth;
    caption->boxHeight = kButtonHeight;
    // Centres a single line, taking its height as 1.4 times the font size: (84 - 42) / 2 = 21.
    caption->y = (kButtonHeight - 30 * 1.4) / 2;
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
    // Links are kept apart from the message so that text() can put them after it, one to a line.
    urls_ += url + "\n";
}

std::string ShareDialog::text() const {
    // The same string is shown in the panel and given to the clipboard, so what is copied is what
    // was seen.
    return message_ + urls_;
}

void ShareDialog::layOut() {
    const double w = stage_.stageWidth, h = stage_.stageHeight;
    const double top = (h - kPanelHeight) / 2, panelW = w - 2 * kMargin;
    // The shapes are reused from one launch to the next; without clearing them each launch would
    // draw over the last.
    backdrop_->clear();
    // For a width of 800 this runs from -3200 to 4000, four stage widths past either edge.
    backdrop_->addRect({-w * kBackdropReach, -h * kBackdropReach, w * (2 * kBackdropReach + 1),
                        h * (2 * kBackdropReach + 1)},
                       look_.backdrop);
    panel_->clear();
    panel_->addRoundRect({kMargin, top, panelW, kPanelHeight}, 18, look_.panel, look_.panelBorder,
                         seen(look_.panelBorder) ? 4 : 0);
    double textTop = top + kPadding;
    title_->visible = !look_.title.empty();
    if (title_->visible) {
        panel_->addRoundRect({kMargin + 10, top + 10, panelW - 20, kTitleBand}, 12,
                             look_.titleBand);
        title_->text = look_.title;
        title_->x = kMargin + 10;
        title_->y = top + 10 + (kTitleBand - 30 * 1.4) / 2;
        title_->boxWidth = panelW - 20;
        title_->boxHeight = kTitleBand;
        // The text takes what is left between the title and the buttons: it starts 82 below the
        // panel's top with a title and 24 without, which gives a box 226 or 284 high.
        textTop = top + 10 + kTitleBand + 16;
    }
    const double buttonTop = top + kPanelHeight - kPadding - kButtonHeight;
    const Rect box{kMargin + kPadding, textTop, panelW - 2 * kPadding,
                   buttonTop - kPadding - textTop};
    if (seen(look_.textBox) || seen(look_.textBoxBorder))
        panel_->addRoundRect(box, 12, look_.textBox, look_.textBoxBorder,
                             seen(look_.textBoxBorder) ? 2 : 0);
    // Text is set in from the edge only when the box has a visible fill; a border alone leaves it
    // at the box's edge.
    const double inset = seen(look_.textBox) ? 14 : 0;
    text_->text = text();
    text_->x = box.x + inset;
    text_->y = box.y + inset;
    text_->boxWidth = box.w - 2 * inset;
    text_->boxHeight = box.h - 2 * inset;
}

bool ShareDialog::launch() {
    // A released dialog is refused before anything is drawn or added.
    if (released()) return false;
    layOut();
    // On top of the overlay: above every web view, whenever it was made.
    if (shown()) surface_->removeFromParent();
    stage_.overlay->addChild(surface_);
    return true;
}

void ShareDialog::pressed(bool copy) {
    // Ignores a release that arrives once the dialog is down, so one showing reports one outcome.
    if (!shown()) return;
    // The listener below may drop the last handle on this dialog.
    std::shared_ptr<ShareSheet> keep = weak_from_this().lock();
    surface_->removeFromParent();
    if (copy) {
        // A missing copy function counts as a refusal, and a refusal is only logged: the copy
        // button ends in complete() either way.
        if (!copy_ || !copy_(text())) engine::log::info() << "the clipboard did not take the post";
        complete();
    } else {
        cancel();
    }
}

void ShareDialog::dismiss() {
    // Takes the dialog down without reporting either outcome, unlike a press on a button.
    surface_->removeFromParent();
}

std::shared_ptr<ShareSheet> ShareDialogService::make(const std::string&) {
    // Each dialog gets its own copy of the look and the copy function, but shares the stage. The
    // string argument plays no part.
    return std::make_shared<ShareDialog>(stage_, copy_, look_);
}

}  // namespace engine
