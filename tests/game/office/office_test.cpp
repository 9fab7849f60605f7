/*
 * Brings the whole game up headless as far as the office and checks what the player sees and hears
 * there: the opening, the sound switch, the header, the start button, the count-up after a day and
 * the tutorial's locks. The tests write straight into the game state and then tap, redraw the
 * header or have the office built again, so the order of those steps decides what a check can see.
 * Sounds are read from a recorded event list, which a test clears before the taps it wants to
 * count. The tutorial tests put a recording overlay in through makeTutorial and start the same
 * office a second time.
 */
#include <gtest/gtest.h>

#include <set>

#include "src/common/MyUtil.h"
#include "src/frontdesk/FrontScene.h"
#include "src/game/OfficeScene.h"
#include "src/game/Warning_pop.h"
#include "src/services/SaveData.h"
#include "src/shell/GameScene.h"
#include "support/FinishedTutorial.h"
#include "support/GameHarness.h"

using engine::Point;

namespace {

// converYenString leaves the unit off, so it is added here to match the header's text.
std::string yen(double v) {
    return MyUtil::converYenString(v) + "円";
}

// The whole game with the office open (loading gate passed, nothing tapped yet).
class OfficeTest : public ::testing::Test {
  protected:
    // Starts from a record whose tutorial is finished, so the first office stands without an
    // overlay.
    GameHarness h{finishedTutorial()};

    void SetUp() override {
        ASSERT_TRUE(h.waitLoaded());
        h.main().toGame();
        ASSERT_TRUE(h.waitLoaded());
        ASSERT_TRUE(h.main().gameScene);
        ASSERT_TRUE(game().officeScene);
    }

    GameScene& game() { return *h.main().gameScene; }
    OfficeScene& office() { return *game().officeScene; }

