/*
 * Plays front desk days inside the whole game and checks the clock, the header, the counter, the
 * skip and the banners, mostly by counting frames. openDay returns when the day has started but
 * before its first active frame, so the counts begin there. Tests that need the bare clock empty
 * the table of arrivals; those about the counter place a figure by hand, start its service and end
 * it through endService. The day closes at a minute tick once the clock is at 24:00 and nothing
 * holds it up. The last test runs the full circle from the office through the result and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/desktop/Offscreen.h"
#include "src/frontdesk/Arrivals.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/CounterDesk.h"
#include "src/frontdesk/Customer.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/HeaderMC.h"
#include "src/frontdesk/LayerCheck.h"
#include "src/frontdesk/Pitfall.h"
#include "src/frontdesk/ResultMC.h"
#include "src/frontdesk/Service_pop.h"
#include "src/game/OfficeScene.h"
#include "src/shell/GameScene.h"
#include "support/FrontFigures.h"
#include "support/GameHarness.h"

namespace {

// The whole game, brought to the office with a stock of its own choosing.
class FrontDay : public ::testing::Test {
  protected:
    FrontDay() : h(finishedTutorial()) {}

    void SetUp() override {
        game = h.enterGame();
        ASSERT_NE(game, nullptr);
    }

    // Opens the front desk; returns once the day has started (before its first active frame).
    FrontScene& openDay(std::vector<OrderEntry> stock, int boost = 0) {
        // The leading colons pick the support function; without them the name would find this
        // member and hide the other.
        FrontScene* f = ::openDay(h, *game, std::move(stock), boost);
        // An ASSERT would not compile here, since it returns without a value from a function that
        // must return a reference.
        EXPECT_NE(f, nullptr) << "the day did not start";
        return *game->frontScene;
    }

    int soundsNamed(const std::string& name) const { return h.soundsPlayed(name); }

    // A seeker of the pool standing at the counter, as an arrival leaves one there.
    std::shared_ptr<Customer> atCounter(FrontScene& f, int tableNo) {
        auto c = placeFigure(h, f, tableNo, "front_pt");
        // The figure is only placed, so the counter has to be marked as taken separately; the end
        // of the service or of the drop frees it again.
        f.counter().FRONT_STATUS = FrontScene::BUSY;
        return c;
    }

    // Ends the open counter service through the dialog, as its last tap does: the stock
    // position `index` on the first page of the chooser, negative for a refusal.
    static void endService(FrontScene& f, int index, int response) {
        Service_pop& pop = *f.service_pop;
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(pop.isServicing());
        // The dialog counts its selection from 1, so position 0 becomes 1. Every negative index
        // becomes the same refusal, whatever its size.
        pop.selectNo = index < 0 ? Service_pop::DENIED : index + 1;
        pop._end(response);
    }

    std::string clock(const FrontScene& f) const {
        // The numbers are not padded: five past five in the evening reads 17:5 here but 17:05 in
        // TIMESTR.
        return std::to_string(f.HOUR) + ":" + std::to_string(f.MINUTE);
    }

    void screenshot(const std::string& file) { EXPECT_TRUE(h.shot(file)); }

    GameHarness h;
    GameScene* game = nullptr;
};

// Six openings are one more than the quota of five, so placements are possible from the start and
// the skip button stays hidden.
const std::vector<OrderEntry> kStock = {{3, 4}, {7, 2}};

// A day part that holds the day while told to, as an open call does.
struct HoldingPart : DayPart {
    bool holdsDay() const override { return holding; }
    bool holding = false;
};

// From 17:00 to 24:00 there are 420 minutes of eleven active frames. The start of the day has
// already counted one step, so the first minute takes ten: 10 + 419 * 11 = 4619.
TEST_F(FrontDay, TheClockReachesMidnightAfter4619ActiveFrames) {
    FrontScene& f = openDay(kStock);
    f.arrivals().encountTable.clear();  // nobody comes in, so nobody holds up the end
    EXPECT_EQ(f.TIMESTR, "17:00");
    h.step(9);
    EXPECT_EQ(clock(f), "17:0");
    h.step(1);  // the first minute is one active frame short
    EXPECT_EQ(clock(f), "17:1");
    h.step(11);
    EXPECT_EQ(clock(f), "17:2");
    // The 21 frames stepped so far are 9 + 1 + 11; one more is held back to see 23:59 just before
    // the last tick.
    h.step(4619 - 21 - 1);
    EXPECT_EQ(f.TIMESTR, "23:59");
    EXPECT_TRUE(f.isStart());
    h.step(1);
    EXPECT_EQ(f.TIMESTR, "24:00");
    EXPECT_FALSE(f.isStart()) << "nobody is inside, so the day ends at that tick";
    EXPECT_EQ(f._header->timer_txt->text, "24:00");
}

// A fast minute takes six active frames, and the first again one fewer: 5 + 419 * 6 = 2519.
TEST_F(FrontDay, FastModeFromTheStartReachesMidnightAfter2519ActiveFrames) {
    FrontScene& f = openDay(kStock);
    f.arrivals().encountTable.clear();
    f.setKskMode(FrontScene::HIGH_SPEED);
    EXPECT_EQ(f.ksk_btn->currentFrame(), 2);
    h.step(2518);
    EXPECT_EQ(f.TIMESTR, "23:59");
    h.step(1);
    EXPECT_EQ(f.TIMESTR, "24:00");
    EXPECT_FALSE(f.isStart());
    EXPECT_EQ(f.KSK_MODE, FrontScene::DEFAULT_SPEED) << "the day end returns to normal speed";
}

TEST_F(FrontDay, HeldFramesDoNotCount) {
    FrontScene& f = openDay(kStock);
    h.step(5);
    f._pause();
    h.step(200);
    // The start's own step and the five frames before the pause; none of the 200 paused frames is
    // in it.
    EXPECT_EQ(f.secCnt, 6);
    EXPECT_EQ(f.TIMESTR, "17:00");
    f._moveStart();
    auto call = std::make_shared<HoldingPart>();  // an open call holds the day as well
    f.addPart(call);
    call->holding = true;
    h.step(50);
    EXPECT_EQ(f.secCnt, 6);
    call->holding = false;
    // With the five before the pause these make the ten active frames of the first minute.
    h.step(5);
    EXPECT_EQ(f.TIMESTR, "17:01");
}

TEST_F(FrontDay, ResumeDoesNothingOnceTheDayHasEnded) {
    FrontScene& f = openDay(kStock);
    f._end();
    f._pause();
    f._moveStart();
    // A pause still takes effect after the end, so the flag staying set shows that the resume left
    // it alone.
    EXPECT_TRUE(f.isPause());
}

TEST_F(FrontDay, TheFastButtonTogglesOnATap) {
    FrontScene& f = openDay(kStock);
    // Only the difference is checked, so clicks made on the way here do not matter.
    int clicks = soundsNamed("ClickSound");
    engine::Point p = f.ksk_btn->localToGlobal({0, 0});
    h.tap(p);  // during the start banner
    EXPECT_EQ(f.KSK_MODE, FrontScene::HIGH_SPEED);
    EXPECT_EQ(f.ksk_btn->currentFrame(), 2);
    EXPECT_EQ(soundsNamed("ClickSound"), clicks + 1);
    h.tap(p);
    EXPECT_EQ(f.KSK_MODE, FrontScene::DEFAULT_SPEED);
    EXPECT_EQ(f.ksk_btn->currentFrame(), 1);
}

TEST_F(FrontDay, AStockWithoutOpeningsShowsSkipAndQuotaSoundAtOnceAndTheNoticeAfterTheBanner) {
    struct Case {
        const char* what;
        std::vector<OrderEntry> stock;
    } cases[] = {{"empty stock", {}}, {"no openings", {{3, 0}, {5, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases run in the same game, so the count has to be taken afresh for each.
        int quota = soundsNamed("NormaSound");
        FrontScene& f = openDay(c.stock);
        EXPECT_TRUE(f.skip_btn->visible);
        EXPECT_FALSE(f.normaCompMC->visible) << "the quota mark is for five placements";
        EXPECT_EQ(soundsNamed("NormaSound"), quota + 1);
        EXPECT_FALSE(f.zero_pop->visible);
        ASSERT_TRUE(h.waitFor([&] { return f.zero_pop->visible; }, 120));
        h.step(20);
        screenshot("front_zero_pop.png");
        EXPECT_EQ(f.zero_pop->x, 0);
        EXPECT_EQ(soundsNamed("NormaSound"), quota + 1) << "the quota sound plays once";

        // The notice takes a tap only on its last frame.
        auto panel = f.zero_pop->find("_panel");
        const engine::Point onPanel{panel->x, panel->y};
        // Stopping the clip keeps it from playing on to its last frame, where the same tap would
        // close it.
        f.zero_pop->gotoAndStop(1);
        h.tap(onPanel);
        EXPECT_TRUE(f.zero_pop->visible);
        f.zero_pop->gotoAndStop(f.zero_pop->totalFrames());
        h.tap(onPanel);
        EXPECT_FALSE(f.zero_pop->visible);
        EXPECT_EQ(f.zero_pop->x, FrontScene::OFF_SCREEN_X);

        // The next case opens its day from the office, so the game is brought back there first.
        game->toOffice(true);
        ASSERT_TRUE(h.waitFor([&] { return game->officeScene != nullptr; }, 120));
    }
}

TEST_F(FrontDay, AStockWithOpeningsHidesSkip) {
    FrontScene& f = openDay(kStock);
    EXPECT_FALSE(f.skip_btn->visible);
    EXPECT_TRUE(f.canTobrel());
    h.step(60);
    EXPECT_FALSE(f.zero_pop->visible);
}

TEST_F(FrontDay, TheFifthPlacementStampsTheHeaderAndShowsSkipWithTheQuotaMark) {
    // Twenty openings cannot run out in five placements, so it is the quota that brings the skip
    // button.
    FrontScene& f = openDay({{3, 10}, {7, 10}});
    // Cleared so that the first round really shows the mark going from 0 to 1.
    game->state.char_kaihou->at(4) = engine::Value(0);
    for (int i = 0; i < 5; ++i) {
        int seeker = 4 + i;
        f.service_start(atCounter(f, seeker));
        EXPECT_TRUE(f.isPause());
        EXPECT_TRUE(f.service_pop->visible);
        EXPECT_EQ(game->state.char_kaihou->at(seeker).toInt(), 1) << "met at the counter";
        EXPECT_EQ(h.so().get("char_kaihou").at(seeker).toInt(), 1) << "in the record at once";
        // endService goes round the chooser, which would otherwise use up the opening, so the
        // stock is lowered by hand.
        game->state.useStock(i % 2);
        endService(f, i % 2, 1);
        EXPECT_FALSE(f.isPause());
        EXPECT_FALSE(f.service_pop->visible);
        EXPECT_EQ(f.counter().FRONT_STATUS, FrontScene::notBUSY);
        EXPECT_EQ(f.skip_btn->visible, i == 4);
        EXPECT_EQ(f._header->stampMC->visible, i == 4);
    }
    EXPECT_TRUE(f.normaCompMC->visible);
    EXPECT_FALSE(f.zero_pop->visible) << "openings are left, only the quota is full";
    // The entries are read by position next, so a wrong size has to stop the test.
    ASSERT_EQ(f.tobrelKigyouArray.size(), 5u);
    EXPECT_EQ(f.tobrelKigyouArray[1].tableNo, 5);
    // The second round has i = 1: seeker 4 + 1 = 5 goes to stock position 1 % 2 = 1, which holds
    // company 7.
    EXPECT_EQ(f.tobrelKigyouArray[1].kigyouNo, 7);
    EXPECT_EQ(f._header->norma_txt->text, "5/5");
}

TEST_F(FrontDay, ARefusedSeekerIsNotPlacedAndABadStockPositionIsIgnored) {
    FrontScene& f = openDay(kStock);
    f.service_start(atCounter(f, 2));
    endService(f, -99, 0);
    f.service_start(atCounter(f, 3));
    endService(f, 17, 0);  // no such entry: nothing placed, nothing read past the end
    EXPECT_TRUE(f.tobrelKigyouArray.empty());
    // The pause is lifted for a bad position too; otherwise the day would stand still for good.
    EXPECT_FALSE(f.isPause());
}

// From the refusal: 24 frames of opening, one to notice, 20 of waiting, the 0.2-s fall, four
// of closing and one to notice; the counter is busy all that time, the day runs meanwhile.
TEST_F(FrontDay, ARefusedSeekerFallsAndTheCounterIsBusyUntilTheDoorHasClosed) {
    FrontScene& f = openDay(kStock);
    // No other arrival may take the counter, or it would stay busy past the end of the drop.
    f.arrivals().encountTable.clear();
    auto c = atCounter(f, 2);
    f.service_start(c);
    const int held = f.secCnt;
    h.step(30);
    EXPECT_EQ(f.secCnt, held) << "the open counter service holds the day";
    endService(f, -99, 2);
    EXPECT_FALSE(f.isPause());
    EXPECT_EQ(c->muki, Customer::Muki::Falling) << "the falling picture at once";
    EXPECT_EQ(f._staff->currentFrame(), 2);
    int frames = 0;
    // The bound keeps a drop that never frees the counter from hanging the test; the frame sum
    // below then fails.
    while (f.counter().FRONT_STATUS == FrontScene::BUSY && frames < 200) {
        h.step();
        ++frames;
        if (frames == 30) {
            EXPECT_EQ(f._hole->currentFrame(), Pitfall::OPEN_FRAME);
        }
    }
    // The refusal comes between frames, so the door's first frame is already in the first.
    EXPECT_EQ(frames, 23 + 1 + 20 + 6 + 4 + 1);
    EXPECT_TRUE(c->isDead());
    EXPECT_FALSE(c->visible);
    EXPECT_TRUE(f.tobrelKigyouArray.empty());
    EXPECT_EQ(f._hole->currentFrame(), f._hole->totalFrames());
    // The step count starts over every minute, so the minutes are added at eleven steps each; the
    // count alone could be smaller than before although the day ran.
    EXPECT_GT(f.secCnt + 11 * f.MINUTE, held) << "the day ran during the drop";
    EXPECT_EQ(soundsNamed("PitfallSound"), 1);
}

TEST_F(FrontDay, PlacingTheLastOpeningOpensTheNotice) {
    FrontScene& f = openDay({{3, 1}});
    auto c = atCounter(f, 2);
    f.service_start(c);
    // The opening has to be gone before the service ends, since the notice is expected straight
    // after that call, without a step.
    game->state.useStock(0);
    endService(f, 0, 2);
    EXPECT_EQ(c->emotion(), 3) << "reply 2 shows the third icon";
    EXPECT_EQ(f.tobrelKigyouArray.at(0).tableNo, 2);
    EXPECT_EQ(f.tobrelKigyouArray.at(0).kigyouNo, 3);
    EXPECT_TRUE(f.zero_pop->visible);
    EXPECT_TRUE(f.skip_btn->visible);
    EXPECT_FALSE(f.normaCompMC->visible);
}

// The skip button only puts the clock at midnight and starts the force-out. The day itself still
// ends at a minute tick, and not before the fade is over.
TEST_F(FrontDay, SkipSetsMidnightAndTheForceOutRunsOnce) {
    FrontScene& f = openDay({});
    h.step(20);
    f.pushSkip();
    EXPECT_EQ(clock(f), "24:0");
    EXPECT_TRUE(f.forceFlg);
    EXPECT_TRUE(f.blackMC->visible);
    EXPECT_DOUBLE_EQ(f.blackMC->x, 320);
    EXPECT_DOUBLE_EQ(f.blackMC->y, 480);
    // Kept to compare identities: a second force-out would put a new tween in its place.
    auto fade = f.forceTw;
    h.step(12);  // 0.4 s into the first fade
    EXPECT_NEAR(f.blackMC->alpha, 0.5, 0.05);
    f.pushSkip();
    f.forceOut();
    EXPECT_EQ(f.forceTw, fade) << "the force-out runs once a day";
    // Half the alpha after 12 frames makes the first fade 24 frames long, so this step completes
    // it; the buttons vanish while the screen is black.
    h.step(12);
    EXPECT_FALSE(f.skip_btn->visible);
    EXPECT_FALSE(f.ksk_btn->visible);
    EXPECT_TRUE(f.isStart()) << "the end waits for the fade";
    h.step(24);
    EXPECT_FALSE(f.blackMC->visible);
    EXPECT_DOUBLE_EQ(f.blackMC->x, FrontScene::OFF_SCREEN_X);
    // A minute is eleven active frames, so a tick is sure to fall within twelve.
    EXPECT_TRUE(h.waitFor([&] { return !f.isStart(); }, 12)) << "ends at the next minute tick";
}

TEST_F(FrontDay, SkipDoesNothingWhilePlacementsArePossible) {
    FrontScene& f = openDay(kStock);
    // Called directly, past the hidden button, so it is the method itself that declines.
    f.pushSkip();
    EXPECT_EQ(f.HOUR, 17);
    EXPECT_FALSE(f.forceFlg);
}

TEST_F(FrontDay, TheHeaderShowsEveryField) {
    game->state.setDays(12);
    game->state.setMoney(123456789);
    game->state.setRiskPoint(30);
    FrontScene& f = openDay(kStock);
    // Added straight to the list, so the header counts a placement that no service made.
    f.tobrelKigyouArray.push_back({1, 3});
    h.step(10);
    f.header_reload();
    HeaderMC& hd = *f._header;
    EXPECT_EQ(hd.day_txt->text, "12");
    // The money is grouped by ten thousands: 123456789 splits into 1, 2345 and 6789.
    EXPECT_EQ(hd.money_txt->text, "1亿2345万6789円");
    EXPECT_EQ(hd.norma_txt->text, "1/5");
    EXPECT_EQ(hd.timer_txt->text, "17:01");
    // Thirty points lie in the second band, which begins at 25.
    EXPECT_EQ(hd.hyokaIcon->currentFrame(), 2);
    EXPECT_EQ(hd.bairitsu_txt->text, "1倍");
    EXPECT_EQ(hd.bairitsu_str_txt->text, "报酬");
    EXPECT_EQ(hd.setting_btn->colorTransform.redMultiplier, 1);

    game->state.setDays(1500);
    f.header_reload();
    // The display stops at 999 while the state keeps the real 1500.
    EXPECT_EQ(hd.day_txt->text, "999");
}

// The state's values redraw through the change signal, once per change; the clock and the
// placements still follow every active frame.
TEST_F(FrontDay, AFeeRedrawsTheHeaderOnceWhileTheClockKeepsTicking) {
    game->state.setMoney(10000);
    FrontScene& f = openDay(kStock);
    HeaderMC& hd = *f._header;
    h.step(5);
    const int before = hd.stateDraws();
    const std::string clock = hd.timer_txt->text;
    game->state.addEarnings(5000);  // money earned during the day, as a coin brings it
    // No frame is stepped in between, so the redraw happens inside addEarnings.
    EXPECT_EQ(hd.stateDraws(), before + 1);
    EXPECT_EQ(hd.money_txt->text, "1万5000円");
    // Thirty frames hold at least two minute ticks, so the clock text has to change.
    h.step(30);
    EXPECT_EQ(hd.stateDraws(), before + 1) << "no redraw of the state without a change";
    EXPECT_NE(hd.timer_txt->text, clock);
}

// A new level begins at every 25 points and stops at 4, so 100 gives 4 and not 5. The gauge widens
// by 0.91 a point: 24 points make 21.84, and 100 make the full 91.
TEST_F(FrontDay, TheRiskIconAndGaugeFollowThePoints) {
    FrontScene& f = openDay(kStock);
    struct Case {
        int points, level;
        double width;
    } cases[] = {{0, 1, 0},     {24, 1, 21.84}, {25, 2, 22.75},
                 {50, 3, 45.5}, {75, 4, 68.25}, {100, 4, 91}};
    for (const Case& c : cases) {
        game->state.setRiskPoint(c.points);
        f.header_reload();
        EXPECT_EQ(f._header->hyokaIcon->currentFrame(), c.level) << c.points;
        EXPECT_NEAR(f._header->_masker->width(), c.width, 1e-6) << c.points;
    }
}

// The multiplier is not simply the rank plus one: rank 3 gives 5. Rank 0 is the one case drawn in
// its own colour.
TEST_F(FrontDay, TheBoostMultiplierByRank) {
    FrontScene& f = openDay(kStock, 2);
    struct Case {
        int rank;
        const char* text;
        uint32_t colour;
    } cases[] = {{0, "1倍", 0xFFFFFFFF},
                 {1, "2倍", 0xFFFFCC00},
                 {2, "3倍", 0xFFFFCC00},
                 {3, "5倍", 0xFFFFCC00}};
    EXPECT_EQ(f.boostLv, 2) << "copied from the game at the start";
    for (const Case& c : cases) {
        // The header reads the scene's own copy of the rank, so the game's value need not change.
        f.boostLv = c.rank;
        f.header_reload();
        EXPECT_EQ(f._header->bairitsu_txt->text, c.text);
        EXPECT_EQ(f._header->bairitsu_txt->format.color, c.colour) << c.rank;
        EXPECT_EQ(f._header->bairitsu_str_txt->format.color, c.colour) << c.rank;
    }
}

TEST_F(FrontDay, AfterTheEndTheHeaderFreezesAndDimsTheMenuButton) {
    FrontScene& f = openDay(kStock);
    h.step(30);
    f._end();
    std::string shown = f._header->timer_txt->text;
    // Changed after the end so that a redraw would show, whether it came from the state's change
    // signal or from the reload below.
    game->state.setDays(77);
    f.boostLv = 3;
    f.header_reload();
    EXPECT_EQ(f._header->timer_txt->text, shown);
    EXPECT_NE(f._header->day_txt->text, "77");
    EXPECT_EQ(f._header->bairitsu_txt->text, "5倍") << "the multiplier is still redrawn";
    EXPECT_DOUBLE_EQ(f._header->setting_btn->colorTransform.greenMultiplier, 0.5);
}

TEST_F(FrontDay, TheStartBannerReportsAtTheSecondTickAtRestOnItsLastFrame) {
    FrontScene& f = openDay(kStock);
    EffectClass& ef = *f._efMC;
    ASSERT_TRUE(h.waitFor([&] { return ef.startMC->visible; }, 20));
    int rest = -1;  // the tick that brought the banner to its last frame
    for (int t = 0; t < 100 && ef.visible; ++t) {
        h.step();
        // Only the first tick at rest is noted, and before the visibility check: rest at tick 40
        // means the banner must be gone at tick 42.
        if (rest < 0 && ef.startMC->currentFrame() == ef.startMC->totalFrames()) rest = t;
        if (!ef.visible) {
            EXPECT_EQ(t - rest, 2);
            break;
        }
    }
    EXPECT_FALSE(ef.visible);
    EXPECT_DOUBLE_EQ(ef.x, FrontScene::OFF_SCREEN_X);
    EXPECT_FALSE(ef.startMC->isPlaying());
}

TEST_F(FrontDay, TheEdgeControlsFollowATallScreen) {
    GameHarness::Setup s = finishedTutorial();
    s.screenWidth = 640;
    s.screenHeight = 1136;
    // A separate harness is needed because the fixture's own was already made with the normal
    // screen size.
    GameHarness tall(s);
    ASSERT_TRUE(tall.waitLoaded());
    tall.main().toGame();
    // Entering the game starts a load of its own, so there is a second wait.
    ASSERT_TRUE(tall.waitLoaded());
    GameScene& g = *tall.main().gameScene;
    g.toFront(0);
    ASSERT_TRUE(tall.waitFor([&] { return g.frontScene && g.frontScene->isStart(); }, 200));
    FrontScene& f = *g.frontScene;
    // The stage is centred, so the surplus height is split evenly above and below it.
    double extra = (tall.main().displaynHeight - tall.main().stageHeight) / 2.0;
    ASSERT_GT(extra, 0);
    EXPECT_DOUBLE_EQ(f._header->y, -extra);
    // A fresh copy from the library still has the positions of the layout, which the running scene
    // has already moved: the header goes up by the surplus, these controls go down.
    engine::ClipPtr rest = tall.main().library().create("FrontScene");  // as the layout puts them
    for (const char* name : {"ksk_btn", "skip_btn", "phoneMC"})
        EXPECT_DOUBLE_EQ(f.find(name)->y, rest->find(name)->y + extra) << name;
    // The picture is taken only when the environment asks for it; the checks above do not depend
    // on it.
    if (std::getenv("VELMORA_SHOTS")) {
        tall.step(60);
        EXPECT_TRUE(tall.shot("front_tall.png"));
    }
}

// Office -> advert -> a whole day in fast mode -> end banner -> back to the office.
TEST_F(FrontDay, PlayADayFromTheOfficeAndBack) {
    screenshot("office.png");
    int day = game->state.days();
    OrderEntry order = game->state.getOrder(1);
    // A stock without openings would open the day on the skip button and the notice instead.
    ASSERT_GT(order.openings, 0);
    game->officeScene->payMoney(0);
    game->toFront(0);
    ASSERT_TRUE(h.waitFor([&] { return game->frontScene && game->frontScene->isStart(); }, 200));
    FrontScene& f = *game->frontScene;
    EXPECT_TRUE(game->officeScene == nullptr);
    EXPECT_EQ(h.main().mainSoundFlg, 1);
    screenshot("front_1700.png");
    h.step(20);
    screenshot("front_start_banner.png");
    ASSERT_TRUE(h.waitFor([&] { return !f._efMC->visible; }, 120));
    h.tap(f.ksk_btn->localToGlobal({0, 0}));
    ASSERT_EQ(f.KSK_MODE, FrontScene::HIGH_SPEED);

    // 2519 active frames and, with someone still inside at 24:00, the force-out. Every seeker
    // at the counter is refused.
    ASSERT_TRUE(h.waitFor(
        [&] {
            // The condition does work as well as testing: an open service holds the day, so unless
            // it is ended here the clock would never reach midnight.
            if (f.service_pop->isServicing()) endService(f, -1, 0);
            return !f.isStart();
        },
        3000));
    EXPECT_EQ(soundsNamed("EndSound"), 1);
    EXPECT_TRUE(f._efMC->visible);
    ASSERT_TRUE(h.waitFor([&] { return f._efMC->endMC->visible; }, 20));
    h.step(20);
    screenshot("front_end_banner.png");
    // The day is counted up and saved as the end banner shows, before the result opens.
    EXPECT_EQ(game->state.days(), day + 1);
    EXPECT_EQ(h.so().get("dayCnt").toInt(), day + 1);

    // The end banner opens the result; its next-day button leads to the office.
    ResultMC& rs = *f._rsMC;
    ASSERT_TRUE(h.waitFor([&] { return rs.visible; }, 200));
    EXPECT_DOUBLE_EQ(rs.x, 0);
    // The button comes later than the result itself, so its place is read only once it is visible.
    ASSERT_TRUE(h.waitFor([&] { return rs._animation->day_btn->visible; }, 300));
    engine::Rect b = rs._animation->day_btn->getBounds(nullptr);
    h.tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    ASSERT_TRUE(h.waitFor([&] { return game->officeScene != nullptr; }, 200));
    EXPECT_TRUE(game->frontScene == nullptr);
    EXPECT_TRUE(game->fromFrontFlg) << "the office counts the money up";
}

}  // namespace
