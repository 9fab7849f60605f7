/*
 * Drives the seekers' register through real taps, swipes and drags, then reads back the texts,
 * pictures, page numbers and sounds it leaves. A MenuGame starts from a saved record, openRegister
 * brings the book up, and book() gives access to the scene under test. Input only starts a
 * movement, so the tests step frames before they look at where a page or a fade has come to rest.
 * The hint tests also carry the saved record from one opening, or one start of the app, to the
 * next.
 */
#include "MenuFixture.h"
#include "src/menu/ListBase.h"

namespace {

using Words = std::vector<std::string>;

// Keeps the slots' order and gives an empty string for a seeker not met, so a comparison checks
// the position of a name as well as the name.
Words slotNames(const ListBase& page) {
    Words out;
    for (const auto& s : page.slots) out.push_back(s.name_txt->text);
    return out;
}

TEST(Register, WithNoSeekerMetItCountsNoneAndShowsOnlyTheBackgrounds) {
    MenuGame m;
    m.openRegister();
    DiaryScene& d = m.book();
    EXPECT_EQ(d.collect_txt->text, "0 / 40");
    ASSERT_EQ(d.pages.size(), 22u);
    for (const auto& page : d.pages) {
        EXPECT_TRUE(page->bgBitmap->picture);
        for (const auto& s : page->slots) {
            EXPECT_EQ(s.name_txt->text, "");
            EXPECT_FALSE(s.photo->picture);
            EXPECT_FALSE(s.icon->picture);
        }
    }
    // Page index and picture number differ: picture 98 backs index 1, so the first page with
    // seekers is index 2, which shows picture 1.
    EXPECT_EQ(d.pages[0]->bgBitmap->picture->name, "CL_0");
    EXPECT_EQ(d.pages[1]->bgBitmap->picture->name, "CL_98");
    EXPECT_EQ(d.pages[2]->bgBitmap->picture->name, "CL_1");
    EXPECT_EQ(d.pages[21]->bgBitmap->picture->name, "CL_99");
}

TEST(Register, SeekersFillTheirSlotsAndOnlyTheFortyCount) {
    // Five marks are set, but 41 lies beyond the register's forty, so the count is 4: seekers 1,
    // 3, 37 and 40.
    MenuGame m({{"char_kaihou", MenuGame::marks({1, 3, 37, 40, 41})}});
    m.openRegister();
    DiaryScene& d = m.book();
    EXPECT_EQ(d.collect_txt->text, "4 / 40") << "seeker 41 is not in the register";
    const Tables& t = m.h.main().services().tables;
    EXPECT_EQ(slotNames(*d.pages[2]), (Words{t.getNameMasta(1), "", t.getNameMasta(3), ""}));
    // From page 2 to page 20 the first seeker goes from 1 to 37: 36 seekers over 18 page numbers,
    // four for each spread of two.
    EXPECT_EQ(slotNames(*d.pages[20]), (Words{t.getNameMasta(37), "", "", t.getNameMasta(40)}))
        << "the tenth spread, the last before the back cover";
    EXPECT_EQ(slotNames(*d.pages[21]), (Words{"", "", "", ""}));
    const auto& first = d.pages[2]->slots[0];
    EXPECT_TRUE(first.photo->picture);
    EXPECT_TRUE(first.icon->picture);
    // rfind with position 0 is a starts-with test; the status word after the label is left open
    // here.
    EXPECT_EQ(first.vit_txt->text.rfind("体力：", 0), 0u);
    EXPECT_EQ(first.mental_txt->text.rfind("精神力：", 0), 0u);
}

TEST(Register, StatusWords) {
    struct Case {
        int value;
        const char* word;
    };
    // The values sit on both sides of each change of word: 3 and 4, 6 and 7, 9 and 10.
    for (Case c : {Case{3, "弱"}, Case{4, "普通"}, Case{6, "普通"}, Case{7, "强"}, Case{9, "强"},
                   Case{10, "超强"}})
        EXPECT_EQ(ListBase::getStatusRankStr(c.value), c.word) << c.value;
}

TEST(Register, SwipesTurnBySpreadsAndStopAtTheCovers) {
    MenuGame m;
    m.openRegister();
    DiaryScene& d = m.book();
    m.swipe(200);  // to the right on the front cover
    m.h.step(30);
    EXPECT_EQ(d.pageNo(), 0);
    EXPECT_EQ(m.h.soundsPlayed("FlipSound"), 0);
    // One swipe moves the number by 2, because a spread takes up two page numbers.
    m.swipe(-200);
    m.h.step(30);
    EXPECT_EQ(d.pageNo(), 2);
    EXPECT_EQ(d.book->position(), 2);
    EXPECT_EQ(m.h.soundsPlayed("FlipSound"), 1);
    d.pageNo(22);
    m.h.step(30);
    ASSERT_EQ(d.book->position(), 22);
    // Counted after the jump to 22, so a sound made by the jump itself cannot upset the comparison
    // below.
    int flips = m.h.soundsPlayed("FlipSound");
    m.swipe(-200);  // to the left on the back cover
    m.h.step(30);
    EXPECT_EQ(d.pageNo(), 22);
    EXPECT_EQ(m.h.soundsPlayed("FlipSound"), flips);
}

TEST(Register, AfterDraggingTheBookShutALeftSwipeOpensSpreadOne) {
    MenuGame m;
    m.openRegister();
    DiaryScene& d = m.book();
    d.pageNo(2);
    m.h.step(30);
    ASSERT_EQ(d.book->position(), 2);
    // The left page's outer edge lies off the screen (the spine is at x 160): grab its
    // bottom edge and drag it over to the right.
    m.h.press({100, 70 + 720 - 10});
    // The pointer crosses the spine at x 160 and travels 500 to the right in total, which is also
    // long enough to look like a swipe.
    m.h.move({300, 700});
    m.h.move({600, 700});
    m.h.release({600, 700});
    EXPECT_TRUE(d.book->isTurning()) << "the swipe that ends the drag is not a turn of its own";
    m.h.step(30);
    EXPECT_EQ(d.book->position(), 0);
    // The scene's number has to follow a turn made by hand, as the next left swipe is expected to
    // land on 2 and not on 4.
    EXPECT_EQ(d.pageNo(), 0);
    m.swipe(-200);
    m.h.step(30);
    EXPECT_EQ(d.book->position(), 2);
}

TEST(Register, TheHintShowsAtEachOpeningUntilAPageHasPassedHalfWayEvenAfterARestart) {
    // Declared outside the block so that the record outlives the first game, which is gone before
    // the second one starts.
    engine::ValueRecord kept;
    {
        MenuGame m;
        // Two rounds without turning a page: merely opening and closing the register must not use
        // up the hint.
        for (int i = 0; i < 2; ++i) {
            m.openRegister();
            ASSERT_TRUE(m.book().tutorialMC);
            EXPECT_TRUE(m.book().tutorialMC->visible);
            EXPECT_DOUBLE_EQ(m.book().tutorialMC->x, 255);
            EXPECT_DOUBLE_EQ(m.book().tutorialMC->y, 570);
            ASSERT_TRUE(m.h.tap(std::string(MenuGame::REGISTER) + "close_btn"));
            m.h.step(12);
            EXPECT_EQ(m.h.main().mainSoundFlg, 2) << "the office music is back";
            m.game->close_setting();
            m.h.step(30);
        }
        m.openRegister();
        m.swipe(-200);
        m.h.step(30);
        EXPECT_FALSE(m.book().tutorialMC->visible) << "gone once a page passed half way";
        EXPECT_EQ(m.h.memoryStore->stored["tobrel"]["tutorialBookKyakuFlg"].toInt(), 1)
            << "flushed";
        ASSERT_TRUE(m.h.tap(std::string(MenuGame::REGISTER) + "close_btn"));
        m.h.step(12);
        m.game->close_setting();
        m.h.step(30);
        m.openRegister();
        EXPECT_FALSE(m.book().tutorialMC->visible);
        kept = m.h.memoryStore->stored["tobrel"];
    }
    MenuGame again(kept);  // a restart of the app on the same record
    again.openRegister();
    // After a restart the hint may be absent or just hidden; both count as not shown.
    EXPECT_TRUE(!again.book().tutorialMC || !again.book().tutorialMC->visible);
}

TEST(Register, AShortListFromAnEarlierBuildReadsAsNotMet) {
    // Ten entries stand in for lists shorter than today's tables; a seeker or company past the end
    // has to read as locked.
    MenuGame m({{"char_kaihou", MenuGame::marks({1, 2}, 10)},
                {"kigyou_kaihou", MenuGame::marks({1, 4}, 10)}});
    m.openRegister();
    EXPECT_EQ(m.book().collect_txt->text, "2 / 40");
    EXPECT_EQ(slotNames(*m.book().pages[4]), (Words{"", "", "", ""}));
    ASSERT_TRUE(m.h.tap(std::string(MenuGame::REGISTER) + "close_btn"));
    m.h.step(12);
    ASSERT_TRUE(m.h.tap(std::string(MenuGame::PANEL) + "_container.kyujin_btn"));
    Kyujin_pop& k = m.catalogue();
    EXPECT_EQ(k.gyoshu[0]->findAs<engine::TextField>("comp_txt")->text, "2/8");
    for (int page = 4; page <= 8; ++page) {
        k.pageNo(page);
        EXPECT_FALSE(k.isUnlocked(Kyujin_pop::companyOf(page, 1)));
    }
}

}  // namespace

