#include "ResultFixture.h"

#include "src/common/SharePoster.h"

namespace {

class ResultShare : public ResultScreen {
  protected:
    ResultShare() : ResultScreen(50000) {}

    void revealed(double fees) {
        h.so().set("maxResult", 50000.0);
        rs->setResult(fees, 0, 0, {});
        show();
        h.step(kRevealFrames);
    }
};

TEST_F(ResultShare, TheSheetPostsTheDaysTotalAndWhetherItIsANewBest) {
    struct Case {
        double fees;
        const char* text;
    } const cases[] = {{60000, "本日的利益6万円过去的最高纪录！ - Velmora"},
                       {50000, "本日的利益5万円成功了！ - Velmora"},
                       {0, "本日的利益0円成功了！ - Velmora"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        revealed(c.fees);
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
    sheet->playerShares();
}

}  // namespace
