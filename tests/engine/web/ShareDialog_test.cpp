/*
 * Launches share dialogs on a real stage with a fake clipboard, presses their buttons and counts
 * the callbacks. Copy passes the text to the clipboard function, then completes and closes; cancel
 * closes without copying. A dialog that was released closes too, but calls nobody back. The
 * fixture's counters keep adding up across the dialogs launched within one test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/web/ShareDialog.h"

namespace {

using engine::ShareDialog;

// The stage must stay declared before the service, which is built from it. The clipboard function
// records each text even when it is set to report failure.
struct ShareDialogTest : ::testing::Test {
    engine::Stage stage;
    std::vector<std::string> copied;
    bool clipboardWorks = true;
    engine::ShareDialogService service{stage, [this](const std::string& t) {
                                           copied.push_back(t);
                                           return clipboardWorks;
                                       }};
    int completions = 0, cancellations = 0;

    // Gives back a dialog already on screen. The caller's pointer matters: dropping it takes the
    // dialog off the stage.
    std::shared_ptr<ShareDialog> launched() {
        auto sheet = std::dynamic_pointer_cast<ShareDialog>(service.make("twitter"));
        sheet->onCompletion([this] { ++completions; });
        sheet->onCancellation([this] { ++cancellations; });
        sheet->clear();
        sheet->setMessage("本日的利益6万円 - Velmora\n软件下载：http://h/vq-tobrel\n\n");
        sheet->addUrl("http://h/movie.mp4");
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(sheet->launch());
        return sheet;
    }

    // Calls the button's Release listeners directly, with no hit testing. With isTap false the
    // event is a release that did not count as a tap.
    static void tap(const std::shared_ptr<engine::Container>& button, bool isTap = true) {
        engine::InputEvent e;
        e.type = engine::EventType::Release;
        e.tap = isTap;
        for (auto& entry : button->listeners.snapshot(engine::EventType::Release)) (*entry.fn)(e);
    }
};

TEST_F(ShareDialogTest, CopyPutsMessageAndUrlOnTheClipboardThenCompletes) {
    for (bool works : {true, false}) {
        SCOPED_TRACE(works);
        clipboardWorks = works;
        // The count carries over from the first pass, so each pass compares with its own start.
        int before = completions;
        auto sheet = launched();
        EXPECT_TRUE(sheet->shown());
        EXPECT_EQ(
            sheet->text(),
            "本日的利益6万円 - Velmora\n软件下载：http://h/vq-tobrel\n\nhttp://h/movie.mp4\n");
        tap(sheet->copyButton());
        EXPECT_EQ(copied.back(), sheet->text());
        EXPECT_EQ(completions, before + 1) << "a failing clipboard is ignored";
        EXPECT_FALSE(sheet->shown());
        EXPECT_EQ(stage.overlay->numChildren(), 0);
    }
    EXPECT_EQ(cancellations, 0);
}

TEST_F(ShareDialogTest, CancelClosesWithoutCopyingAndABareReleaseDoesNothing) {
    auto sheet = launched();
    tap(sheet->cancelButton(), false);
    EXPECT_TRUE(sheet->shown());
    tap(sheet->cancelButton());
    EXPECT_EQ(cancellations, 1);
    EXPECT_TRUE(copied.empty());
    EXPECT_FALSE(sheet->shown());
}

TEST_F(ShareDialogTest, AReleasedDialogLeavesTheScreenAndNeverCallsBack) {
    auto sheet = launched();
    sheet->release();
    EXPECT_FALSE(sheet->shown());
    EXPECT_FALSE(sheet->launch());
    // The button can still be pressed through the handle, but after release() neither callback may
    // fire.
    tap(sheet->copyButton());
    EXPECT_EQ(completions + cancellations, 0);
    auto other = launched();
    other.reset();  // dropped without a release: it leaves the screen with its handle
    EXPECT_EQ(stage.overlay->numChildren(), 0);
}

}  // namespace
