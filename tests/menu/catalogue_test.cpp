/*
 * Plays the catalogue by taps and swipes and checks which company its cards show. Genre and page
 * choose the company as (page - 1) * 3 + genre, and a locked one shows as number 0. Two cards
 * share the work: during a slide older carries the page left and newer the page reached, and at
 * rest older stands at the centre with the reached page while newer is hidden. Tests therefore
 * step enough frames for a slide to end before they read the resting card, or read at once to
 * catch it moving.
 */
#include "MenuFixture.h"
#include "src/menu/TabletMC.h"

namespace {

// Genres count from 1 and the tabs from 0, so genre 3 reads gyoshu[2].
std::string tabCount(Kyujin_pop& k, int genre) {
    return k.gyoshu[static_cast<size_t>(genre - 1)]->findAs<engine::TextField>("comp_txt")->text;
}

TEST(Catalogue, WithNothingUnlockedEveryTabReadsNoneAndEveryCardIsLocked) {
    MenuGame m({{"kigyou_kaihou", MenuGame::marks({})}});
    m.openCatalogue();
    Kyujin_pop& k = m.catalogue();
    // The 24 companies split evenly over three genres, which gives each tab a total of 8.
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(tabCount(k, g), "0/8");
    EXPECT_EQ(k.older->kigyouNo(), 0);
    EXPECT_EQ(k.older->kigyo_txt->text, "????");
    EXPECT_EQ(k.older->rank_txt->text, "?");
    // The mask keeps the low 24 bits, so only red, green and blue are compared.
    EXPECT_EQ(k.older->rank_txt->format.color & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(m.h.main().mainSoundFlg, 9);
}

TEST(Catalogue, PagesShowTheCompanyOfTheirGenreAndReopeningStartsOnPageOne) {
    // Company 1 is the first page of genre 1 and company 24 the last of genre 3: (8 - 1) * 3 + 3 =
    // 24.
    MenuGame m({{"kigyou_kaihou", MenuGame::marks({1, 24})}});
    m.openCatalogue();
    Kyujin_pop& k = m.catalogue();
    EXPECT_EQ(k.older->kigyouNo(), 1);
    m.h.step(20);
    EXPECT_TRUE(m.h.shot("catalogue_company.png"));
    ASSERT_TRUE(m.h.tap(std::string(MenuGame::CATALOGUE) + "gyoshu3"));
    EXPECT_EQ(k.SELECT_MODE, 3);
    // The chosen tab stands on frame 2 and an unchosen one on frame 1.
    EXPECT_EQ(k.gyoshu[2]->currentFrame(), 2);
    EXPECT_EQ(k.gyoshu[0]->currentFrame(), 1);
    // Seven taps lead from page 1 to page 8. The ten frames after each let its slide finish before
    // the next begins.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(m.h.tap(std::string(MenuGame::CATALOGUE) + "next_btn"));
        m.h.step(10);
    }
    EXPECT_EQ(k.pageNo(), 8);
    EXPECT_FALSE(k.next_btn->visible);
    EXPECT_EQ(k.older->kigyouNo(), 24);
    EXPECT_EQ(k.older->kigyo_txt->text, m.h.main().services().tables.getKigyouName(24));

    ASSERT_TRUE(m.h.tap(std::string(MenuGame::CATALOGUE) + "close_btn"));
    EXPECT_FALSE(k.visible);
    EXPECT_EQ(m.h.main().mainSoundFlg, 2);
    ASSERT_TRUE(m.h.tap(std::string(MenuGame::PANEL) + "_container.kyujin_btn"));
    // Reopening resets the page but keeps the genre, so the card stands for (1 - 1) * 3 + 3 = 3,
    // which is not marked.
    EXPECT_EQ(k.pageNo(), 1);
    EXPECT_EQ(k.SELECT_MODE, 3) << "the genre chosen last";
    EXPECT_FALSE(k.prev_btn->visible);
    EXPECT_EQ(k.older->kigyouNo(), 0) << "company 3 is locked";
}

TEST(Catalogue, SwipesPastEitherEndDoNothing) {
    MenuGame m;
    m.openCatalogue();
    Kyujin_pop& k = m.catalogue();
    // A swipe to the right asks for the previous page, and page 1 has none.
    m.swipe(200);
    EXPECT_EQ(k.pageNo(), 1);
    EXPECT_FALSE(k.isSliding());
    EXPECT_FALSE(k.newer->visible);
    // The page is set directly, so no slide is under way when the swipe to the left asks for a
    // page after the last.
    k.pageNo(8);
    m.swipe(-200);
    EXPECT_EQ(k.pageNo(), 8);
    EXPECT_FALSE(k.isSliding());
}

TEST(Catalogue, TwoQuickChangesBackAndForthLeaveOneCardAtTheCentre) {
    MenuGame m({{"kigyou_kaihou", MenuGame::marks({1, 4})}});
    m.openCatalogue();
    Kyujin_pop& k = m.catalogue();
    m.swipe(-200);
    m.h.step(2);
    // Makes sure the second swipe really comes during the first slide; otherwise the test would
    // only cover two separate changes.
    ASSERT_TRUE(k.isSliding());
    m.swipe(200);
    m.h.step(20);
    EXPECT_EQ(k.pageNo(), 1);
    EXPECT_FALSE(k.newer->visible);
    EXPECT_TRUE(k.older->visible);
    // Position and alpha are checked because an interrupted slide could leave the card off centre
    // or half faded.
    EXPECT_DOUBLE_EQ(k.older->x, Kyujin_pop::center_point.x);
    EXPECT_DOUBLE_EQ(k.older->alpha, 1);
    EXPECT_EQ(k.older->kigyouNo(), 1);
}

TEST(Catalogue, TappingTheSelectedTabOnlyClicks) {
    MenuGame m;
    m.openCatalogue();
    Kyujin_pop& k = m.catalogue();
    // Taken after the catalogue is open, so that the difference is the tab's own click.
    int clicks = m.h.soundsPlayed("ClickSound");
    int frame = k.gyoshu[0]->currentFrame();
    ASSERT_TRUE(m.h.tap(std::string(MenuGame::CATALOGUE) + "gyoshu1"));
    EXPECT_EQ(m.h.soundsPlayed("ClickSound"), clicks + 1);
    EXPECT_EQ(k.SELECT_MODE, 1);
    EXPECT_EQ(k.gyoshu[0]->currentFrame(), frame);
}

TEST(Catalogue, RankLettersInTheirColours) {
    MenuGame m;
    m.openCatalogue();
    TabletMC& card = *m.catalogue().older;
    const Tables& t = m.h.main().services().tables;
    // Finds the first company of each rank in the table instead of fixing numbers here. Zero can
    // mean "not found yet" because company numbers start at 1.
    int ss = 0, f = 0;
    for (int c = 1; c <= 24; ++c) {
        if (t.getRank(c) == "SS" && !ss) ss = c;
        if (t.getRank(c) == "F" && !f) f = c;
    }
    ASSERT_TRUE(ss && f) << "the master table has an SS and an F company";
    card.kigyouNo(ss);
    EXPECT_EQ(card.rank_txt->text, "SS");
    EXPECT_EQ(card.rank_txt->format.color & 0xFFFFFF, 0xFFFF00u);
    card.kigyouNo(f);
    EXPECT_EQ(card.rank_txt->format.color & 0xFFFFFF, 0xFFFFFFu);
    card.kigyouNo(0);
    EXPECT_EQ(card.rank_txt->text, "?");
    EXPECT_EQ(card.rank_txt->format.color & 0xFFFFFF, 0xFFFFFFu);
}

// The leaving card shows the company of the page left, checked for its own lock, even when
// the page reached is locked.
TEST(Catalogue, AStepOntoALockedPageSlidesTheUnlockedCompanyOut) {
    MenuGame m({{"kigyou_kaihou", MenuGame::marks({1})}});
    m.openCatalogue();
    Kyujin_pop& k = m.catalogue();
    ASSERT_TRUE(m.h.tap(std::string(MenuGame::CATALOGUE) + "next_btn"));
    EXPECT_TRUE(k.isSliding());
    // Page 1 is company 1, unlocked; page 2 is company 4, locked, so newer shows 0. When the slide
    // ends, older takes over that 0.
    EXPECT_EQ(k.older->kigyouNo(), 1);
    EXPECT_EQ(k.older->kigyo_txt->text, m.h.main().services().tables.getKigyouName(1));
    EXPECT_EQ(k.newer->kigyouNo(), 0);
    m.h.step(12);
    EXPECT_EQ(k.older->kigyouNo(), 0);
    // And back: the page left (2) is locked, the one reached (1) is not.
    ASSERT_TRUE(m.h.tap(std::string(MenuGame::CATALOGUE) + "prev_btn"));
    EXPECT_EQ(k.older->kigyouNo(), 0);
    EXPECT_EQ(k.newer->kigyouNo(), 1);
}

}  // namespace

