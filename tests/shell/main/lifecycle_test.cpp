/*
 * Drives the whole game through time away, exit, the review page, the idle count and
 * notifications, and checks what stays in memory and what reaches the store. Two copies of the
 * save record matter: main().so is the live one, stored() is what the last flush left. Time comes
 * in two kinds as well: step() moves frames, while away() moves the unix clock alone. The test's
 * own interstitial is placed in main().interAdMC and reports its close through houchiClose(),
 * which gives back the frame rate and the music.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "src/game/GameState.h"
#include "src/services/SaveData.h"
#include "src/shell/GameScene.h"
#include "src/shell/TitleScene.h"
#include "support/GameHarness.h"

using engine::Point;

namespace {

// An interstitial that opens when told to and records what the shell asks of it; its close
// calls the shell back, as the real one does.
class StandInInterstitial : public IdleInterstitial {
  public:
    explicit StandInInterstitial(Main& main) : main_(main) {}
    bool opens = false;
    bool shows = false;
    int starts = 0;
    int stops = 0;

    bool showing() const override { return shows; }
    // Success follows opens, and shows is set with it, so a refused start is counted in starts but
    // leaves showing() false.
    bool _start() override {
        ++starts;
        shows = opens;
        return opens;
    }
    // shows is cleared before houchiClose() runs, so the shell already finds showing() false when
    // it restores the frame rate and the music.
    void _stop() override {
        ++stops;
        shows = false;
        main_.houchiClose();
    }

  private:
    Main& main_;
};

// The review and tweet tests compare whole addresses, so this host has to match the one they spell
// out.
GameHarness::Setup withHost() {
    GameHarness::Setup s;
    s.domain = "appserver.test";
    return s;
}

// Each test gets its own harness with the title already past its loading gate. Sounds,
// notification calls and flushes from the start-up may be on record by then, so tests clear them
// or compare with a count taken first.
class Lifecycle : public ::testing::Test {
  protected:
    GameHarness h{withHost()};

    void SetUp() override { ASSERT_TRUE(h.waitLoaded()); }

    Main& main() { return h.main(); }
    engine::ValueRecord& stored() { return h.memoryStore->stored["tobrel"]; }
    // Counts since the last clearEvents(), so a test clears the events first when it wants the
    // starts of one step alone.
    int musicStarts() const {
        int n = 0;
        for (const auto& e : h.audio->events())
            if (e.kind == engine::HeadlessAudio::Event::Kind::Play && e.name == "OfficeSound") ++n;
        return n;
    }
    std::shared_ptr<StandInInterstitial> installInterstitial() {
        auto ad = std::make_shared<StandInInterstitial>(main());
        main().interAdMC = ad;
        return ad;
    }
    // The office with the interstitial just opened by the idle count; null when it did not.
    std::shared_ptr<StandInInterstitial> interstitialOverTheOffice() {
        main().toGame();
        if (!h.waitLoaded()) return nullptr;
        auto ad = installInterstitial();
        ad->opens = true;
        main().checkOKFlg = 1;
        // The limit has to be passed, not just reached: 4200 here and the one frame below make
        // 4201, and the interstitial is asked for.
        main().houchiCnter = 4200;
        h.step(1);
        // Once the office has loaded the pointer is non-null, whatever the interstitial did, so
        // callers assert ad->shows as well.
        return ad;
    }
    // The clock has to move between leaving and returning; moved outside the two calls, there
    // would be no absence to measure.
    void awayFor(int64_t seconds) {
        h.deactivate();
        h.away(seconds);
        h.activate();
    }
};

}  // namespace

// --- time away ---

TEST_F(Lifecycle, AShortAbsenceResumesTheSceneAndALongOneGoesBackToTheTitle) {
    // The limit is 900 seconds, itself included: 899 keeps the scene and 900 drops it. A negative
    // absence is treated as a short one.
    struct Case {
        int64_t seconds;
        bool backToTitle;
    } cases[] = {{899, false}, {900, true}, {-60, false}};  // -60: the clock was set back
    for (const Case& c : cases) {
        GameHarness g;
        ASSERT_TRUE(g.waitLoaded());
        g.main().toGame();
        ASSERT_TRUE(g.waitLoaded());
        // A plain pointer kept to compare identity. It is followed again only in the branch where
        // the scene is still the same one; in the other branch the scene is gone.
        GameScene* before = g.main().gameScene.get();
        ASSERT_TRUE(before);
        double savedMoney = before->state.money();
        // This tells resuming from loading: a kept scene still has savedMoney + 777000, while a
        // game loaded again has savedMoney.
        before->state.setMoney(savedMoney + 777000);  // not saved
        g.step(10);
        // A count above zero, so that the 0 expected after the return shows a reset.
        g.main().houchiCnter = 300;
        g.audio->clearEvents();
        g.notifications->calls.clear();

        g.deactivate();
        g.away(c.seconds);
        g.activate();
        Main& m = g.main();
        EXPECT_EQ(m.chudanFlg, 0) << c.seconds;
        EXPECT_DOUBLE_EQ(g.stage->frameRate, m.DEFAULT_FPS) << c.seconds;
        EXPECT_EQ(m.houchiCnter, 0) << c.seconds;
        if (!c.backToTitle) {
            EXPECT_EQ(m.gameScene.get(), before) << c.seconds;
            EXPECT_EQ(before->state.money(), savedMoney + 777000);
            // A short return clears the notifications itself, whereas the switch to the title,
            // checked further down, makes no such call.
            EXPECT_EQ(g.notifications->calls, (std::vector<std::string>{"supported", "cancelAll"}))
                << c.seconds;
            int starts = 0;
            for (const auto& e : g.audio->events())
                if (e.kind == engine::HeadlessAudio::Event::Kind::Play && e.name == "OfficeSound")
                    ++starts;
            EXPECT_EQ(starts, 1) << "the office music starts again from its beginning";
            continue;
        }
        EXPECT_FALSE(m.gameScene) << "the game scene is dropped without a save";
        ASSERT_TRUE(m.titleScene);
        // The switch happens inside activate(), but the title still has to pass its loading gate;
        // infoDialogFlg is 0 until then and 1 after.
        EXPECT_EQ(m.sceneInLoading(), m.titleScene.get());
        EXPECT_EQ(m.infoDialogFlg, 0) << "the title shows the full-screen ad again";
        EXPECT_TRUE(g.notifications->calls.empty());
        ASSERT_TRUE(g.waitLoaded());
        EXPECT_EQ(m.infoDialogFlg, 1);
        m.toGame();
        ASSERT_TRUE(g.waitLoaded());
        ASSERT_TRUE(m.gameScene);
        EXPECT_EQ(m.gameScene->state.money(), savedMoney) << "the game resumes from its save";
    }
}

// An absence must not look like one very slow frame: the millisecond clock stays put and the unix
// seconds move by 900.
TEST_F(Lifecycle, ScriptedAbsenceThroughTheHarnessClockMovesOnlyUnixTime) {
    int64_t ms = h.clock->millis();
    int64_t unix = h.clock->unixSeconds();
    h.away(900);
    EXPECT_EQ(h.clock->millis(), ms);
    EXPECT_EQ(h.clock->unixSeconds(), unix + 900);
}

// --- deactivation and exit ---

TEST_F(Lifecycle, DeactivationStoresThePlayTimeTheTimeOfLeavingAndStopsTheFrames) {
    // Leaving mutes the sound whichever way the switch stands, so both settings are tried: the
    // stored soundNg has to be the player's 0 or 1, not the muted state.
    for (int soundNg : {0, 1}) {
        GameHarness g;
        ASSERT_TRUE(g.waitLoaded());
        Main& m = g.main();
        m.soundNg = soundNg;
        m.soundSet();
        m.so->set("play_jikan", 40);
        // Both counters start at zero so the ticks come out whole: 250 / 25 = 10 ticks, and 40 +
        // 10 = 50 is stored.
        m.timerCnt = 0;
        m.frmCnt = 0;
        g.step(250);  // ten ticks of 25 frames
        ASSERT_EQ(m.timerCnt, 10);
        g.deactivate();
        auto& disk = g.memoryStore->stored["tobrel"];
        EXPECT_EQ(disk["play_jikan"].toInt(), 50);
        // The ticks go back to zero once they are added, or the next deactivation would add them a
        // second time.
        EXPECT_EQ(m.timerCnt, 0);
        EXPECT_EQ(static_cast<int64_t>(disk["lastAppData"].toNumber()), g.clock->unixSeconds());
        EXPECT_EQ(disk["soundNg"].toInt(), soundNg) << "the switch, not the muting";
        EXPECT_DOUBLE_EQ(m.soundTransform100, 0);
        // fps still holds the running rate while the stage itself stands at 0.
        EXPECT_EQ(m.fps, 30);
        EXPECT_DOUBLE_EQ(g.stage->frameRate, 0);
        EXPECT_EQ(m.chudanFlg, 1);
    }
}

// The sum 7 + 3 = 10 shows up in the live record alone; the store keeps 7 and the flush count does
// not move.
TEST_F(Lifecycle, ExitAddsTheTicksWithoutAFlushAndQuitsWithZero) {
    main().so->set("play_jikan", 7);
    main().so->flush();
    main().timerCnt = 3;
    int flushes = h.memoryStore->flushCount;
    h.platform.lifecycle.fireExit();
    EXPECT_EQ(SaveData::readInt(*main().so, "play_jikan"), 10);
    EXPECT_EQ(main().timerCnt, 0);
    EXPECT_EQ(h.memoryStore->flushCount, flushes);
    EXPECT_EQ(stored()["play_jikan"].toInt(), 7);
    EXPECT_TRUE(h.platform.lifecycle.quitRequested());
    EXPECT_EQ(h.platform.lifecycle.exitCode(), 0);
}

// At the second call the stage rate is already 0. Were that 0 remembered as the rate to restore,
// activate() would bring back a game that stands still. The extra steps check that the rate also
// holds afterwards.
TEST_F(Lifecycle, ASecondDeactivationDoesNotFreezeTheGameForGood) {
    h.deactivate();
    h.deactivate();
    h.activate();
    EXPECT_DOUBLE_EQ(h.stage->frameRate, main().DEFAULT_FPS);
    h.step(5);
    EXPECT_DOUBLE_EQ(h.stage->frameRate, main().DEFAULT_FPS);
}

// Play time near the top of an int stops there, at the deactivation and at the exit alike.
TEST_F(Lifecycle, ThePlayTimeSaturatesAtTheLargestInt) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // kTop - 1 + 5 would overflow and has to stop at kTop, kTop - 5 + 5 reaches it exactly, and
    // kTop - 6 + 5 = kTop - 1 shows that a sum still in range is left alone.
    struct Case {
        int stored, ticks, after;
    } cases[] = {
        {kTop - 1, 5, kTop}, {kTop, 1, kTop}, {kTop - 5, 5, kTop}, {kTop - 6, 5, kTop - 1}};
    for (bool exit : {false, true}) {
        for (const Case& c : cases) {
            GameHarness g;
            ASSERT_TRUE(g.waitLoaded());
            Main& m = g.main();
            m.so->set("play_jikan", c.stored);
            m.timerCnt = c.ticks;
            if (exit)
                g.platform.lifecycle.fireExit();
            else
                g.deactivate();
            // Read from the live record, because the exit path does not flush.
            EXPECT_EQ(SaveData::readInt(*m.so, "play_jikan"), c.after)
                << (exit ? "exit" : "deactivation") << " from " << c.stored << " + " << c.ticks;
            EXPECT_EQ(m.timerCnt, 0);
        }
    }
}

// --- the launch activation and the return from the review page ---

TEST_F(Lifecycle, TheLaunchActivationOnlyClearsAPendingReviewReturn) {
    // No deactivation comes before this activation, which is how a launch looks. The leftover flag
    // is cleared and flushed once, while the scene, the frame rate, the notifications and the
    // sounds stay untouched.
    main().so->set("reviewBonusFlg", 1);
    int flushes = h.memoryStore->flushCount;
    TitleScene* title = main().titleScene.get();
    h.notifications->calls.clear();
    h.audio->clearEvents();
    h.activate();
    EXPECT_EQ(stored()["reviewBonusFlg"].toInt(), 0);
    EXPECT_EQ(h.memoryStore->flushCount, flushes + 1);
    EXPECT_EQ(main().titleScene.get(), title);
    EXPECT_DOUBLE_EQ(h.stage->frameRate, 30);
    EXPECT_TRUE(h.notifications->calls.empty());
    EXPECT_TRUE(h.audio->events().empty());
    // Without a pending return the launch changes nothing at all.
    h.activate();
    EXPECT_EQ(h.memoryStore->flushCount, flushes + 1);
}

// The page opens in all three cases; reviewFlg decides just the recording. From 0 or -1 it becomes
// 1 and the bonus flag is raised; from 1 both stay as they were.
TEST_F(Lifecycle, TheReviewPageIsOpenedAndTheVisitRecordedOnlyOnce) {
    struct Case {
        int reviewFlg;
        int flgAfter;
        int bonusAfter;
    } cases[] = {{0, 1, 1}, {-1, 1, 1}, {1, 1, 0}};
    for (const Case& c : cases) {
        main().so->set("reviewFlg", c.reviewFlg);
        main().so->set("reviewBonusFlg", 0);
        h.browser->opened.clear();
        main()._review();
        EXPECT_EQ(h.browser->opened,
                  (std::vector<std::string>{"http://appserver.test/api_v1/review.php?app_id=84"}));
        EXPECT_EQ(SaveData::readInt(*main().so, "reviewFlg"), c.flgAfter) << c.reviewFlg;
        EXPECT_EQ(SaveData::readInt(*main().so, "reviewBonusFlg"), c.bonusAfter) << c.reviewFlg;
    }
    // The last case put the bonus flag back to 0 in the live record and _review() did not flush
    // then, so the 1 found here comes from the case before it.
    EXPECT_EQ(stored()["reviewBonusFlg"].toInt(), 1) << "the visit is flushed";
}

// The message goes into the query as UTF-8 bytes, for instance 万 as %E4%B8%87. The space, & and #
// have to be escaped too: a bare & would end in_msg, and a bare # would cut off the rest of the
// address.
TEST_F(Lifecycle, TheTweetPageGetsTheTextPercentEncoded) {
    main()._tw("本日的利益1万円 & #1");
    EXPECT_EQ(
        h.browser->opened,
        (std::vector<std::string>{
            "http://appserver.test/api_v1/tw_ver2.php?app_id=84&tw_ins=1&in_msg="
            "%E6%9C%AC%E6%97%A5%E7%9A%84%E5%88%A9%E7%9B%8A1%E4%B8%87%E5%86%86%20%26%20%231"}));
}

// Saving has to come before loading: the other way round, the unsaved day 4 and money 4321000
// would be replaced by the stored values. The GameScene object stays the same one, so the
// reference is still good after the return.
TEST_F(Lifecycle, AReturnFromTheReviewPageSavesTheGameAndLoadsItAgain) {
    main().toGame();
    ASSERT_TRUE(h.waitLoaded());
    GameScene& game = *main().gameScene;
    game.state.setDays(4);
    game.state.setMoney(4321000);  // not saved yet
    main()._review();
    awayFor(60);
    EXPECT_EQ(main().gameScene.get(), &game);
    EXPECT_EQ(stored()["reviewBonusFlg"].toInt(), 0);
    EXPECT_EQ(stored()["dayCnt"].toInt(), 4);
    EXPECT_DOUBLE_EQ(stored()["money"].toNumber(), 4321000);
    EXPECT_DOUBLE_EQ(game.state.money(), 4321000);
}

// A review opened from the menu in the middle of a day, and the player back after 15 minutes:
// the day is dropped, so the return must not save it first (the openings it used would be
// gone for good).
TEST_F(Lifecycle, ALongAbsenceAfterTheReviewPageDropsTheHalfPlayedDayUnsaved) {
    main().toGame();
    ASSERT_TRUE(h.waitLoaded());
    GameScene& game = *main().gameScene;
    game.state.setDays(5);
    // The entry is saved with two openings, and the placement below lowers it to one in memory
    // alone. Finding {3, 2} after the reload therefore shows that the half-played day was dropped.
    game.state.orderList = {{3, 2}};
    game._save();
    game.toFront(0);
    ASSERT_TRUE(h.waitFor([&] { return bool(game.frontScene); }, 90));
    game.state.useStock(0);  // one placement
    ASSERT_EQ(game.state.orderList[0].openings, 1);
    main()._review();
    awayFor(900);
    // Main has let the scene go, so game must not be used from here on; the checks read the store
    // and the scene made later.
    EXPECT_FALSE(main().gameScene);
    EXPECT_EQ(stored()["reviewBonusFlg"].toInt(), 0);
    // The pending return is cleared in both copies even though the day is not saved. Left at 1, it
    // would still be pending at the next activation.
    EXPECT_EQ(SaveData::readInt(*main().so, "reviewBonusFlg"), 0);
    EXPECT_EQ(stored()["dayCnt"].toInt(), 5);
    ASSERT_TRUE(h.waitLoaded());
    main().toGame();
    ASSERT_TRUE(h.waitLoaded());
    EXPECT_EQ(main().gameScene->state.orderList, (std::vector<OrderEntry>{{3, 2}}));
}

// The same return in the office: nothing is half played there, and what waited for the next
// save (the first-day gift, the roulette's new span) is saved before the title comes.
TEST_F(Lifecycle, ALongAbsenceAfterTheReviewPageFromTheOfficeSavesWhatWaitedForASave) {
    main().toGame();
    ASSERT_TRUE(h.waitLoaded());
    GameScene& game = *main().gameScene;
    ASSERT_TRUE(game.officeScene);
    // Taken before the scene is dropped. The two changes below are made without a save, so finding
    // both in the store proves that the return saved before it switched.
    const double saved = game.state.money();
    game.state.addMoney(30000);   // the first-day gift
    game.state.rouletteSpan = 4;  // the span the roulette drew
    main()._review();
    awayFor(900);
    EXPECT_FALSE(main().gameScene);
    EXPECT_EQ(stored()["reviewBonusFlg"].toInt(), 0);
    EXPECT_DOUBLE_EQ(stored()["money"].toNumber(), saved + 30000);
    EXPECT_EQ(stored()["roulette_span"].toInt(), 4);
    ASSERT_TRUE(h.waitLoaded());
    main().toGame();
    ASSERT_TRUE(h.waitLoaded());
    EXPECT_DOUBLE_EQ(main().gameScene->state.money(), saved + 30000);
    EXPECT_EQ(main().gameScene->state.rouletteSpan, 4);
}

// --- the idle count ---

TEST_F(Lifecycle, TheInterstitialIsAskedForAfter4200IdleFramesOnceTheLatchIsOpen) {
    // opens stays false, so _start() refuses and nothing covers the title. The count thus goes
    // back to 0 at the attempt itself, whether or not an interstitial appears.
    auto ad = installInterstitial();
    main().checkOKFlg = 1;
    h.press(Point{320, 480});  // this frame counts 1
    // 1 + 4199 = 4200 asks for nothing yet; the frame after it does.
    h.step(4199);
    EXPECT_EQ(ad->starts, 0);
    h.step(1);
    EXPECT_EQ(ad->starts, 1);
    EXPECT_EQ(main().houchiCnter, 0);
    h.step(100);
    EXPECT_EQ(ad->starts, 1) << "tried again only after another full count";

    // A move in the 4200th frame starts the count again.
    h.press(Point{320, 480});
    // 1 + 4198 = 4199, and the move is the 4200th frame. It counts as 1 again, so 4199 more reach
    // 4200 without a request and one more makes it.
    h.step(4198);
    h.move(Point{330, 480});
    h.step(4199);
    EXPECT_EQ(ad->starts, 1);
    h.step(1);
    EXPECT_EQ(ad->starts, 2);
}

// checkOKFlg keeps its starting value here. The count passes its limit, 1 + 4200 = 4201, and
// returns to 0 without a call to the interstitial.
TEST_F(Lifecycle, WithTheLatchClosedNothingIsAskedForAndTheCountStartsAgain) {
    auto ad = installInterstitial();
    h.press(Point{320, 480});
    h.step(4200);
    EXPECT_EQ(ad->starts, 0);
    EXPECT_EQ(main().houchiCnter, 0);
    EXPECT_FALSE(main().sinsaCheck());
}

TEST_F(Lifecycle, AnOpenInterstitialPausesTheCountAndItsCloseRestoresFrameRateAndMusic) {
    auto ad = interstitialOverTheOffice();
    ASSERT_TRUE(ad && ad->shows);
    EXPECT_TRUE(main().interAdViewFlg());
    EXPECT_DOUBLE_EQ(main().soundTransform100, 0);
    // 5000 frames are more than a full count, so a count that went on under the interstitial would
    // ask for it a second time.
    h.step(5000);
    EXPECT_EQ(main().houchiCnter, 0);
    EXPECT_EQ(ad->starts, 1);

    // Away and back while it shows: frame rate 1, no music, until it closes.
    h.audio->clearEvents();
    awayFor(30);
    EXPECT_DOUBLE_EQ(h.stage->frameRate, 1);
    EXPECT_EQ(musicStarts(), 0);
    // The close goes through houchiClose(), which has to bring back the normal rate and start the
    // music that the return held back.
    ad->_stop();
    EXPECT_DOUBLE_EQ(h.stage->frameRate, main().DEFAULT_FPS);
    EXPECT_EQ(main().fps, main().DEFAULT_FPS);
    EXPECT_EQ(musicStarts(), 1);
    EXPECT_FALSE(main().interAdViewFlg());
}

// Away long enough while the interstitial shows: it is closed before the switch, or the title's
// loading gate would wait at frame rate 1 for ever, under an ad no tap reaches.
TEST_F(Lifecycle, ALongAbsenceWhileTheInterstitialShowsStillReachesTheTitle) {
    auto ad = interstitialOverTheOffice();
    ASSERT_TRUE(ad && ad->shows);
    awayFor(900);
    // The one stop is made by the return itself, as the test does not close the interstitial.
    EXPECT_EQ(ad->stops, 1);
    EXPECT_FALSE(main().interAdViewFlg());
    EXPECT_DOUBLE_EQ(h.stage->frameRate, main().DEFAULT_FPS);
    ASSERT_TRUE(h.waitLoaded());
    EXPECT_TRUE(main().titleScene);
}

// Calling houchiPopStart() directly spares the 4200 frames of waiting. The list must not come up
// while the interstitial is still showing, so exactly one stop is expected.
TEST_F(Lifecycle, TheOwnAppListClosesAShowingInterstitialFirst) {
    auto ad = installInterstitial();
    ad->opens = true;
    main().checkOKFlg = 1;
    main().houchiPopStart();
    ASSERT_TRUE(main().interAdViewFlg());
    main().call_appJisha_start();
    EXPECT_EQ(ad->stops, 1);
    EXPECT_FALSE(main().interAdViewFlg());
}

// --- local notifications ---

TEST_F(Lifecycle, NotificationsAreClearedOnlyOnDevicesThatHaveThem) {
    // The calls are compared as whole lists, order included. For Windows not even the support
    // question is put, without support nothing follows the question, and of these makers the badge
    // is reset for Apple alone.
    struct Case {
        const char* maker;
        const char* os;
        bool supported;
        std::vector<std::string> calls;
    } cases[] = {
        {"Apple iOS", "iOS 17", true, {"supported", "cancelAll", "badge 0"}},
        {"Android", "Android 14", true, {"supported", "cancelAll"}},
        {"Linux", "Linux", true, {"supported", "cancelAll"}},
        {"Linux", "Linux", false, {"supported"}},
        {"Windows", "Windows", true, {}},
    };
    for (const Case& c : cases) {
        h.platform.device.manufacturer = c.maker;
        h.platform.device.os = c.os;
        h.notifications->isSupported = c.supported;
        h.notifications->calls.clear();
        main().resetLocalPush();
        EXPECT_EQ(h.notifications->calls, c.calls) << c.maker;
    }
}

// Checked right after toGame(), with the loading gate still running, so the clearing belongs to
// the switch and not to the office's start.
TEST_F(Lifecycle, EnteringTheGameClearsNotifications) {
    h.notifications->calls.clear();
    main().toGame();
    EXPECT_EQ(h.notifications->calls, (std::vector<std::string>{"supported", "cancelAll"}));
}
