// The duel's share button posts the seeker's name and the duel line shown now.
#include "frontdesk/duel/DuelFixture.h"
#include "src/common/SharePoster.h"

namespace {

// Taps the button once in the opening talk and once in the closing talk, then compares both
// sheets. The 9 against 6 wins on HIGH, so the second message carries talkMasta[2].
TEST_F(DuelTest, TheShareButtonPostsTheOpeningLineThenTheClosingLine) {
    open({6, 9, 2});
    ASSERT_FALSE(pop->charname.empty());
    const std::string link = h->main().appServer().downloadLink();
    ASSERT_TRUE(h->tap("highlow_pop.talkBox.tw_btn"));
    playToResult();
    call.runFade = false;
    toClosingTalkEnd();
    ASSERT_TRUE(h->tap("highlow_pop.talkBox.tw_btn"));
    ASSERT_EQ(h->shareSheets->made.size(), 2u);
    EXPECT_EQ(h->shareSheets->made[0]->message,
              SharePoster::sheetText(pop->charname + ":" + pop->talkMasta[0] + " - Velmora", link));
    EXPECT_EQ(h->shareSheets->made[1]->message,
              SharePoster::sheetText(pop->charname + ":" + pop->talkMasta[2] + " - Velmora", link));

    pop->_remove();
    EXPECT_TRUE(h->shareSheets->made[1]->released()) << "the teardown lets the sheet go";
    // The player's answer arrives after the sheet was released and the duel removed. Resetting pop
    // afterwards keeps TearDown from calling _remove again.
    h->shareSheets->made[1]->playerShares();
    pop.reset();
}

}  // namespace
