#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Container.h"
#include "engine/display/Event.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "engine/platform/ShareSheet.h"

namespace engine {

class Stage;

// Puts text on the clipboard; false when it could not.
using CopyToClipboard = std::function<bool(const std::string& text)>;

// How the share dialog looks, given by the game so that it looks like the game's own dialogs;
// the defaults are a plain white box.
struct ShareDialogLook {
    struct Button {
        Color face, label;
        Color highlight = 0;  // a lighter band over the face's upper half; alpha 0: none
        Color shadow = 0;     // under the face, a little lower; alpha 0: none
        Color border = 0;     // and the label's outline
    };
    Color backdrop = 0x99000000;
    Color panel = 0xFFFFFFFF, panelBorder = 0;
    std::string title;  // in a band at the top of the panel; empty: no band
    Color titleBand = 0, titleColor = 0xFF222222, titleOutline = 0;
    Color text = 0xFF222222;
    Color textBox = 0, textBoxBorder = 0;  // a field behind the text; alpha 0: none
    Button copy{0xFF2F80ED, 0xFFFFFFFF};
    Button cancel{0xFFDDDDDD, 0xFF222222};
};

// The desktop's share sheet: our own dialog laid over the whole stage (the stage's overlay,
// like the web views), showing the message and the URL. "复制" copies both to the clipboard
// and completes, whether or not the clipboard took them; "取消" cancels. Either closes it.
// While it shows, its backdrop covers the whole screen, letterbox bands included, above the
// web views: nothing below it takes a touch.
class ShareDialog : public ShareSheet {
  public:
    ShareDialog(Stage& stage, CopyToClipboard copy, ShareDialogLook look = {});
    ~ShareDialog() override;
    ShareDialog(const ShareDialog&) = delete;
    ShareDialog& operator=(const ShareDialog&) = delete;

    void clear() override;
    void setMessage(const std::string& message) override { message_ = message; }
    void addUrl(const std::string& url) override;
    bool launch() override;

    bool shown() const { return surface_->parent() != nullptr; }
    // The text the dialog shows and copies: the message, then the URLs a line each.
    std::string text() const;
    const std::shared_ptr<Container>& copyButton() const { return copyButton_; }
    const std::shared_ptr<Container>& cancelButton() const { return cancelButton_; }

  protected:
    void dismiss() override;

  private:
    std::shared_ptr<Container> makeButton(const char* label, double x, double y, bool copy);
    void pressed(bool copy);
    void layOut();

    Stage& stage_;
    CopyToClipboard copy_;
    ShareDialogLook look_;
    std::string message_, urls_;
    std::shared_ptr<Container> surface_, copyButton_, cancelButton_;
    std::shared_ptr<Shape> backdrop_, panel_;
    std::shared_ptr<TextField> title_, text_;
};

// Sheets for every service, all shown as ShareDialog.
class ShareDialogService : public ShareSheetService {
  public:
    ShareDialogService(Stage& stage, CopyToClipboard copy, ShareDialogLook look = {})
        : stage_(stage), copy_(std::move(copy)), look_(std::move(look)) {}
    bool supported() const override { return true; }
    std::shared_ptr<ShareSheet> make(const std::string& service) override;

  private:
    Stage& stage_;
    CopyToClipboard copy_;
    ShareDialogLook look_;
};

}  // namespace engine
