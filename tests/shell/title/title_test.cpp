/*
 * Plays the title's movies with presses, skips and taps, and checks which movie follows, when the
 * game starts and which flags are stored. The flags given to withFlags() decide the path: an
 * unseen opening cannot be skipped, and the way the first one ends decides whether the second
 * follows, waits for a tap or is left out. The Title helper steps the frames and presses at a
 * movie's waits; starting the game drops the scene it works on. PlayerTest runs the movie player
 * alone, with a ten-frame movie loaded from a string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/HeadlessAudio.h"
#include "src/services/SaveData.h"
#include "src/shell/MovieClass.h"
#include "src/shell/TitleScene.h"
#include "support/GameHarness.h"

using engine::Point;

namespace {

const Point kOnMovie{320, 300};
const Point kOnTitle{320, 480};

// A zero leaves its key out of the record, so withFlags(0, 0) starts like a first launch and not
// like a record with zeros in it.
GameHarness::Setup withFlags(int opA, int opB, int ending = 0) {
    GameHarness::Setup s;
    if (opA) s.record["played_openningA"] = engine::Value(opA);
    if (opB) s.record["played_openningB"] = engine::Value(opB);
    if (ending) s.record["played_ending"] = engine::Value(ending);
    return s;
}

// The title, started, with its first opening under way.
struct Title {
    // EXPECT and not ASSERT, because gtest's ASSERT macros return from the function and cannot be
    // used in a constructor.
    explicit Title(GameHarness::Setup s) : h(std::move(s)) {
        EXPECT_TRUE(h.waitLoaded());
        EXPECT_TRUE(h.main().titleScene);
    }

    // title(), player() and movie() follow pointers that go away once the game starts; after that,
    // tests use inGame(), stored() or flag().
    TitleScene& title() { return *h.main().titleScene; }
    MovieClass& player() { return *title().movie; }
    // Null when no movie is on, which is how runTo() notices that one has ended.
    MovieClip* movie() { return dynamic_cast<MovieClip*>(player().mc.get()); }
    std::string playing() { return title().movie ? player().playingClass : ""; }

    // What the last flush stored (what a crash right now would keep).
    int stored(const char* key) {
        // find() and not [], so that asking does not add an entry to the store under test. A
        // missing record or key reads as 0, the same as not seen.
        auto it = h.memoryStore->stored.find("tobrel");
        if (it == h.memoryStore->stored.end()) return 0;
        auto v = it->second.find(key);
        return v == it->second.end() ? 0 : v->second.toInt();
    }
    // Reads the live record, flushed or not; stored() tells whether the value would survive.
    int flag(const char* key) { return SaveData::readInt(h.so(), key); }

    // Runs the movie playing now to its end, pressing at each of its waits; returns the
    // frames it waited on.
    std::vector<int> playThrough(int maxFrames = 1200) {
        std::vector<int> waits;
        // Held here: the movie's end may start the game, and the title drops its player then.
        std::shared_ptr<MovieClass> keep = title().movie;
        MovieClass& p = *keep;
        // A copy, since playingClass changes when the movie ends and that change is what the loop
        // looks for.
        const std::string name = p.playingClass;
        // There are two ways out besides the frame limit: the player stops, or another movie has
        // taken its place at once, as the second opening does when both were seen.
        for (int i = 0; i < maxFrames && p.startFlg && p.playingClass == name; ++i) {
            if (auto* m = dynamic_cast<MovieClip*>(p.mc.get()); m && m->waitingForPress()) {
                // Noted before the press, which moves the movie on.
                waits.push_back(m->currentFrame());
                h.press(kOnMovie);
                h.release(kOnMovie);
            } else {
                h.step();
            }
        }
        EXPECT_NE(p.playingClass, name) << "the movie did not end";
        return waits;
    }
    // Steps until the movie playing stands on frame n, pressing at its waits on the way.
    bool runTo(int n) {
        for (int i = 0; i < 1200; ++i) {
            MovieClip* m = movie();
            if (!m) return false;
            // At or past n, because a press and its release take two frames and can carry the
            // movie beyond it.
            if (m->currentFrame() >= n) return true;
            if (m->waitingForPress()) {
                h.press(kOnMovie);
                h.release(kOnMovie);
            } else {
                h.step();
            }
        }
        return false;
    }
    // Press and release take a frame each, so they lie framesHeld + 1 frames apart, and the first
    // step of the fade falls in the release's own frame. A failed lookup of the button ends this
    // helper but not the test that called it.
    void pressSkip(int framesHeld = 0) {
        Point p;
        ASSERT_TRUE(h.centreOf("main.TitleScene.movie.skip_btn", p));
        h.press(p);
        h.step(framesHeld);
        h.release(p);
    }
    bool inGame() { return h.main().gameScene != nullptr; }

    GameHarness h;
};

// Names in the order they were played, so a test can compare a whole list of cues.
std::vector<std::string> played(GameHarness& h) {
    std::vector<std::string> out;
    for (const auto& e : h.audio->events())
        if (e.kind == engine::HeadlessAudio::Event::Kind::Play) out.push_back(e.name);
    return out;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// The frames on which playThrough() had to press, in order. A stop added, moved or lost in a movie
// changes its list, and neighbours such as 440 and 441 are two separate presses.
const std::vector<int> kWaitsB = {15, 55, 187, 230, 270, 440, 441, 462, 479, 495};
const std::vector<int> kWaitsEnding = {95, 207, 220, 257, 312, 333, 350};

}  // namespace

// Without flags both openings have to be watched to the end. The end of the first leaves
// opB_playFlg set and the title waiting; the tap clears it and starts the second, whose end starts
// the game without another tap.
TEST(TitleFlow, FirstLaunchPlaysBothOpeningsUnskippableThenStartsTheGame) {
    Title t(withFlags(0, 0));
    ASSERT_EQ(t.playing(), "OpenningA");
    EXPECT_FALSE(t.player().canSkipFlg);
    EXPECT_FALSE(t.player().skip_btn->visible);
    EXPECT_TRUE(t.title()._title->isPlaying() || t.title()._title->currentFrame() > 1);

    // The first opening has no waits and ends by its jump to the last frame at 355.
    int frames = 0;
    // The limit of 500 keeps a movie that hangs from looping for ever. A wait would hang it as
    // well, since nothing is pressed here, hence the check inside.
    while (t.player().startFlg && frames < 500) {
        ASSERT_FALSE(t.movie()->waitingForPress());
        t.h.step();
        ++frames;
    }
    EXPECT_EQ(t.playing(), "");
    EXPECT_GE(frames, 350);
    EXPECT_LT(frames, 360);
    EXPECT_EQ(t.stored("played_openningA"), 1);  // flushed at its end
    EXPECT_EQ(t.stored("played_openningB"), 0);
    EXPECT_TRUE(t.title().opB_playFlg);
    EXPECT_FALSE(t.player().visible);
    t.h.step(60);
    EXPECT_FALSE(t.inGame()) << "the title waits for a tap";

    t.h.tap(kOnTitle);
    ASSERT_EQ(t.playing(), "OpenningB");
    EXPECT_FALSE(t.player().canSkipFlg);
    EXPECT_FALSE(t.title().opB_playFlg);
    EXPECT_EQ(t.playThrough(), kWaitsB);
    EXPECT_EQ(t.stored("played_openningA"), 1);
    EXPECT_EQ(t.stored("played_openningB"), 1);
    EXPECT_TRUE(t.inGame());
}

// Taking the record as last flushed is like quitting at frame 100 of the second opening: the first
// one's flag is in it, the second one's is not. The inner block ends the first game before another
// starts from that record.
TEST(TitleFlow, QuittingDuringTheSecondOpeningOffersOnlyTheFirstAsSkippable) {
    engine::ValueRecord kept;
    {
        Title t(withFlags(0, 0));
        t.playThrough();
        t.h.tap(kOnTitle);
        t.runTo(100);
        kept = t.h.memoryStore->stored["tobrel"];
    }
    GameHarness::Setup s;
    s.record = kept;
    Title t(s);
    EXPECT_EQ(t.playing(), "OpenningA");
    EXPECT_TRUE(t.player().canSkipFlg);
    t.playThrough();
    t.h.tap(kOnTitle);
    EXPECT_EQ(t.playing(), "OpenningB");
    EXPECT_FALSE(t.player().canSkipFlg);
}

// How the first opening ends decides what the tap does. Run to its end, it makes the tap play the
// second opening; skipped, it leaves opB_playFlg false, and the tap starts the game with
// played_openningB still 0.
TEST(TitleFlow, FirstOpeningSeenEndedLeadsToTheSecondByTapSkippedStraightToTheGame) {
    {
        Title t(withFlags(1, 0));
        EXPECT_TRUE(t.player().canSkipFlg);
        EXPECT_TRUE(t.player().skip_btn->visible);
        t.playThrough();
        EXPECT_EQ(t.playing(), "") << "the second opening waits for a tap";
        t.h.tap(kOnTitle);
        EXPECT_EQ(t.playing(), "OpenningB");
        EXPECT_FALSE(t.player().canSkipFlg);
        t.playThrough();
        EXPECT_EQ(t.stored("played_openningB"), 1);
        EXPECT_TRUE(t.inGame());
    }
    {
        Title t(withFlags(1, 0));
        t.runTo(30);
        t.pressSkip();
        // The fade takes 15 frames, the first of them inside pressSkip(), so 20 more are enough to
        // see it through.
        t.h.step(20);
        EXPECT_EQ(t.playing(), "");
        EXPECT_FALSE(t.title().opB_playFlg);
        EXPECT_FALSE(t.inGame());
        t.h.tap(kOnTitle);
        EXPECT_TRUE(t.inGame());
        EXPECT_EQ(t.flag("played_openningB"), 0);
    }
}

// A seen second opening starts at the first one's own end without a tap, and it can be skipped.
// Unlike an unseen one it does not start the game when it ends; in all three blocks that takes a
// tap.
TEST(TitleFlow, BothSeenTheSecondFollowsAtOnceAndATapStartsTheGame) {
    {  // both end by themselves
        Title t(withFlags(1, 1));
        t.playThrough();
        EXPECT_EQ(t.playing(), "OpenningB");
        EXPECT_TRUE(t.player().canSkipFlg);
        EXPECT_TRUE(t.player().visible);
        t.playThrough();
        t.h.step(30);
        EXPECT_FALSE(t.inGame()) << "a seen second opening does not start the game itself";
        t.h.tap(kOnTitle);
        EXPECT_TRUE(t.inGame());
    }
    {  // the second one skipped
        Title t(withFlags(1, 1));
        t.playThrough();
        t.runTo(20);
        t.pressSkip();
        t.h.step(20);
        EXPECT_EQ(t.playing(), "");
        EXPECT_FALSE(t.player().visible);
        t.h.tap(kOnTitle);
        EXPECT_TRUE(t.inGame());
    }
    {  // the first one skipped: the second is left unplayed
        Title t(withFlags(1, 1));
        t.runTo(30);
        t.pressSkip();
        t.h.step(20);
        EXPECT_EQ(t.playing(), "");
        t.h.tap(kOnTitle);
        EXPECT_TRUE(t.inGame());
    }
}

// At 30 fps, 23 frames held put the release 24 / 30 = 0.8 s after the press, which still skips; 24
// frames make it 25 / 30 = 0.833 s, which does not.
TEST(MovieSkip, AReleaseCountsUpTo800msAfterTheLastPressAndFadesForHalfASecond) {
    struct Case {
        int framesHeld;  // frames between press and release: (n + 1) x 1/30 s
        bool skips;
    } cases[] = {{0, true}, {23, true}, {24, false}, {60, false}};
    for (const Case& c : cases) {
        Title t(withFlags(1, 0));
        t.runTo(20);
        t.pressSkip(c.framesHeld);
        EXPECT_EQ(t.player().skipFlg, c.skips) << c.framesHeld;
        if (!c.skips) {
            EXPECT_FALSE(t.player().blackMC->visible);
            continue;
        }
        EXPECT_TRUE(t.player().blackMC->visible);
        // Half a second is 15 frames, and the release's frame has made the first step. 13 more
        // give 14/15 with the movie still on; the next one completes the fade and ends it.
        EXPECT_NEAR(t.player().blackMC->alpha, 1.0 / 15, 1e-6);  // linear, 0.5 s
        t.h.step(13);
        EXPECT_EQ(t.playing(), "OpenningA") << "the movie plays on under the fade";
        t.h.step(1);
        EXPECT_EQ(t.playing(), "");
        EXPECT_FALSE(t.player().visible);
    }
}

// Five frames after the release the cover stands at 6/15. The second press and release add 2/15,
// where a fade begun again would have dropped back; six more frames make 14/15 and the last one
// ends the movie.
TEST(MovieSkip, ASecondSkipDuringTheFadeAndASkipOfAnUnskippableMovieAreIgnored) {
    {
        Title t(withFlags(1, 0));
        t.runTo(20);
        t.pressSkip();
        t.h.step(5);
        double alpha = t.player().blackMC->alpha;
        t.pressSkip();  // 2 frames more
        EXPECT_NEAR(t.player().blackMC->alpha, alpha + 2.0 / 15, 1e-6) << "the fade went on";
        t.h.step(6);
        EXPECT_EQ(t.playing(), "OpenningA");
        t.h.step(1);
        EXPECT_EQ(t.playing(), "") << "ended at the first fade's end";
    }
    {
        Title t(withFlags(0, 0));
        t.runTo(20);
        EXPECT_FALSE(t.player().skip_btn->visible);
        t.player().skip_btn->visible = true;  // even a press on it does nothing
        t.pressSkip();
        EXPECT_FALSE(t.player().skipFlg);
        // Twice the length of a fade, so one that had started after all would have ended the movie
        // by now.
        t.h.step(30);
        EXPECT_EQ(t.playing(), "OpenningA");
    }
}

// The handles are taken while both sounds play, so the later checks follow these very playbacks
// and not ones started since. Counting the release's frame, the fade has made 6 of its 15 steps at
// the first check and is over at the second.
TEST(MovieSkip, SkippingSilencesARingingPhoneAndLeavesTheMusicPlaying) {
    Title t(withFlags(1, 1));
    t.playThrough();
    ASSERT_EQ(t.playing(), "OpenningB");
    ASSERT_TRUE(t.runTo(370));
    std::vector<engine::SoundHandle> ringing;
    engine::SoundHandle music = engine::kNoSound;
    for (engine::SoundHandle s : t.h.audio->playing()) {
        const std::string& n = t.h.audio->playback(s)->name;
        if (n == "PhoneSound") ringing.push_back(s);
        if (n == "E5Sound") music = s;
    }
    // Exactly one, as the checks below look at ringing[0] alone and would miss a second ring left
    // sounding.
    ASSERT_EQ(ringing.size(), 1u);
    t.pressSkip();
    t.h.step(5);
    EXPECT_TRUE(t.h.audio->isPlaying(ringing[0])) << "rings on during the fade";
    t.h.step(10);
    EXPECT_EQ(t.playing(), "");
    EXPECT_FALSE(t.h.audio->isPlaying(ringing[0]));
    EXPECT_TRUE(t.h.audio->isPlaying(music));
}

// Two endings race here: the first opening ends by itself around frame 355, while the fade begun
// at 346 needs a few frames longer. The second opening starts in between with the cover hidden,
// and the completed fade then skips it. played_openningA is stored because the first opening did
// reach its end.
TEST(MovieSkip, ASkipInTheLastHalfSecondEndsTheMovieAndThenSkipsWhatFollows) {
    Title t(withFlags(1, 1));
    ASSERT_TRUE(t.runTo(345));
    t.pressSkip();  // released on frame 346; the fade completes 15 frames later
    bool sawB = false;
    for (int i = 0; i < 20; ++i) {
        t.h.step();
        if (t.playing() == "OpenningB") {
            sawB = true;
            EXPECT_FALSE(t.player().blackMC->visible) << "the second opening shows uncovered";
        }
    }
    EXPECT_TRUE(sawB) << "the first opening ended by itself and the second followed";
    EXPECT_EQ(t.playing(), "") << "the fade's end skipped the second opening";
    EXPECT_FALSE(t.player().visible);
    EXPECT_EQ(t.stored("played_openningA"), 1);
    t.h.tap(kOnTitle);
    EXPECT_TRUE(t.inGame());
}

// The replay uses the same player as the openings, so the cover blackened by the skip has to be
// hidden again for it. Its end leads back to the title, with no flush, no changed flag and no game
// until the tap.
TEST(EndingReplay, ShownOnlyOnceTheEndingWasReachedAndChangesNoFlag) {
    {
        Title t(withFlags(1, 1, 0));
        EXPECT_FALSE(t.title().ed_btn->visible);
    }
    Title t(withFlags(1, 1, 1));
    ASSERT_TRUE(t.title().ed_btn->visible);
    // Skip the first opening; the replay then plays uncovered in the same player.
    t.runTo(20);
    t.pressSkip();
    t.h.step(20);
    ASSERT_EQ(t.playing(), "");
    int flushes = t.h.memoryStore->flushCount;
    engine::ValueRecord before = t.h.so().data();

    ASSERT_TRUE(t.h.tap("main.TitleScene.ed_btn"));
    ASSERT_EQ(t.playing(), "Ending");
    EXPECT_TRUE(t.player().canSkipFlg);
    EXPECT_FALSE(t.player().blackMC->visible);
    EXPECT_EQ(t.playThrough(), kWaitsEnding);
    EXPECT_FALSE(t.player().visible);
    EXPECT_FALSE(t.inGame());
    EXPECT_TRUE(t.h.main().titleScene);
    EXPECT_EQ(t.h.memoryStore->flushCount, flushes);
    for (const char* k : {"played_openningA", "played_openningB", "played_ending"})
        EXPECT_EQ(SaveData::readInt(t.h.so(), k), before[k].toNumber()) << k;
    t.h.tap(kOnTitle);
    EXPECT_TRUE(t.inGame());
}

TEST(MovieSounds, TheCuesOfEachMovieReachTheShell) {
    Title t(withFlags(1, 1, 1));
    t.h.step();
    EXPECT_TRUE(contains(played(t.h), "E4Sound"));
    t.playThrough();  // A, then B at once
    t.h.audio->clearEvents();
    t.playThrough();
    // ClickSound is then left out, so the comparison holds the second opening's other cues in
    // their order.
    std::vector<std::string> b = played(t.h);
    std::vector<std::string> cues;
    for (const std::string& n : b)
        if (n != "ClickSound") cues.push_back(n);
    EXPECT_EQ(cues,
              (std::vector<std::string>{"E5Sound", "DoubleClickSound", "PhoneSound", "E1Sound"}));

    t.h.audio->clearEvents();
    ASSERT_TRUE(t.h.tap("main.TitleScene.ed_btn"));
    ASSERT_EQ(t.playing(), "Ending");
    // Far enough for the phone to be ringing and short of the cue that stops it. With 10000
    // repeats the ring would not run out by itself, so its silence by frame 164 has to come from
    // that cue.
    ASSERT_TRUE(t.runTo(122));
    engine::SoundHandle ring = engine::kNoSound;
    for (const auto& e : t.h.audio->events())
        if (e.name == "PhoneSound") {
            ring = e.handle;
            EXPECT_EQ(e.times, 10000);
        }
    ASSERT_NE(ring, engine::kNoSound);
    ASSERT_TRUE(t.runTo(164));
    EXPECT_FALSE(t.h.audio->isPlaying(ring)) << "\"stop\" ends the ring";
    EXPECT_TRUE(contains(played(t.h), "E6Sound"));
    // The music of the second opening was still on when the ending began, and the events were
    // cleared in between. An E5Sound found here would mean that the same track was started twice.
    EXPECT_FALSE(contains(played(t.h), "E5Sound")) << "music 5 already plays";
}

// The player on its own, with movies of the test's own.
class PlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.waitLoaded();
        // The stop on frame 10, the last one, gives an end that is soon reached. The box is 840 x
        // 1160 so that, placed at -100, -100, it covers a 640 x 960 screen with 100 to spare on
        // each side.
        h.app->library().loadString(R"({"symbols": [
            {"name": "TenFrames", "frames": 10, "children": [
              {"kind": "shape", "items": [{"type": "rect", "w": 840, "h": 1160, "fill": "#FF000000"}]}],
             "scripts": {"10": ["stop"]}}]})",
                                    "test-movies.json");
        owner = std::make_shared<engine::Clip>();
        h.stage->addChild(owner);
        player = h.app->library().createWith<MovieClass>("MovieClass", *owner, h.main());
        owner->addChild(player);
    }
    // This also runs after the test that calls _remove() itself, so _remove() has to stand a
    // second call with nothing playing.
    void TearDown() override { player->_remove(); }

    // Declared first and so destroyed last, after the owner and player pointers, which were made
    // with its help.
    GameHarness h;
    std::shared_ptr<engine::Clip> owner;
    std::shared_ptr<MovieClass> player;
    int fin = 0, skip = 0;
};

// The second request is ignored as a whole: the clip and its frame stay, canSkipFlg is still true
// although false was passed, and the end calls the first callback and not the new one.
TEST_F(PlayerTest, TheMoviePlayingAskedForAgainKeepsItsPlaceAndCallbacks) {
    player->play_movie(
        "TenFrames", true, [this] { ++fin; }, [this] { ++skip; });
    h.step(4);
    auto mc = player->mc;
    int frame = mc->currentFrame();
    int other = 0;
    player->play_movie("TenFrames", false, [&] { ++other; });
    EXPECT_EQ(player->mc, mc);
    EXPECT_EQ(mc->currentFrame(), frame);
    EXPECT_TRUE(player->canSkipFlg);
    h.step(10);
    EXPECT_EQ(fin, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(player->numChildren(), 2) << "cover and button only";
}

// An unknown name leaves the player idle and its visible flag untouched. Neither callback comes,
// so a caller must not wait for one. The player stays usable, as the real movie started afterwards
// shows.
TEST_F(PlayerTest, AMissingMoviePlaysNothingAndCallsNothing) {
    player->visible = false;
    player->play_movie(
        "NoSuchMovie", true, [this] { ++fin; }, [this] { ++skip; });
    EXPECT_EQ(player->mc, nullptr);
    EXPECT_FALSE(player->startFlg);
    EXPECT_EQ(player->playingClass, "");
    EXPECT_FALSE(player->visible) << "left as its owner left it";
    h.step(30);
    EXPECT_EQ(fin + skip, 0);
    // and a real one afterwards plays normally, from frame 1, as the lowest child
    player->play_movie("TenFrames", false, [this] { ++fin; });
    // At index 0 the movie lies under the cover and the skip button; any higher, it would hide
    // them.
    EXPECT_EQ(player->getChildAt(0), player->mc);
    EXPECT_DOUBLE_EQ(player->mc->x, -100);
    EXPECT_DOUBLE_EQ(player->mc->y, -100);
    h.step(10);
    EXPECT_EQ(fin, 1);
    EXPECT_FALSE(player->visible);
}

// The callback runs while TenFrames is ending and starts OpenningA from there. If the player
// cleared its callbacks after making the call, it would wipe those of the new movie, and second
// would stay 0.
TEST_F(PlayerTest, ACallbackStartingTheNextMovieKeepsThatMoviesCallbacks) {
    int second = 0;
    player->play_movie("TenFrames", false, [&] {
        ++fin;
        player->visible = true;
        player->play_movie("OpenningA", false, [&] { ++second; });
    });
    h.step(11);
    EXPECT_EQ(fin, 1);
    EXPECT_EQ(player->playingClass, "OpenningA");
    // OpenningA ends by itself near frame 355, so 360 frames see it through.
    h.step(360);
    EXPECT_EQ(second, 1);
}

// The removal falls in the middle of a fade, when both an end and a skip are still due. The 30
// frames are twice the fade and well past the movie's tenth frame, so a callback still held would
// have run.
TEST_F(PlayerTest, RemoveDropsTheMovieAndTheFadeAndHearsNothingMore) {
    player->play_movie(
        "TenFrames", true, [this] { ++fin; }, [this] { ++skip; });
    h.step(2);
    // A point inside the button, turned into the global coordinates that tap() is given elsewhere
    // in these tests.
    engine::Point b = player->skip_btn->localToGlobal({60, 28});
    h.tap(b);
    ASSERT_TRUE(player->skipFlg);
    player->_remove();
    EXPECT_EQ(player->mc, nullptr);
    h.step(30);
    EXPECT_EQ(fin + skip, 0);
}