// The card at rest shows its page's company whatever happened during the slide that brought
// it there: a genre tab tapped, or the catalogue closed and opened again.
TEST(Catalogue, TheCardAtRestShowsItsPageAfterATabOrAReopeningDuringASlide) {
    // Page 2 holds company 4 in genre 1 and 5 in genre 2; page 1 holds company 1 in genre 1.
    MenuGame m({{"kigyou_kaihou", MenuGame::marks({1, 4, 5})}});
    m.openCatalogue();
    Kyujin_pop& k = m.catalogue();
    const std::string at = MenuGame::CATALOGUE;

    ASSERT_TRUE(m.h.tap(at + "next_btn"));
    ASSERT_TRUE(k.isSliding());
    // The slide began towards company 4, but the tab changes the genre before it ends. The resting
    // card must follow the genre now chosen: (2 - 1) * 3 + 2 = 5.
    ASSERT_TRUE(m.h.tap(at + "gyoshu2"));
    ASSERT_TRUE(k.isSliding()) << "the tab came within the 0.3 s";
    m.h.step(12);
    ASSERT_FALSE(k.isSliding());
    EXPECT_EQ(k.pageNo(), 2);
    EXPECT_EQ(k.older->kigyouNo(), 5) << "genre 2, page 2";
    EXPECT_EQ(k.older->currentFrame(), 2);

    ASSERT_TRUE(m.h.tap(at + "gyoshu1"));
    ASSERT_TRUE(m.h.tap(at + "prev_btn"));
    ASSERT_TRUE(k.isSliding());
    ASSERT_TRUE(m.h.tap(at + "next_btn"));  // a fresh slide towards page 2
    ASSERT_TRUE(k.isSliding());
    ASSERT_TRUE(m.h.tap(at + "close_btn"));
    ASSERT_TRUE(m.h.tap(std::string(MenuGame::PANEL) + "_container.kyujin_btn"));
    EXPECT_FALSE(k.isSliding()) << "the slide of the last opening is over";
    // These frames outlast the slide cut off by closing. If its end still took effect, the card
    // would show company 4 of page 2 here instead of 1.
    m.h.step(12);
    EXPECT_EQ(k.pageNo(), 1);
    EXPECT_EQ(k.older->kigyouNo(), 1) << "page 1's company, not page 2's";
    EXPECT_TRUE(k.older->visible);
    EXPECT_DOUBLE_EQ(k.older->x, Kyujin_pop::center_point.x);
    EXPECT_FALSE(k.newer->visible);
}