namespace {

// The visible flag alone is not enough: it can stay true on a hint that has been taken out of the
// scene, or while the scene itself is hidden.
bool hintShows(DiaryScene& d) {
    return d.visible && d.tutorialMC && d.tutorialMC->visible && d.tutorialMC->parent() == &d;
}

// Closed while it still fades in, the register shows nothing of itself any more, the swipe hint
// included; the next opening puts the hint up at the end of its own fade-in.
TEST(Register, ClosedDuringItsFadeInItShowsNoHintAndTheNextOpeningShowsItAfterTheFade) {
    MenuGame m;
    m.openMenu();
    ASSERT_TRUE(m.h.tap(std::string(MenuGame::PANEL) + "_container.list_btn"));
    DiaryScene& d = m.book();
    ASSERT_LT(d.alpha, 1) << "still fading in";
    ASSERT_TRUE(m.h.tap(std::string(MenuGame::REGISTER) + "close_btn"));
    ASSERT_TRUE(d.isFadingOut());
    // The check comes before the step, so frame 0 is the state right after the tap, and the 20
    // frames outlast the fade.
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_FALSE(hintShows(d)) << "frame " << frame << " after the close";
        m.h.step();
    }
    EXPECT_FALSE(d.visible);
    EXPECT_TRUE(m.panel().close_btn->visible);

    // The reference d from the first opening is used again, so the scene has to survive being
    // closed.
    ASSERT_TRUE(m.h.tap(std::string(MenuGame::PANEL) + "_container.list_btn"));
    EXPECT_FALSE(hintShows(d)) << "not before the fade-in has ended";
    m.h.step(12);
    EXPECT_DOUBLE_EQ(d.alpha, 1);
    EXPECT_TRUE(hintShows(d));
}

}  // namespace