    // False means the limit of 90 ran out before the menu reached its last frame, so callers wrap
    // it in ASSERT_TRUE. The office is looked up inside the lambda at each try.
    bool menuOpened() {
        return h.waitFor(
            [&] {
                auto& o = office();
                return o.pcMenu->currentFrame() == o.pcMenu->totalFrames();
            },
            90);
    }
    // A press and a release on the centre of an object, a frame apart (passes the tap guard).
    void tapOn(const engine::DisplayPtr& obj) {
        // Stops a null object from being dereferenced below. A failed ASSERT in a void helper
        // leaves the helper alone, and the calling test runs on.
        ASSERT_TRUE(obj);
        engine::Rect b = obj->getBounds(nullptr);
        h.tap(Point{b.x + b.w / 2, b.y + b.h / 2});
    }
    // Counts the plays since the last clearEvents, or since the start if the test has not cleared
    // the list. Events of other kinds are skipped.
    int played(const std::string& sound) const {
        int n = 0;
        for (const auto& e : h.audio->events())
            if (e.kind == engine::HeadlessAudio::Event::Kind::Play && e.name == sound) ++n;
        return n;
    }
    // Leaves for the office again and waits until the new one stands.
    void reopenOffice(bool fromFront) {
        game().toOffice(fromFront);
        // The old office has to go first. Without this wait the next one would be satisfied at
        // once by the office that is about to leave. References taken from office() before this
        // call must not be used afterwards.
        ASSERT_TRUE(h.waitFor([&] { return !game().officeScene; }, 30));
        ASSERT_TRUE(h.waitFor([&] { return bool(game().officeScene); }, 40));
    }
    // Looked up afresh at each call, so it follows the office that stands now, also after
    // reopenOffice.
    engine::TextField& moneyTxt() {
        return *office()._header->findAs<engine::TextField>("money_txt");
    }
};

TEST_F(OfficeTest, OpeningMovesTheCursorToThePcOpensTheWindowAndTheMenuOnce) {
    auto& o = office();
    EXPECT_FALSE(o._window->visible);
    EXPECT_EQ(h.main().mainSoundFlg, 2);
    ASSERT_TRUE(menuOpened());
    // The opening leaves the cursor at (50, 425), where the pointer test below finds it before its
    // own move.
    EXPECT_DOUBLE_EQ(o._cursor->x, 50);
    EXPECT_DOUBLE_EQ(o._cursor->y, 425);
    EXPECT_TRUE(o._window->visible);
    EXPECT_EQ(o._window->currentFrame(), 8);
    // The list has not been cleared, so this covers the whole run up to here: the opening plays
    // the sound a single time.
    EXPECT_EQ(played("DoubleClickSound"), 1);
    // pcMenuOpened ran the gating: without an overlay everything is open.
    EXPECT_EQ(o.tutorialStatus, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(o.tuto_eigyoOkFlg);
    EXPECT_TRUE(o.eigyou_btn->colorTransform.isIdentity());

    // Closing hides the window on its last frame; the hint plays meanwhile.
    tapOn(o.pcMenu->find("close_btn"));
    ASSERT_TRUE(h.waitFor([&] { return !o._window->visible; }, 30));
    EXPECT_EQ(o._window->currentFrame(), o._window->totalFrames());
    h.step(3);
    EXPECT_TRUE(o.junbi_icon->isPlaying());

    // Reopening shows the full menu at once: it stays on its last frame.
    o.tutorialStatus.clear();
    // The list was emptied just before, so a second run of pcMenuOpened would show by filling it
    // again.
    tapOn(o.openWindow_btn);
    ASSERT_TRUE(h.waitFor([&] { return o._window->currentFrame() == 8; }, 20));
    EXPECT_EQ(o.pcMenu->currentFrame(), 12);
    EXPECT_TRUE(o.tutorialStatus.empty()) << "pcMenuOpened runs once per visit";
    // Opening the window stops the hint and puts it back on its first frame.
    EXPECT_EQ(o.junbi_icon->currentFrame(), 1);
}

TEST_F(OfficeTest, PointerMovesPlaceTheCursorOnceItsTweenIsOver) {
    // The opening moves the cursor by itself. Once the menu is up that move is done, so a jump to
    // (300, 600) can come from the pointer alone.
    ASSERT_TRUE(menuOpened());
    h.move({300, 600});
    h.step();
    EXPECT_DOUBLE_EQ(office()._cursor->x, 300);
    EXPECT_DOUBLE_EQ(office()._cursor->y, 600);
}

TEST_F(OfficeTest, TheSoundButtonTogglesAndStoresTheSwitch) {
    auto& o = office();
    ASSERT_EQ(h.main().soundNg, 0);
    EXPECT_EQ(o.sound_btn->currentFrame(), 1);
    // Each tap has to change three things together: the running switch, the stored value and the
    // button's picture. Frame 1 goes with 0 and frame 2 with 1.
    tapOn(o.sound_btn);
    EXPECT_EQ(h.main().soundNg, 1);
    EXPECT_EQ(SaveData::readInt(h.so(), "soundNg"), 1);
    EXPECT_EQ(o.sound_btn->currentFrame(), 2);
    tapOn(o.sound_btn);
    EXPECT_EQ(h.main().soundNg, 0);
    EXPECT_EQ(SaveData::readInt(h.so(), "soundNg"), 0);
    EXPECT_EQ(o.sound_btn->currentFrame(), 1);
}

TEST_F(OfficeTest, MenuButtonsBeforeTheMenuHasOpenedAnswerOnlyForAdvertising) {
    auto& o = office();
    // The taps must fall between frame 6 and the last frame, 12. The ASSERT_LT below makes sure
    // that the menu has not finished yet, or the refusal would not be tested.
    ASSERT_TRUE(h.waitFor([&] { return o.pcMenu->currentFrame() >= 6; }, 60));
    ASSERT_LT(o.pcMenu->currentFrame(), 12);
    h.audio->clearEvents();
    // The refused tap comes first, so the one sound counted after the second tap belongs to the
    // advertising button.
    tapOn(o.hensai_btn->find("_in"));
    EXPECT_EQ(played("DoubleClickSound"), 0) << "repay needs the menu on its last frame";
    tapOn(o.senden_btn->find("_in"));
    EXPECT_EQ(played("DoubleClickSound"), 1);
}

TEST_F(OfficeTest, RiskLevelFourShowsAndPlaysTheWarning) {
    auto& o = office();
    auto warn = o._header->findAs<engine::Clip>("warnMC");
    auto icon = o._header->findAs<engine::Clip>("hyokaIcon");
    auto gauge = o._header->find("_gauge");
    auto masker = o._header->find("_gauge._masker");
    // 74 and 75 lie on either side of the step to level 4, the one level that shows the warning.
    // After 75 and 100 have no lower case behind them, the rows before them prove the hidden
    // state.
    struct Case {
        int risk, level;
        bool warning;
    } cases[] = {{0, 1, false}, {25, 2, false}, {74, 3, false}, {75, 4, true}, {100, 4, true}};
    for (const Case& c : cases) {
        game().state.setRiskPoint(c.risk);
        game().header_reload();
        EXPECT_EQ(icon->currentFrame(), c.level) << c.risk;
        EXPECT_EQ(warn->visible, c.warning) << c.risk;
        EXPECT_EQ(warn->isPlaying(), c.warning) << c.risk;
        // The mask grows in proportion to the risk: at 25 it is a quarter of the gauge's width, at
        // 100 the full width.
        EXPECT_NEAR(masker->width(), gauge->width() * c.risk / 100.0, 0.01) << c.risk;
    }
}

TEST_F(OfficeTest, HeaderShowsDayRepaidTotalAndMoney) {
    game().state.setDays(12);
    game().state.setPaid(1234567);
    game().state.setMoney(50000);
    // The header is asked to redraw once all three values are set, so the checks below read one
    // consistent state.
    game().header_reload();
    auto& hd = *office()._header;
    EXPECT_EQ(hd.findAs<engine::TextField>("day_txt")->text, "12");
    EXPECT_EQ(hd.findAs<engine::TextField>("debt_txt")->text, "123万4567円");
    // 50,000 has nothing below the 万 and is written short, while 1,234,567 above keeps its last
    // four digits.
    EXPECT_EQ(moneyTxt().text, "5万円");
}

TEST_F(OfficeTest, RouletteIsDueWhenTheSpanIsZeroOrBelow) {
    // A span below zero comes back as 0, so -3 reads 0 and the roulette is due. A span of 2 is
    // still 2 afterwards: a visit that does not come from the front does not count it down.
    struct Case {
        int span, after;
        bool due;
    } cases[] = {{-3, 0, true}, {0, 0, true}, {2, 2, false}};
    for (const Case& c : cases) {
        // Set before the office is built again, because the new office takes rouletteFlg from the
        // span.
        game().state.rouletteSpan = c.span;
        reopenOffice(false);
        EXPECT_EQ(game().state.rouletteSpan, c.after) << c.span;
        EXPECT_EQ(office().rouletteFlg, c.due) << c.span;
    }
}

// --- start business ---

TEST_F(OfficeTest, DayOneWithoutMoneyForAnAdvertGivesThirtyThousandAtEachPress) {
    ASSERT_TRUE(menuOpened());
    auto& o = office();
    double cost = static_cast<double>(h.main()._tables->getSendenLowCost(0));
    ASSERT_GT(cost, 30000);
    game().state.setDays(1);
    game().state.orderList.clear();
    // The odd yen puts the second gift right at the edge: cost - 60001, then cost - 30001, then
    // cost - 1. One yen is still missing, so the third press has to give again and ends at cost +
    // 29999.
    game().state.setMoney(cost - 60001);  // two gifts short, the third reaches the price
    h.audio->clearEvents();
    tapOn(o.eigyou_btn);
    EXPECT_DOUBLE_EQ(game().state.money(), cost - 30001);
    // The text is read right after the tap, so a gift must redraw the header as well as raise the
    // money.
    EXPECT_EQ(moneyTxt().text, yen(cost - 30001));
    tapOn(o.eigyou_btn);
    EXPECT_DOUBLE_EQ(game().state.money(), cost - 1);
    EXPECT_EQ(h.audio->events().size(), 0u) << "the gift is silent";
    tapOn(o.eigyou_btn);
    EXPECT_DOUBLE_EQ(game().state.money(), cost + 29999);
    // Enough money now: the next press goes on to the stock check and is refused.
    tapOn(o.eigyou_btn);
    // The amount stays put because the price is covered now, and the order list is still empty,
    // which is what the cancel sound answers.
    EXPECT_DOUBLE_EQ(game().state.money(), cost + 29999);
    EXPECT_EQ(played("CancelSound"), 1);
}

TEST_F(OfficeTest, DayOneWithMoneyAndAnEmptyStockOnlyPlaysTheCancelSound) {
    ASSERT_TRUE(menuOpened());
    auto& o = office();
    game().state.setDays(1);
    game().state.orderList.clear();
    // Far more than an advert costs, so the gift cannot answer the press and the stock check is
    // reached.
    game().state.setMoney(10000000);
    h.audio->clearEvents();
    tapOn(o.eigyou_btn);
    EXPECT_EQ(played("CancelSound"), 1);
    // The total is checked too, so no second sound may accompany the refusal.
    EXPECT_EQ(h.audio->events().size(), 1u);
    // Gives a change of scene time to happen before the checks say that none did. The same office
    // object must still be standing.
    h.step(40);
    EXPECT_FALSE(game().frontScene);
    EXPECT_EQ(game().officeScene.get(), &o);
    EXPECT_DOUBLE_EQ(game().state.money(), 10000000);
}

TEST_F(OfficeTest, TheTutorialLockRefusesSilently) {
    ASSERT_TRUE(menuOpened());
    auto& o = office();
    // Orders and money are both there, so the refusal cannot come from an empty stock or end in a
    // gift. The lock is left as the reason.
    game().state.orderList = {{1, 3}};
    game().state.setMoney(10000000);
    o.tuto_eigyoOkFlg = false;
    h.audio->clearEvents();
    tapOn(o.eigyou_btn);
    h.step(40);
    EXPECT_EQ(h.audio->events().size(), 0u);
    EXPECT_FALSE(game().frontScene);
}

TEST_F(OfficeTest, AStockWithoutOpeningsStillLeadsIntoADayWithBoostZero) {
    ASSERT_TRUE(menuOpened());
    game().state.setDays(3);
    // The list is not empty, but the second number of both entries is 0, so no openings are left.
    // That leads to the warning rather than to the cancel sound of an empty list.
    game().state.orderList = {{1, 0}, {2, 0}};
    // Starts above zero so that the reset to 0 checked at the end can be seen.
    game().state.boostLv = 2;
    // With the roulette due, the warning's yes would open it instead of starting the day.
    office().rouletteFlg = false;
    h.audio->clearEvents();
    tapOn(office().eigyou_btn);
    EXPECT_EQ(played("DoubleClickSound"), 1);
    // The no-openings warning asks first; its yes starts the day.
    ASSERT_TRUE(h.waitFor([&] { return office().warning_pop->yes_btn->visible; }, 10));
    tapOn(office().warning_pop->yes_btn);
    ASSERT_TRUE(h.waitFor([&] { return bool(game().frontScene); }, 60));
    EXPECT_EQ(game().state.boostLv, 0);
    EXPECT_FALSE(game().officeScene);
}

// The start button, and the no-openings warning's yes, open the roulette when it is due.
TEST_F(OfficeTest, TheStartButtonOpensTheRouletteWhenItIsDueWithOrWithoutOpenings) {
    for (int openings : {0, 2}) {
        // The first round leaves its roulette open, so the second needs a new office with the
        // dialog closed and the flag set anew.
        if (openings > 0) reopenOffice(false);
        ASSERT_TRUE(menuOpened());
        game().state.setDays(3);
        game().state.orderList = {{1, openings}};
        ASSERT_TRUE(office().rouletteFlg) << "a span of 0 makes it due";
        auto roulette = office().find("roulette_pop");
        ASSERT_TRUE(roulette);
        tapOn(office().eigyou_btn);
        if (openings == 0) {
            EXPECT_FALSE(roulette->visible) << "the warning asks first";
            ASSERT_TRUE(h.waitFor([&] { return office().warning_pop->yes_btn->visible; }, 10));
            tapOn(office().warning_pop->yes_btn);
        }
        EXPECT_TRUE(roulette->visible) << openings;
        // Open means visible and also at x 0, on the stage.
        EXPECT_EQ(roulette->x, 0);
        h.step(20);
        EXPECT_FALSE(game().frontScene) << "the day waits for the roulette";
    }
}

// --- the count-up after a business day ---

TEST_F(OfficeTest, ABusinessDayLeadsBackToAnOfficeThatCountsTheMoneyUp) {
    game().state.setDays(2);
    game().state.setMoney(10000);
    game().state.orderList = {{1, 3}};
    // The tap must lead straight into the day, and a due roulette would hold it back.
    office().rouletteFlg = false;
    tapOn(office().eigyou_btn);
    ASSERT_TRUE(h.waitFor([&] { return bool(game().frontScene); }, 60));

    game().state.resultCalc({}, false);
    game().state.addMoney(240000);  // the day's earnings: 24 steps of 10,000
    game().toOffice(true);
    ASSERT_TRUE(h.waitFor([&] { return bool(game().officeScene); }, 60));
    auto& o = office();
    auto flash = o._header->findAs<engine::Clip>("flashMC");
    auto flashTxt = o._header->findAs<engine::TextField>("flashMC._in.flash_txt");
    EXPECT_TRUE(o.fromFrontFlg);
    // The flash shows the difference, 250,000 - 10,000 = 240,000, while the hidden money text
    // still holds the 10,000 from before the day.
    EXPECT_EQ(flashTxt->text, "+24万円");
    EXPECT_TRUE(flash->visible);
    EXPECT_FALSE(moneyTxt().visible);
    EXPECT_EQ(moneyTxt().text, "1万円");
    // One step is the gain divided by 24: 240,000 / 24 = 10,000.
    EXPECT_EQ(o.roll_FrNum, 10000);

    // The money text takes over when the flash reaches frame 31, and the first step is already
    // added by then.
    ASSERT_TRUE(h.waitFor([&] { return moneyTxt().visible; }, 40));
    EXPECT_EQ(flash->currentFrame(), 31);
    // 10,000 from before plus one step of 10,000 makes 20,000. The lower four digits stay written
    // as 0000 during the count, and the final 25万円 is in the short form again.
    EXPECT_EQ(moneyTxt().text, "2万0000円") << "the running count is fixed-width";
    ASSERT_TRUE(h.waitFor([&] { return !o.fromFrontFlg; }, 40));
    EXPECT_EQ(moneyTxt().text, "25万円");
    EXPECT_FALSE(flash->visible) << "the flash hides itself on its last frame";
}

TEST_F(OfficeTest, ADayThatEarnedNothingEndsTheCountAtOnce) {
    // Equal amounts before and after make the gain 0, so the step is 0 as well and the count could
    // not advance by adding.
    game().state.BEFORE_HAVE_MONEY = 70000;
    game().state.setMoney(70000);
    reopenOffice(true);
    auto& o = office();
    EXPECT_EQ(o._header->findAs<engine::TextField>("flashMC._in.flash_txt")->text, "+0円");
    // A single frame has to be enough, with no wait for the flash to reach the frame where the
    // money normally appears.
    h.step();
    EXPECT_FALSE(o.fromFrontFlg);
    EXPECT_TRUE(moneyTxt().visible) << "the money must not stay hidden";
    EXPECT_EQ(moneyTxt().text, "7万円");
}

TEST_F(OfficeTest, TheCountUpReadsItsTargetEveryFrame) {
    // Counts from 0 towards 480,000 until the payment below lowers the target.
    game().state.BEFORE_HAVE_MONEY = 0;
    game().state.setMoney(480000);
    reopenOffice(true);
    auto& o = office();
    ASSERT_TRUE(h.waitFor([&] { return moneyTxt().visible; }, 40));
    // The target falls from 480,000 to 180,000 in mid-count. The payment must not end the count,
    // and the count must stop at 180,000 instead of the amount it set out for.
    o.payMoney(300000);  // spent while counting
    EXPECT_TRUE(o.fromFrontFlg);
    ASSERT_TRUE(h.waitFor([&] { return !o.fromFrontFlg; }, 40));
    EXPECT_EQ(moneyTxt().text, "18万円");
    EXPECT_DOUBLE_EQ(game().state.money(), 180000);
}

// --- the tutorial host, with an overlay that records what it is asked ---

class FakeTutorial : public OfficeTutorial {
  public:
    // Topics that count as read. Tests fill it to say how far the player has come.
    std::set<std::string> read;
    std::vector<std::string> calls;
    // Runs parallel to calls: both grow together in _call, so the last entries belong to the same
    // topic.
    std::vector<std::function<void()>> ends;
    engine::DisplayPtr box = std::make_shared<engine::Container>();
    bool wired = false;

    // "stock" is read from the moment the overlay is wired, so it is not a topic the tests have to
    // close.
    void _init(Services&) override {
        wired = true;
        read.insert("stock");
    }
    bool wasReadTutorial(const std::string& t) const override { return read.count(t) > 0; }
    // Records the request and shows the box at x 0, but neither marks the topic as read nor runs
    // the callback. Both wait for close, so a test decides when the player has finished.
    void _call(const std::string& t, std::function<void()> end) override {
        calls.push_back(t);
        ends.push_back(std::move(end));
        box->visible = true;
        box->x = 0;
    }
    engine::DisplayPtr view() override { return box; }
    void _remove() override {}
    // The player reads the topic to its end.
    void close(OfficeScene& host) {
        // The topic is marked before the callback and tutorial_end run, since the host picks the
        // next step by asking which topics are read. There must have been a _call before, as the
        // last entry is used without a check.
        read.insert(calls.back());
        if (calls.back() == "end") read.insert("trush");
        box->visible = false;
        if (ends.back()) ends.back()();
        host.tutorial_end();
    }
};

// The office opened once without an overlay; from here on the tutorial is unfinished, so the
// next _start makes the double.
class OfficeTutorialTest : public OfficeTest {
  protected:
    void SetUp() override {
        OfficeTest::SetUp();
        // Cleared after the base SetUp because makeTutorial can be replaced only on an office that
        // already stands.
        h.so().set("tutorialEndFlg", engine::Value(0));
    }
    // Shared with the factory lambda, so the test can look into the same overlay that the office
    // uses.
    std::shared_ptr<FakeTutorial> tut = std::make_shared<FakeTutorial>();
};

TEST_F(OfficeTutorialTest, CheckTutorialShowsAnUnreadTopicOnTopAndAnswersFalse) {
    auto& o = office();
    o.makeTutorial = [t = tut] { return t; };
    o._start(false);
    ASSERT_TRUE(tut->wired);
    EXPECT_EQ(tut->box->parent(), &o);
    EXPECT_FALSE(tut->box->visible);
    // Hidden and parked at 3000, off the stage, until a topic is called.
    EXPECT_DOUBLE_EQ(tut->box->x, 3000);

    // An unread topic gives false and opens, so the caller has to stop. A read one gives true and
    // adds no call.
    EXPECT_FALSE(o.check_tutorial("kenkin"));
    EXPECT_EQ(tut->calls, (std::vector<std::string>{"kenkin"}));
    // The last child is drawn on top of its siblings.
    EXPECT_EQ(o.getChildAt(o.numChildren() - 1), tut->box);
    tut->read.insert("kenkin");
    EXPECT_TRUE(o.check_tutorial("kenkin"));
    EXPECT_EQ(tut->calls.size(), 1u);
}

TEST_F(OfficeTutorialTest, GatingOnANewGameFollowsTheTopicsInOrder) {
    auto& o = office();
    game().state.setDays(1);
    game().state.setMoney(10000000);
    o.makeTutorial = [t = tut] { return t; };
    o._start(false);
    // Runs the gating by hand instead of waiting for the menu to open.
    o.pcMenuOpened();
    EXPECT_EQ(tut->calls.back(), "hello");
    // On day 1 the first entry alone is open. The buttons show the lock by being dimmed to half.
    EXPECT_EQ(o.tutorialStatus, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_FALSE(o.tuto_eigyoOkFlg);
    EXPECT_EQ(o.eigyou_btn->colorTransform, engine::ColorTransform::dimmed(0.5));
    auto img = o.kenkin_btn->find("_in._img");
    EXPECT_EQ(img->colorTransform, engine::ColorTransform::dimmed(0.5));

    // Closing calls tutorial_end on the host, which must not move on to another topic by itself
    // here.
    tut->close(o);  // "hello" read: nothing more yet
    EXPECT_EQ(tut->calls.size(), 1u);

    // Advertising shows its topic, then closes with orders held: "trush", then "end".
    EXPECT_FALSE(o.check_tutorial("senden"));
    tut->close(o);
    // The orders must be held before sendenClose, as "trush" is asked for when advertising closes
    // with something in stock.
    game().state.orderList = {{1, 3}};
    o.sendenClose();
    EXPECT_EQ(tut->calls.back(), "trush");
    tut->close(o);
    EXPECT_EQ(tut->calls.back(), "end");
    tut->close(o);
    // Reading "end" frees the start button, both its flag and its colour. The menu's own locks
    // depend on the day and stay.
    EXPECT_TRUE(o.tuto_eigyoOkFlg);
    EXPECT_TRUE(o.eigyou_btn->colorTransform.isIdentity());
    EXPECT_EQ(o.tutorialStatus, (std::vector<int>{1, 0, 0, 0})) << "day 1 keeps the rest locked";
}

TEST_F(OfficeTutorialTest, OnTheSecondDayTheMenuOpensAndThePicturesWaitForSecondDay) {
    auto& o = office();
    game().state.setDays(2);
    // The topics of the first day are all read, so "secondDay" is next, and _start asks for it
    // before the menu has opened.
    tut->read = {"hello", "senden", "trush", "end", "stock"};
    o.makeTutorial = [t = tut] { return t; };
    o._start(false);
    EXPECT_EQ(tut->calls.back(), "secondDay");
    o.pcMenuOpened();
    // Lock and picture part here: the entries are open already, yet the pictures stay dim until
    // "secondDay" has been closed.
    EXPECT_EQ(o.tutorialStatus, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(o.tuto_eigyoOkFlg);
    auto img = o.kaisou_btn->find("_in._img");
    EXPECT_FALSE(img->colorTransform.isIdentity());
    tut->close(o);
    EXPECT_TRUE(img->colorTransform.isIdentity());
}

TEST_F(OfficeTutorialTest, LostMoneyShowsAtEveryGiftWhileAnOverlayExists) {
    auto& o = office();
    game().state.setDays(1);
    game().state.setMoney(0);
    // With "end" read the start button is not locked, so a press on day 1 without money gets as
    // far as the gift.
    tut->read = {"end", "stock"};
    o.makeTutorial = [t = tut] { return t; };
    o._start(false);
    ASSERT_TRUE(menuOpened());
    // The gating is run again by hand, now that the overlay is there.
    o.pcMenuOpened();
    ASSERT_TRUE(o.tuto_eigyoOkFlg);
    // Drops the topics asked for on the way here, leaving the presses' own.
    tut->calls.clear();
    tapOn(o.eigyou_btn);
    tapOn(o.eigyou_btn);
    EXPECT_EQ(tut->calls, (std::vector<std::string>{"lostMoney", "lostMoney"}));
    // Two presses at 30,000 each. The gift is paid although its topic opens at the same time.
    EXPECT_DOUBLE_EQ(game().state.money(), 60000);
}

}  // namespace

// The header follows the state through its change signal: one redraw per change, none per
// frame, and none for an office that is gone.
TEST_F(OfficeTest, APaymentRedrawsTheHeaderOnce) {
    game().state.setMoney(100000);
    // Lets the change above and the opening settle before the draws are counted.
    h.step(5);
    auto& o = office();
    const int before = o.headerDraws();
    o.payMoney(30000);
    // Checked without a step in between, so the redraw must happen inside payMoney and not on the
    // next frame.
    EXPECT_EQ(o.headerDraws(), before + 1);
    EXPECT_EQ(moneyTxt().text, "7万円");
    h.step(10);
    EXPECT_EQ(o.headerDraws(), before + 1) << "no redraw without a change";

    game().after_Review();  // saved and loaded again: one change
    EXPECT_EQ(o.headerDraws(), before + 2);

    // Keeps the old office alive after it has been replaced, so its counter can still be read. It
    // must have stopped listening to the state, or addMoney below would raise that counter.
    std::shared_ptr<OfficeScene> gone = game().officeScene;
    reopenOffice(false);
    const int last = gone->headerDraws();
    game().state.addMoney(1);
    EXPECT_EQ(gone->headerDraws(), last);
}
