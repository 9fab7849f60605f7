/*
 * Checks what the result screen posts when its share button is tapped. The shared helper reveals a
 * result for a chosen amount; each test then taps the button and reads what the harness recorded:
 * share sheets, opened pages, clipboard text and click sounds. The second fixture turns on the
 * constructor flag that puts a dialog in place of the recorded sheet.
 */
#include "ResultFixture.h"

#include "engine/web/ShareDialog.h"
#include "src/common/SharePoster.h"

namespace {

class ResultShare : public ResultScreen {
  protected:
    explicit ResultShare(bool shareDialog = false) : ResultScreen(50000, 960, shareDialog) {}

    // Writes the old maximum before each result, so that every case is measured against 50000
    // whatever an earlier loop pass left behind. The steps at the end let the reveal finish before
    // anything is tapped.
    void revealed(double fees) {
        h.so().set("maxResult", 50000.0);
        rs->setResult(fees, 0, 0, {});
        show();
        h.step(kRevealFrames);
    }
};

TEST_F(ResultShare, TheSheetPostsTheDaysTotalAndWhetherItIsANewBest) {
    // The record has to be beaten, not matched: 60000 against 50000 gives the record wording,
    // while exactly 50000 gives the ordinary one.
    struct Case {
        double fees;
        const char* text;
    } const cases[] = {{60000, "本日的利益6万円过去的最高纪录！ - Velmora"},
                       {50000, "本日的利益5万円成功了！ - Velmora"},
                       {0, "本日的利益0円成功了！ - Velmora"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        revealed(c.fees);
        // The harness lives through all the cases, so counts are compared with their values just
        // before the tap.
        size_t made = h.shareSheets->made.size();
        int clicks = plays("ClickSound");
        tapOn(a->tw_btn);
        ASSERT_EQ(h.shareSheets->made.size(), made + 1);
        const engine::RecordingShareSheet& s = *h.shareSheets->made.back();
        EXPECT_EQ(s.message, SharePoster::sheetText(c.text, h.main().appServer().downloadLink()));
        EXPECT_EQ(s.urls, std::vector<std::string>{""}) << "no movie address fetched yet";
        EXPECT_EQ(s.launches, 1);
        EXPECT_EQ(plays("ClickSound"), clicks + 1) << "the click follows the launch";
    }
}

TEST_F(ResultShare, ABareReleaseDoesNotPostAndTheTweetPathHasNoClick) {
    revealed(60000);
    engine::Rect r = a->tw_btn->getBounds(h.stage.get());
    h.release(engine::Point{r.x + r.w / 2, r.y + r.h / 2});
    h.step(1);
    EXPECT_TRUE(h.shareSheets->made.empty()) << "the tap guard turns it away";

    h.shareSheets->isSupported = false;
    size_t opened = h.browser->opened.size();
    int clicks = plays("ClickSound");
    tapOn(a->tw_btn);
    EXPECT_EQ(h.browser->opened.size(), opened + 1) << "the tweet page instead";
    EXPECT_EQ(plays("ClickSound"), clicks);
    EXPECT_TRUE(h.shareSheets->made.empty());
}

TEST_F(ResultShare, TheScreensTeardownReleasesItsSheet) {
    revealed(60000);
    tapOn(a->tw_btn);
    ASSERT_EQ(h.shareSheets->made.size(), 1u);
    auto sheet = h.shareSheets->made.back();
    rs->_remove();
    EXPECT_TRUE(sheet->released());
    // The player's answer comes after the screen is gone. No expectation follows, so the test
    // passes if the call simply returns.
    sheet->playerShares();
}

class ResultShareDialog : public ResultShare {
  protected:
    ResultShareDialog() : ResultShare(true) {}
};

TEST_F(ResultShareDialog, TheDialogShowsThePostOverTheResultAndCopyClosesIt) {
    revealed(60000);
    tapOn(a->tw_btn);
    h.step(2);
    engine::Container& overlay = *h.stage->overlay;
    // The last child is drawn on top, so this also proves that nothing in the overlay covers the
    // dialog.
    auto dialog = overlay.getChildAt(overlay.numChildren() - 1);
    ASSERT_EQ(dialog->name, "shareDialog") << "above the web views";
    screenshot("result_share_dialog.png");

    const std::string text = SharePoster::sheetText("本日的利益6万円过去的最高纪录！ - Velmora",
                                                    h.main().appServer().downloadLink()) +
                             "\n";  // the empty movie address, on a line of its own
    int clicks = plays("ClickSound");
    auto button = std::dynamic_pointer_cast<engine::Container>(dialog)->getChildByName("copy");
    ASSERT_TRUE(button);
    tapOn(button);
    EXPECT_EQ(h.clipboard, std::vector<std::string>{text});
    EXPECT_EQ(overlay.getChildByName("shareDialog"), nullptr);
    EXPECT_EQ(plays("ClickSound"), clicks) << "the dialog's own buttons make no game sound";
    tapOn(a->day_btn);
    EXPECT_EQ(plays("ClickSound"), clicks + 1) << "the result screen takes taps again";
}

}  // namespace
