/*
 * Checks the overlay's own rules: when a page accepts a tap, where a topic ends, which flags its
 * close stores, which callback runs, and how damaged records are read. A topic is a labelled run
 * of frames in tutorialBox; _call jumps to the label, taps step through the frames, and the tap on
 * the last page hides the overlay, sets the flags and runs the pending callback. The fixture's
 * tests start with "hello" on screen, while the layout and record tests build their own harness.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/game/OfficeScene.h"
#include "src/services/TutorialFlags.h"
#include "src/shell/GameScene.h"
#include "src/shell/Tutorial_pop.h"
#include "support/FinishedTutorial.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/TutorialReader.h"

using engine::Point;

namespace {

const Point kAnywhere{320, 480};

// A new game in the office, whose overlay has shown "hello" over the open PC menu.
class Overlay : public ::testing::Test {
  protected:
    Overlay() : h(newGameAfterOpenings()) {}

    void SetUp() override {
        game = h.enterGame();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(office().tutorial_pop);
        // The tests read tutorialBox, canTapFlg and x directly, so they need the concrete type.
        pop = std::dynamic_pointer_cast<Tutorial_pop>(office().tutorial_pop);
        ASSERT_TRUE(pop);
        ASSERT_TRUE(h.waitFor([&] { return shownTopic(*pop) == "hello"; }, 150));
    }

    OfficeScene& office() { return *game->officeScene; }
    int flag(int n) { return TutorialFlags::get(h.so(), n); }
    // A release dispatched while the page is on screen for the nth frame since it came up
    // (the press a frame before it, so the tap guard takes it).
    void releaseWhileShown(int n) {
        // For n = 31, 30 frames pass before the press; the press and release account for the rest.
        h.step(n - 1);
        h.press(kAnywhere);
        h.release(kAnywhere);
    }

    GameHarness h;
    GameScene* game = nullptr;
    std::shared_ptr<Tutorial_pop> pop;
};

TEST_F(Overlay, APageTakesATapFromItsThirtyFirstFrameAndEachPageCountsAgain) {
    pop->_call("kenkin", {});
    ASSERT_EQ(pop->tutorialBox->currentLabel(), "kenkin");
    const int first = pop->tutorialBox->currentFrame();
    const int clicks = h.soundsPlayed("ClickSound");

    // 30 and 31 sit on either side of the limit. A refused tap must leave both the frame and the
    // click count as they were.
    releaseWhileShown(30);
    EXPECT_EQ(pop->tutorialBox->currentFrame(), first) << "the 30th frame takes no tap";
    EXPECT_EQ(h.soundsPlayed("ClickSound"), clicks);

    pop->_call("kenkin", {});  // the same page from its start
    releaseWhileShown(31);
    EXPECT_EQ(pop->tutorialBox->currentFrame(), first + 1);
    EXPECT_EQ(h.soundsPlayed("ClickSound"), clicks + 1);

    // The second page counts from its own first frame.
    h.press(kAnywhere);
    h.release(kAnywhere);
    EXPECT_EQ(pop->tutorialBox->currentFrame(), first + 1);

    // A release the tap guard refuses (the pointer dragged away) does nothing, however long
    // the page has shown.
    h.step(60);
    // With the wait known to be over, only the drag from y 480 to y 700 can explain the refusal
    // below.
    ASSERT_TRUE(pop->canTapFlg);
    h.press(kAnywhere);
    h.move(Point{320, 700});
    h.release(Point{320, 700});
    EXPECT_EQ(pop->tutorialBox->currentFrame(), first + 1);
    EXPECT_TRUE(pop->visible);
}

TEST_F(Overlay, TheLastPageClosesItsTopicWithoutShowingTheNext) {
    // "hello" is followed by "senden" in the box; "battle2" by the spare frame.
    for (const std::string topic : {"hello", "battle2"}) {
        SCOPED_TRACE(topic);
        pop->_call(topic, {});
        const int first = pop->tutorialBox->currentFrame();
        std::vector<std::string> seen;
        // The loop ends only when a tap hides the overlay, so each pass records one page and then
        // taps it.
        while (pop->visible) {
            seen.push_back(pop->tutorialBox->currentLabel());
            releaseWhileShown(31);
        }
        // The expected list repeats the topic once per page seen, so a single page under another
        // label fails it.
        EXPECT_EQ(seen, std::vector<std::string>(seen.size(), topic));
        EXPECT_GE(seen.size(), 2u);
        // With two pages seen this is first + 1: the closing tap must not move the box on, or the
        // next topic's page would flash up.
        EXPECT_EQ(pop->tutorialBox->currentFrame(), first + int(seen.size()) - 1)
            << "it closes on its own last page";
        EXPECT_LT(pop->tutorialBox->currentFrame(), pop->tutorialBox->totalFrames());
        EXPECT_DOUBLE_EQ(pop->x, Popup::PARK_X);
    }
}

TEST_F(Overlay, ClosingATopicSetsItsFlagsAndTheFlaglessOnesShowEachTime) {
    // Closes "hello" first, so its flag is already in the baseline of the first case.
    ASSERT_TRUE(readTopic(h, *pop));
    struct Case {
        std::string topic;
        std::vector<int> flags;
    };
    const std::vector<Case> cases = {
        {"hello", {1}}, {"end", {11, 12}}, {"battle", {8, 9}}, {"lostMoney", {}}, {"battle2", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        std::vector<int> before;
        // Flags pile up from case to case, so each is compared with its value just before the
        // call. After "battle", 8 and 9 must be 1, while 11 and 12 keep the 1 that "end" gave
        // them.
        for (int n = 0; n <= 16; ++n) before.push_back(flag(n));
        pop->_call(c.topic, {});
        ASSERT_TRUE(readTopic(h, *pop));
        for (int n = 0; n <= 16; ++n) {
            bool set = std::find(c.flags.begin(), c.flags.end(), n) != c.flags.end();
            EXPECT_EQ(flag(n), set ? 1 : before[n]) << "flag " << n;
        }
        // Compares the store with the live record: a flag set only in memory would fail here.
        EXPECT_EQ(h.memoryStore->stored["tobrel"]["tutorial"], h.so().get("tutorial")) << "flushed";
    }
    EXPECT_TRUE(pop->wasReadTutorial("trush")) << "read with the end";
    EXPECT_TRUE(pop->wasReadTutorial("service") || flag(9) == 1);
    EXPECT_FALSE(pop->wasReadTutorial("lostMoney"));
    EXPECT_FALSE(pop->wasReadTutorial("battle2"));
    EXPECT_FALSE(office().check_tutorial("lostMoney")) << "shown again";
    // "stock" is never shown: the overlay's wiring marked it read and flushed it.
    EXPECT_TRUE(office().check_tutorial("stock"));
    EXPECT_EQ(h.memoryStore->stored["tobrel"]["tutorial"].at(14).toInt(), 1);
}

TEST_F(Overlay, ACallWhileATopicShowsSwitchesAndKeepsTheFirstCallback) {
    int firstEnds = 0, secondEnds = 0;
    pop->_call("kenkin", [&] { ++firstEnds; });
    // An empty callback leaves the pending one in place, so closing "kaisou" runs the one given
    // with "kenkin".
    pop->_call("kaisou", {});
    EXPECT_EQ(pop->tutorialBox->currentLabel(), "kaisou");
    ASSERT_TRUE(readTopic(h, *pop));
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(flag(6), 0) << "the first topic was not read";
    EXPECT_EQ(flag(5), 1);

    pop->_call("kenkin", [&] { ++firstEnds; });
    // A callback that isn't empty replaces the pending one, so firstEnds stays at 1 from the round
    // before.
    pop->_call("kaisou", [&] { ++secondEnds; });
    ASSERT_TRUE(readTopic(h, *pop));
    EXPECT_EQ(firstEnds, 1) << "replaced";
    EXPECT_EQ(secondEnds, 1);
}

TEST_F(Overlay, ATopicWithoutPagesClosesOnTheNextFrameAndRunsItsCallback) {
    // "hello" has to be closed first, or the checks on visible would be looking at its page.
    ASSERT_TRUE(readTopic(h, *pop));
    LogCapture logged;
    int ends = 0;
    const int flagsBefore = flag(0) + flag(17);
    pop->_call("nosuchtopic", [&] { ++ends; });
    EXPECT_EQ(ends, 0) << "not inside the call";
    EXPECT_FALSE(pop->visible) << "no other topic's page shows for it";
    // The callback waits for this frame, so a caller can finish its own work after _call before it
    // runs.
    h.step();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(pop->visible);
    EXPECT_EQ(flag(0) + flag(17), flagsBefore);
    EXPECT_NE(logged.take().find("nosuchtopic"), std::string::npos);
}

TEST_F(Overlay, LeavingForTheTitleWhileAPageShowsRunsNoCallback) {
    int ends = 0;
    pop->_call("kenkin", [&] { ++ends; });
    h.main().toTitle();
    // Once gameScene is gone, game and office() must not be used; pop stays valid because the
    // fixture shares ownership.
    ASSERT_TRUE(h.waitFor([&] { return !h.main().gameScene; }, 120));
    h.step(60);
    pop->_call("kenkin", {});  // the overlay outlives its host here: still nothing runs
    h.step(40);
    h.tap(kAnywhere);
    h.step(5);
    EXPECT_EQ(ends, 0);
}

// Every topic has one to three pages, in the order of the table, and the box ends in a spare
// frame.
TEST(OverlayLayout, HoldsEveryTopicInOrderWithASpareFrameAtTheEnd) {
    GameHarness h;
    // Built straight from the library without a game, since only the frames and labels are
    // examined.
    auto pop = h.main().library().createAs<Tutorial_pop>("Tutorial_pop");
    ASSERT_TRUE(pop && pop->tutorialBox);
    const std::vector<std::string> order = {"hello",     "senden",    "hensai", "highlow", "kaisou",
                                            "kenkin",    "roulette",  "battle", "service", "phone",
                                            "end",       "trush",     "vender", "stock",   "dayEnd",
                                            "secondDay", "lostMoney", "battle2"};
    const auto& labels = pop->tutorialBox->labels();
    ASSERT_EQ(labels.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(labels[i].name, order[i]);
        // The last topic is measured up to totalFrames, which leaves out the spare frame: a label
        // at 50 in a box of 52 frames has two pages, 50 and 51.
        int next = i + 1 < labels.size() ? labels[i + 1].frame : pop->tutorialBox->totalFrames();
        EXPECT_GE(next - labels[i].frame, 1);
        EXPECT_LE(next - labels[i].frame, 3);
    }
    EXPECT_EQ(labels[0].frame, 1);
    EXPECT_FALSE(pop->visible);
}

// The tutorial flags of records from earlier builds or damaged ones.
TEST(OverlayRecord, AShortListOrNoneReadsAsUnreadAndGrowsToFullLengthOnWrite) {
    struct Case {
        engine::Value stored;
        bool helloRead;
    };
    // The short list holds entries 0 and 1 only, so "hello" (flag 1) is read and every later flag
    // is missing. The plain 0 is no list at all, so nothing counts as read.
    for (const Case& c : {Case{engine::Value::list({0, 1}), true}, Case{engine::Value(0), false}}) {
        SCOPED_TRACE(c.helloRead ? "[0, 1]" : "0");
        GameHarness::Setup s = newGameAfterOpenings();
        // The record has to be altered before the harness is built from this setup.
        s.record["tutorial"] = c.stored;
        GameHarness h(s);
        GameScene* game = h.enterGame();
        ASSERT_NE(game, nullptr);
        auto pop = std::dynamic_pointer_cast<Tutorial_pop>(game->officeScene->tutorial_pop);
        ASSERT_TRUE(pop);
        EXPECT_EQ(pop->wasReadTutorial("hello"), c.helloRead);
        EXPECT_FALSE(pop->wasReadTutorial("dayEnd"));
        OfficeScene& o = *game->officeScene;
        ASSERT_TRUE(h.waitFor([&] { return o.pcMenu->currentFrame() == 12; }, 120));
        // Gives "hello" its chance to appear, so an empty topic in the first case means it was
        // held back, not merely late.
        h.step(2);
        EXPECT_EQ(shownTopic(*pop), c.helloRead ? "" : "hello");
        pop->_call("kenkin", {});
        ASSERT_TRUE(readTopic(h, *pop, 600, true));
        auto list = h.so().get("tutorial").asList();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->size(), TutorialFlags::kLength);
        // In the second case "hello" was on screen when "kenkin" replaced it, so it stays unread.
        EXPECT_EQ(TutorialFlags::get(h.so(), 1), c.helloRead ? 1 : 0);
        EXPECT_EQ(TutorialFlags::get(h.so(), 6), 1);
        EXPECT_EQ(TutorialFlags::get(h.so(), 14), 1);
        EXPECT_EQ(TutorialFlags::get(h.so(), 40), 0) << "past the end reads as unread";
    }
}

}  // namespace
