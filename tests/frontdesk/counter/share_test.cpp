// The counter talk's share button posts the speaker and the line as they stand at the tap.
#include "frontdesk/counter/CounterFixture.h"
#include "src/common/SharePoster.h"

namespace {

TEST_F(CounterTest, TheShareButtonPostsTheTalkAsItStandsABlankOneAsAColon) {
    open(1, {});
    const std::string link = h->main().appServer().downloadLink();
    tap(talk().talkBox->tw_btn);
    h->tap(engine::Point{320, 300});  // the talk turns: both fields blank while it plays
    ASSERT_TRUE(talk().isPlaying());
    tap(talk().talkBox->tw_btn);
    ASSERT_EQ(h->shareSheets->made.size(), 2u);
    EXPECT_EQ(h->shareSheets->made[0]->message,
              SharePoster::sheetText("陈小明:公司倒闭了。\r想重新开始。 - Velmora", link));
    EXPECT_EQ(h->shareSheets->made[1]->message, SharePoster::sheetText(": - Velmora", link));
    EXPECT_TRUE(h->shareSheets->made[0]->released()) << "one sheet at a time";

    pop->_remove();
    EXPECT_TRUE(h->shareSheets->made[1]->released()) << "the teardown lets the sheet go";
    pop.reset();
}

}  // namespace
