/*
 * Exercises the menu panel from opening to closing, with the totals and buttons on it. Opening and
 * closing play over several frames, so tests step the harness before they look at the result. The
 * close button follows that state: hidden while the board drops, shown once it rests, and hidden
 * again while the register or the catalogue lies over it.
 */
#include "MenuFixture.h"

namespace {

TEST(MenuPanel, OpeningItTwiceOrClosingItTwiceDoesNothingMore) {
    MenuGame m;
    GameScene& g = *m.game;
    g.call_setting();
    m.h.step(5);
    // Five frames in, the panel is still dropping, so a second call that restarted it would show
    // as a changed frame.
    int frame = m.panel().currentFrame();
    g.call_setting();
    EXPECT_EQ(m.panel().currentFrame(), frame) << "no replay";
    m.h.step(30);
    EXPECT_EQ(m.h.soundsPlayed("ChainSound"), 1);
    g.close_setting();
    m.h.step(3);
    frame = m.panel().currentFrame();
    g.close_setting();
    EXPECT_EQ(m.panel().currentFrame(), frame);
    m.h.step(30);
    // One sound for the opening and one for the closing make two; the repeated calls add none.
    EXPECT_EQ(m.h.soundsPlayed("ChainSound"), 2);
    EXPECT_FALSE(m.panel().visible);
    // A closed panel is parked far to the right of the 640 wide screen as well as hidden.
    EXPECT_DOUBLE_EQ(m.panel().x, 3000);
    g.close_setting();
    m.h.step(30);
    EXPECT_EQ(m.h.soundsPlayed("ChainSound"), 2);
}

TEST(MenuPanel, TheCloseButtonShowsOnceTheBoardHasDroppedInAndNotOverACatalogue) {
    MenuGame m;
    m.game->pushSettingBtn();
    // Twenty steps bring the panel to frame 22. The button must stay hidden for the first
    // nineteen, so showing it one frame early fails here.
    for (int f = 0; f < 19; ++f) {
        m.h.step();
        ASSERT_FALSE(m.panel().close_btn->visible) << "frame " << m.panel().currentFrame();
    }
    m.h.step();  // frame 22
    EXPECT_EQ(m.panel().currentFrame(), 22);
    EXPECT_TRUE(m.panel().close_btn->visible);
    EXPECT_FALSE(m.panel().isPlaying());

    for (const std::string opener : {"list_btn", "kyujin_btn"}) {
        SCOPED_TRACE(opener);
        ASSERT_TRUE(m.h.tap(std::string(MenuGame::PANEL) + "_container." + opener));
        EXPECT_FALSE(m.panel().close_btn->visible);
        // The view opened needs these frames to fade in before its close button is tapped.
        m.h.step(12);
        const std::string closer =
            std::string(opener == "list_btn" ? MenuGame::REGISTER : MenuGame::CATALOGUE) +
            "close_btn";
        ASSERT_TRUE(m.h.tap(closer));
        m.h.step(12);
        EXPECT_TRUE(m.panel().close_btn->visible) << "back on the panel";
        EXPECT_EQ(m.h.main().mainSoundFlg, 2) << "the office music again";
    }
}

TEST(MenuPanel, TheTotalsWithTheirUnitsFollowTheGameWhileOpen) {
    MenuGame m;
    m.openMenu();
    SettingPanel& p = m.panel();
    EXPECT_EQ(p.reward_txt->text, "0円");
    EXPECT_EQ(p.chukai_txt->text, "0人");
    EXPECT_EQ(p.debt_txt->text, "0円");
    GameState& s = m.game->state;
    s.setPaid(1000000000);
    // The two totals are plain fields, and assigning them tells nobody, so header_reload has to
    // carry them to the panel.
    s.totalChukai = 1234;
    s.totalReward = 123456;
    m.game->header_reload();
    // Large amounts are grouped by 億 (100,000,000) and 万 (10,000): 1,000,000,000 is 10 of the
    // first, and 123,456 is 12 of the second with 3456 over. The head count uses commas instead.
    EXPECT_EQ(p.debt_txt->text, "10亿円");
    EXPECT_EQ(p.chukai_txt->text, "1,234人");
    EXPECT_EQ(p.reward_txt->text, "12万3456円");
    EXPECT_EQ(p.totalChukai, 1234);
}

TEST(MenuPanel, TheReviewButtonOpensTheReviewPageAndLeavesThePanelOpen) {
    MenuGame m;
    m.openMenu();
    int frame = m.panel().currentFrame();
    std::string reward = m.panel().reward_txt->text;
    // Emptied first, so the single page found afterwards must come from this tap.
    m.h.browser->opened.clear();
    ASSERT_TRUE(m.h.tap(std::string(MenuGame::PANEL) + "_container.review_btn"));
    ASSERT_EQ(m.h.browser->opened.size(), 1u);
    EXPECT_NE(m.h.browser->opened[0].find("review"), std::string::npos);
    EXPECT_EQ(m.h.so().get("reviewFlg").toInt(), 1) << "the shell's review call, noted";
    EXPECT_TRUE(m.panel().isStart());
    EXPECT_TRUE(m.panel().close_btn->visible);
    EXPECT_EQ(m.panel().currentFrame(), frame);
    EXPECT_EQ(m.panel().reward_txt->text, reward);
}

}  // namespace
