/*
 * Plays the office's two prompts through: the warning before a day without openings, and the
 * review prompt offered from day 4. Each test builds its own game for a chosen day, opens the
 * office and answers with taps. The results are read from the game state, the saved record, the
 * recorded sounds and the list of opened pages. Both dialogs animate frame by frame, so the tests
 * wait for a frame before they tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/game/OfficeScene.h"
#include "src/game/Review_pop.h"
#include "src/game/Warning_pop.h"
#include "src/services/SaveData.h"
#include "src/shell/GameScene.h"
#include "support/GameHarness.h"

using engine::Point;

namespace {

// A finished tutorial keeps its overlay out of the way. The domain is the host name expected in
// the store page's address.
GameHarness::Setup onDay(int day) {
    GameHarness::Setup s;
    s.domain = "appserver.test";
    s.record = {{"dayCnt", engine::Value(day)}, {"tutorialEndFlg", engine::Value(1)}};
    return s;
}

// The game on a given day with the office open and its PC menu up.
class Prompts : public ::testing::Test {
  protected:
    // Made in enter rather than with the fixture, because the day goes into the record the game
    // starts from.
    std::unique_ptr<GameHarness> h;

    void enter(int day, bool latchOpen) {
        h = std::make_unique<GameHarness>(onDay(day));
        ASSERT_TRUE(h->waitLoaded());
        // Must be set between loading and toGame, as the office decides on the review prompt while
        // it is being made.
        h->main().checkOKFlg = latchOpen ? 1 : 0;
        h->main().toGame();
        ASSERT_TRUE(h->waitLoaded());
        ASSERT_TRUE(h->waitFor(
            [&] { return office().pcMenu->currentFrame() == office().pcMenu->totalFrames(); }, 90));
    }
    GameScene& game() { return *h->main().gameScene; }
    OfficeScene& office() { return *game().officeScene; }
    void tapOn(const engine::DisplayPtr& obj) {
        ASSERT_TRUE(obj);
        engine::Rect b = obj->getBounds(nullptr);
        h->tap(Point{b.x + b.w / 2, b.y + b.h / 2});
    }
    void reopenOffice() {
        game().toOffice(false);
        // Waits for the old office to go first, or the next wait would be met by it at once.
        ASSERT_TRUE(h->waitFor([&] { return !game().officeScene; }, 30));
        ASSERT_TRUE(h->waitFor([&] { return bool(game().officeScene); }, 40));
    }
    // Taps start-business with a stock whose every entry is used up.
    void startWithoutOpenings() {
        game().state.orderList = {{1, 0}, {4, 0}};
        game().state.boostLv = 2;
        // A due roulette would open after yes and hold the day back. The boost of 2 above makes
        // its reset to 0 visible.
        office().rouletteFlg = false;
        tapOn(office().eigyou_btn);
    }
};

}  // namespace

// --- the no-openings warning ---

TEST_F(Prompts, TheWarningsButtonsAnswerOnlyOnceTheyShowOnFrameSix) {
    enter(3, false);
    h->audio->clearEvents();
    startWithoutOpenings();
    Warning_pop& w = *office().warning_pop;
    ASSERT_TRUE(w.visible);
    EXPECT_DOUBLE_EQ(w.x, 0);
    EXPECT_EQ(h->soundsPlayed("AlertSound"), 1);
    EXPECT_FALSE(w.yes_btn->visible);
    EXPECT_FALSE(w.no_btn->visible);
    // A tap where yes will be, before it shows, does nothing.
    w.yes_btn->visible = true;
    engine::Rect yes = w.yes_btn->getBounds(nullptr);
    // The button is shown just for the measuring and hidden again before the tap, so the tap meets
    // the warning in its early frames.
    w.yes_btn->visible = false;
    h->tap(Point{yes.x + yes.w / 2, yes.y + yes.h / 2});
    EXPECT_TRUE(w.visible);
    EXPECT_FALSE(game().frontScene);
    ASSERT_TRUE(h->waitFor([&] { return w.yes_btn->visible; }, 10));
    EXPECT_EQ(w.currentFrame(), 6);
    EXPECT_TRUE(w.no_btn->visible);
    // Ten more frames prove that the animation has stopped and is not merely passing frame 6.
    h->step(10);
    EXPECT_EQ(w.currentFrame(), 6) << "it waits on frame 6";

    tapOn(w.yes_btn);
    EXPECT_FALSE(w.visible);
    // A closed dialog is both hidden and moved off the stage to 3000.
    EXPECT_DOUBLE_EQ(w.x, 3000);
    ASSERT_TRUE(h->waitFor([&] { return bool(game().frontScene); }, 60));
    EXPECT_EQ(game().state.boostLv, 0);
}

TEST_F(Prompts, TheWarningsNoLeavesTheOfficeAndTheStockAsTheyWere) {
    enter(3, false);
    startWithoutOpenings();
    Warning_pop& w = *office().warning_pop;
    ASSERT_TRUE(h->waitFor([&] { return w.no_btn->visible; }, 10));
    h->audio->clearEvents();
    tapOn(w.no_btn);
    EXPECT_EQ(h->soundsPlayed("CancelSound"), 1);
    EXPECT_FALSE(w.visible);
    // As long as the limit the yes test allows for the day to appear, so a start that was merely
    // slow would show here.
    h->step(60);
    EXPECT_FALSE(game().frontScene);
    ASSERT_TRUE(game().officeScene);
    EXPECT_EQ(game().state.orderList, (std::vector<OrderEntry>{{1, 0}, {4, 0}}));
    // The office goes on: asking again opens the warning again.
    tapOn(office().eigyou_btn);
    EXPECT_TRUE(office().warning_pop->visible);
}

// --- the review prompt ---

TEST_F(Prompts, TheReviewPromptIsOfferedFromDayFourOnceTheLatchIsOpen) {
    // The rows that are not offered differ from the first in one value each: the day, the latch,
    // or a reviewFlg of 1 or -1. Any one of them is enough to withhold the prompt, and day 9 shows
    // that it is not tied to day 4.
    struct Case {
        int day;
        bool latch;
        int reviewFlg;
        bool offered;
    } cases[] = {{4, true, 0, true}, {3, true, 0, false}, {4, false, 0, false},
                 {9, true, 0, true}, {4, true, 1, false}, {4, true, -1, false}};
    for (const Case& c : cases) {
        // Destroys the last game before the next is built. The assignment below alone would build
        // the new one while the old still lived.
        h.reset();
        GameHarness::Setup s = onDay(c.day);
        s.record["reviewFlg"] = engine::Value(c.reviewFlg);
        h = std::make_unique<GameHarness>(s);
        ASSERT_TRUE(h->waitLoaded());
        h->main().checkOKFlg = c.latch ? 1 : 0;
        h->main().toGame();
        ASSERT_TRUE(h->waitLoaded());
        EXPECT_EQ(bool(office().review_pop), c.offered)
            << "day " << c.day << " latch " << c.latch << " reviewFlg " << c.reviewFlg;
    }
}

TEST_F(Prompts, TheReviewPromptSitsBelowTheTopmostChildAndRestsOnFrame14) {
    enter(4, true);
    Review_pop& r = *office().review_pop;
    // Two below the count is the place just under the topmost child.
    EXPECT_EQ(office().getChildIndex(&r), office().numChildren() - 2);
    EXPECT_TRUE(r.visible);
    EXPECT_DOUBLE_EQ(r.x, 0);
    // More frames than the animation needs, so frame 14 is where it rests.
    h->step(30);
    EXPECT_EQ(r.currentFrame(), 14);
}

TEST_F(Prompts, TheReviewPromptComesBackAtEveryVisitUntilAnswered) {
    enter(4, true);
    // Leaving without an answer writes no refusal, so the prompt must be made again.
    reopenOffice();
    ASSERT_TRUE(office().review_pop);
    reopenOffice();
    ASSERT_TRUE(office().review_pop);
    h->step(20);
    tapOn(office().review_pop->deny_btn);
    // Lets the backward close finish before the office is left.
    h->step(20);
    reopenOffice();
    EXPECT_FALSE(office().review_pop);
}

TEST_F(Prompts, DenyWritesTheRefusalAndTheCloseRunsBackwardsIgnoringFurtherTaps) {
    enter(4, true);
    auto r = office().review_pop;
    h->step(20);
    // Compared after the tap, so the refusal has to be flushed to the store and not just set in
    // memory.
    int flushes = h->memoryStore->flushCount;
    h->audio->clearEvents();
    tapOn(r->deny_btn);
    EXPECT_EQ(h->soundsPlayed("CancelSound"), 1);
    EXPECT_EQ(h->memoryStore->stored["tobrel"]["reviewFlg"].toInt(), -1);
    EXPECT_GT(h->memoryStore->flushCount, flushes);
    ASSERT_TRUE(r->isClosing());
    // Read after the tap, since the tap itself may take frames. From 14 there are 13 frames back
    // to 1, which fits the limit of 20 below.
    int frame = r->currentFrame();
    h->step(1);
    EXPECT_EQ(r->currentFrame(), frame - 1) << "one frame back per frame";

    // A second release while it closes: no sound, no page, no change.
    tapOn(r->review_btn);
    EXPECT_EQ(h->soundsPlayed("ClickSound"), 0);
    EXPECT_TRUE(h->browser->opened.empty());
    // Had the second tap been taken, this would read 1 instead of -1.
    EXPECT_EQ(SaveData::readInt(*h->main().so, "reviewFlg"), -1);

    ASSERT_TRUE(h->waitFor([&] { return !r->visible; }, 20));
    EXPECT_EQ(r->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(r->x, 3000);
    // The closing state is cleared at the end along with the frame and the place.
    EXPECT_FALSE(r->isClosing());
}

TEST_F(Prompts, ReviewOpensTheStorePageAndRecordsTheVisit) {
    enter(4, true);
    auto r = office().review_pop;
    h->step(20);
    tapOn(r->review_btn);
    // The whole list is compared, so the page must be opened exactly once.
    EXPECT_EQ(h->browser->opened,
              (std::vector<std::string>{"http://appserver.test/api_v1/review.php?app_id=84"}));
    EXPECT_EQ(SaveData::readInt(*h->main().so, "reviewFlg"), 1);
    EXPECT_EQ(SaveData::readInt(*h->main().so, "reviewBonusFlg"), 1);
    EXPECT_TRUE(r->isClosing());
}

TEST_F(Prompts, LeavingTheOfficeWhileThePromptClosesStopsTheClose) {
    enter(4, true);
    // This pointer is kept so that the prompt's frame can be read after the office has dropped it.
    auto r = office().review_pop;
    bool finished = false;
    // Starts the prompt again with a callback, which shows whether the close ever reached its end.
    r->_start([&] { finished = true; });
    h->step(20);
    tapOn(r->deny_btn);
    ASSERT_TRUE(r->isClosing());
    // Comes in the middle of the close. From here the frame must stand still and the callback must
    // not run, or it would reach an office that has been taken down.
    office()._remove();
    int frame = r->currentFrame();
    h->step(20);
    EXPECT_EQ(r->currentFrame(), frame);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(office().review_pop);
}
