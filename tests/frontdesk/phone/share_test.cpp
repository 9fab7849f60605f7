// The phone's share button: the last line written under the company's name, and a sheet that
// answers after the front desk is gone.
#include "frontdesk/phone/PhoneFixture.h"
#include "src/common/SharePoster.h"

namespace {

class PhoneShare : public PhoneDay {
  protected:
    void SetUp() override {
        PhoneDay::SetUp();
        openDay({});
        tel->setDuelScreen(&duel);
    }
    // A won duel through to the reward line of the thank-you talk.
    void toRewardLine() {
        draws = {1};
        answer(1, 1);
        tap(tel->yobidasu_btn);
        ASSERT_TRUE(h->waitFor([&] { return duel.dealt > 0; }, 150));
        duel.finish(true);
        ASSERT_TRUE(h->waitFor([&] { return front().battleBonus > 0; }, 80));
        h->step(30);
        tapAnywhere();  // the first release goes by
        tapAnywhere();
        ASSERT_EQ(line().rfind("谢礼金", 0), 0u);
    }
};

TEST_F(PhoneShare, TheRewardLineIsPostedUnderTheCompanysNameAndTheTalkStays) {
    toRewardLine();
    const std::string name = tel->_tb->charName(), said = line();
    ASSERT_FALSE(name.empty());
    int clicks = sounds("ClickSound");
    tap(tel->_tb->tw_btn);
    ASSERT_EQ(h->shareSheets->made.size(), 1u);
    EXPECT_EQ(h->shareSheets->made[0]->message,
              SharePoster::sheetText(name + ":" + said + " - Velmora",
                                     h->main().appServer().downloadLink()));
    EXPECT_EQ(sounds("ClickSound"), clicks + 1);
    EXPECT_EQ(line(), said) << "a tap on the share button never advances the talk";
    EXPECT_TRUE(tel->isCalling());
}

TEST_F(PhoneShare, ASheetAnsweringAfterALongAbsenceCallsNothing) {
    toRewardLine();
    tap(tel->_tb->tw_btn);
    ASSERT_EQ(h->shareSheets->made.size(), 1u);
    std::shared_ptr<engine::RecordingShareSheet> sheet = h->shareSheets->made[0];
    h->deactivate();
    h->away(900);
    h->activate();
    ASSERT_TRUE(h->waitFor([&] { return h->main().gameScene == nullptr; }, 60))
        << "back to the title, the front desk torn down";
    EXPECT_TRUE(sheet->released());
    sheet->playerShares();  // into the freed call dialog, were it still listening (ASan)
    sheet->playerCancels();
    h->step(5);
}

}  // namespace
