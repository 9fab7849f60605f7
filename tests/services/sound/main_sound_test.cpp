/*
 * Drives MainSound against HeadlessAudio, which records each play and stop and lets the tests look
 * up a playback's name, volume and repeat count by its handle. Music lives in mainChannel and
 * exclusive effects in seChannel; other effects are started and not kept, so later stops and
 * volume changes cannot reach them. setMainSound remembers its number in mainSoundFlg, except for
 * 99, which is a command to stop the sounds or, with flag 1, to restart the remembered music.
 * Tests with a table build a new audio and MainSound for each case where remembered state would
 * spoil the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/HeadlessAudio.h"
#include "src/services/MainSound.h"
#include "tests/services/sound/EffectCases.h"

using engine::HeadlessAudio;
using engine::kNoSound;
using Kind = HeadlessAudio::Event::Kind;

namespace {

// Gives each test a silent audio service and a MainSound whose record callbacks only note what was
// written and how often it was flushed.
struct SoundFixture : ::testing::Test {
    HeadlessAudio audio;
    // Must stay below audio: members are built in order of declaration, and this one is handed a
    // reference to it.
    MainSound sound{audio};
    std::vector<int32_t> written;
    int flushes = 0;

    SoundFixture() {
        sound.setSoundRecord({[this](int32_t v) { written.push_back(v); }, [this] { ++flushes; }});
    }
    std::vector<HeadlessAudio::Event> plays() const {
        std::vector<HeadlessAudio::Event> out;
        for (const auto& e : audio.events())
            if (e.kind == Kind::Play) out.push_back(e);
        return out;
    }
    // Searches from the newest event back, skipping stops and other events. The result refers into
    // the event list, so tests take the handle or name out of it at once. Throws if nothing was
    // played, which fails the test with a clear message.
    const HeadlessAudio::Event& lastPlay() const {
        for (auto it = audio.events().rbegin(); it != audio.events().rend(); ++it)
            if (it->kind == Kind::Play) return *it;
        throw std::runtime_error("nothing played");
    }
    // Names come in the order the playbacks were started, and several tests rely on that order to
    // tell a restarted sound from one that played on.
    std::vector<std::string> playingNames() const {
        std::vector<std::string> out;
        for (auto h : audio.playing()) out.push_back(audio.playback(h)->name);
        return out;
    }
};

}  // namespace

TEST_F(SoundFixture, EveryEffectPlaysItsAssetAtItsLevelOnItsChannel) {
    for (const auto& c : effectCases()) {
        HeadlessAudio a;
        MainSound s{a};
        c.call(s);
        // A new MainSound has no exclusive playback yet, so even an exclusive effect must record
        // just its play, without a stop before it.
        ASSERT_EQ(a.events().size(), 1u) << c.method;  // nothing to stop yet
        const auto& e = a.events()[0];
        EXPECT_EQ(e.name, c.asset) << c.method;
        EXPECT_DOUBLE_EQ(e.volume, c.level) << c.method;
        EXPECT_EQ(e.times, c.times) << c.method;
        if (c.exclusive) {
            ASSERT_TRUE(s.seChannel) << c.method;
            EXPECT_EQ(*s.seChannel, e.handle) << c.method;
        } else {
            EXPECT_FALSE(s.seChannel) << c.method;  // own effects are not kept
        }
    }
}

TEST_F(SoundFixture, AnExclusiveEffectCutsOffTheOneBeforeButNoOwnEffect) {
    sound.clickSE();
    auto click = lastPlay().handle;
    sound.phoneSE();
    auto ring = lastPlay().handle;
    sound.winSE();
    EXPECT_FALSE(audio.isPlaying(ring));
    EXPECT_TRUE(audio.isPlaying(click));
    EXPECT_EQ(*sound.seChannel, lastPlay().handle);
    // The ring stops before the win sound starts.
    const auto& e = audio.events();
    ASSERT_GE(e.size(), 2u);
    // The last event is the play of WinSound, so the stop of the ring has to be the one right
    // before it.
    EXPECT_EQ(e[e.size() - 2].kind, Kind::Stop);
    EXPECT_EQ(e[e.size() - 2].handle, ring);
}

// The exclusive channel does not look at which sound it holds: the same ring asked for twice is
// cut and started anew, so two rings never overlap.
TEST_F(SoundFixture, PhoneRingAskedWhileRingingStartsAgain) {
    sound.phoneSE();
    auto first = lastPlay().handle;
    sound.phoneSE();
    EXPECT_FALSE(audio.isPlaying(first));
    EXPECT_EQ(playingNames(), std::vector<std::string>{"PhoneSound"});
    EXPECT_EQ(lastPlay().times, 10000);
}

TEST_F(SoundFixture, SeStopLeavesAnEmptyChannelThatLaterStopsAndVolumesFind) {
    sound.seStop();
    // Stopping before any exclusive effect turns the unset channel into one that holds kNoSound.
    // Code that tests only whether the channel is set will then go on with that handle, so stops
    // and volume changes must ignore it.
    ASSERT_TRUE(sound.seChannel);
    EXPECT_EQ(*sound.seChannel, kNoSound);
    sound.seStop();
    sound.volumeHandler(0);
    sound.soundSet();
    EXPECT_TRUE(audio.events().empty());

    sound.endSE();
    auto end = lastPlay().handle;
    sound.seStop();
    EXPECT_FALSE(audio.isPlaying(end));
    // A set channel therefore does not mean that something is sounding; only the audio service can
    // tell.
    EXPECT_EQ(*sound.seChannel, end);  // the stopped playback stays the channel
}

TEST_F(SoundFixture, MusicNumbersNameTheirAssets) {
    struct Case {
        int num;
        const char* asset;
    } cases[] = {{1, "FrontSound"},   {2, "OfficeSound"}, {4, "E4Sound"},     {5, "E5Sound"},
                 {6, "HighLowSound"}, {7, "PoliceSound"}, {8, "ResultSound"}, {9, "ZukanSound"},
                 {3, nullptr},        {77, nullptr},      {88, nullptr},      {98, nullptr},
                 {10, nullptr},       {-1, nullptr}};
    for (const auto& c : cases) {
        HeadlessAudio a;
        MainSound s{a};
        s.setMainSound(c.num);
        // Numbers without an asset are remembered as well, so they act as a silent scene. 99 is
        // not in the table because it is a command and is not remembered.
        EXPECT_EQ(s.mainSoundFlg, c.num);
        if (c.asset) {
            ASSERT_EQ(a.playing().size(), 1u) << c.num;
            const auto* p = a.playback(a.playing()[0]);
            EXPECT_EQ(p->name, c.asset);
            EXPECT_EQ(p->times, 10000);
            EXPECT_DOUBLE_EQ(p->volume, 1.0);
            EXPECT_EQ(*s.mainChannel, a.playing()[0]);
        } else {
            EXPECT_TRUE(a.playing().empty()) << c.num;
        }
    }
}

TEST_F(SoundFixture, TheCurrentNumberNeitherRestartsTheMusicNorStopsTheRing) {
    sound.setMainSound(1);
    sound.phoneSE();
    // Clears the history but not the running playbacks, so an empty list after the next call shows
    // that it did nothing at all.
    audio.clearEvents();
    sound.setMainSound(1);
    EXPECT_TRUE(audio.events().empty());
    EXPECT_EQ(playingNames(), (std::vector<std::string>{"FrontSound", "PhoneSound"}));
}

TEST_F(SoundFixture, ANewNumberStopsMusicAndRingThenStartsItsOwn) {
    struct Case {
        int next;
        std::vector<std::string> after;
    } cases[] = {{2, {"OfficeSound"}}, {98, {}}, {3, {}}, {77, {}}, {88, {}}};
    for (const auto& c : cases) {
        HeadlessAudio a;
        MainSound s{a};
        s.setMainSound(1);
        s.phoneSE();
        s.clickSE();
        s.setMainSound(c.next);
        std::vector<std::string> names;
        for (auto h : a.playing()) names.push_back(a.playback(h)->name);
        auto expected = c.after;
        // The click was started before the new music and is still playing, so it comes first in
        // each expected list, and alone for the silent numbers.
        expected.insert(expected.begin(), "ClickSound");  // own effects play on
        EXPECT_EQ(names, expected) << c.next;
        EXPECT_EQ(s.mainSoundFlg, c.next);
    }
}

TEST_F(SoundFixture, NinetyNineStopsAndOnlyNinetyNineWithOneBringsTheMusicBack) {
    sound.setMainSound(2);
    auto office = *sound.mainChannel;
    sound.phoneSE();
    sound.setMainSound(99);
    EXPECT_TRUE(audio.playing().empty());
    // The number must survive the stop, since the restart below has nothing else to tell it which
    // music to play.
    EXPECT_EQ(sound.mainSoundFlg, 2);

    // Asking for the number already remembered returns without a check whether its music is still
    // sounding, so after a stop the music stays off.
    sound.setMainSound(2);  // the remembered number: nothing
    EXPECT_TRUE(audio.playing().empty());

    sound.setMainSound(99, 1);
    EXPECT_EQ(playingNames(), std::vector<std::string>{"OfficeSound"});
    EXPECT_NE(*sound.mainChannel, office);  // from the beginning, a new playback
    EXPECT_EQ(lastPlay().times, 10000);
    EXPECT_EQ(sound.mainSoundFlg, 2);
}

TEST_F(SoundFixture, RestartLeavesTheExclusiveChannelAndOtherFlagsStop) {
    sound.setMainSound(1);
    sound.phoneSE();
    sound.setMainSound(99, 1);
    // FrontSound was started before the ring but is listed after it: the old playback was stopped
    // and a new one begun, while the ring played on.
    EXPECT_EQ(playingNames(), (std::vector<std::string>{"PhoneSound", "FrontSound"}));

    sound.setMainSound(99, 2);  // any flag but 1 stops
    EXPECT_TRUE(audio.playing().empty());
}

TEST_F(SoundFixture, RestartOfSilenceOrBeforeAnyMusicPlaysNothing) {
    // No number has been remembered yet, so there is nothing to restart.
    sound.setMainSound(99, 1);
    EXPECT_TRUE(audio.events().empty());
    // Here a number is remembered but has no music, so the restart is silent too and the number
    // stays 98.
    sound.setMainSound(98);
    sound.setMainSound(99, 1);
    EXPECT_TRUE(audio.playing().empty());
    EXPECT_EQ(sound.mainSoundFlg, 98);
}

// The two methods split their argument differently. chainSE takes the second sound from 2 upwards,
// so 0 and negative patterns get the first, while rankupSE takes the first sound for exactly 1 and
// the second for anything else.
TEST_F(SoundFixture, PatternsPickTheChainAndRewardSounds) {
    struct Case {
        std::function<void(MainSound&)> call;
        const char* asset;
    } cases[] = {
        {[](MainSound& s) { s.chainSE(); }, "ChainSound"},
        {[](MainSound& s) { s.chainSE(-3); }, "ChainSound"},
        {[](MainSound& s) { s.chainSE(0); }, "ChainSound"},
        {[](MainSound& s) { s.chainSE(1); }, "ChainSound"},
        {[](MainSound& s) { s.chainSE(2); }, "Chain2Sound"},
        {[](MainSound& s) { s.chainSE(5); }, "Chain2Sound"},
        {[](MainSound& s) { s.rankupSE(1); }, "HoshuViewSound"},
        {[](MainSound& s) { s.rankupSE(0); }, "HoshuAfterSound"},
        {[](MainSound& s) { s.rankupSE(2); }, "HoshuAfterSound"},
        {[](MainSound& s) { s.rankupSE(7); }, "HoshuAfterSound"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].call(sound);
        EXPECT_EQ(lastPlay().name, cases[i].asset) << "case " << i;
    }
}

TEST_F(SoundFixture, SoundSetLevelsFollowSwitchAndSuspension) {
    struct Case {
        int soundNg, chudan;
        double factor;
    } cases[] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    // Either condition alone brings all four levels to zero. With the switch at 0 and suspension
    // at 1, the 0.7 level becomes 0.7 * 0 = 0, yet the value written is still 0, so a suspended
    // game is not saved as muted.
    for (const auto& c : cases) {
        HeadlessAudio a;
        MainSound s{a};
        std::vector<int32_t> w;
        int f = 0;
        s.setSoundRecord({[&](int32_t v) { w.push_back(v); }, [&] { ++f; }});
        s.soundNg = c.soundNg;
        s.soundSet(c.chudan);
        EXPECT_DOUBLE_EQ(s.soundTransform100, 1 * c.factor);
        EXPECT_DOUBLE_EQ(s.soundTransform50, 0.5 * c.factor);
        EXPECT_DOUBLE_EQ(s.soundTransform70, 0.7 * c.factor);
        EXPECT_DOUBLE_EQ(s.soundTransform200, 2 * c.factor);
        // The switch is stored, not the muting.
        EXPECT_EQ(w, std::vector<int32_t>{c.soundNg});
        EXPECT_EQ(f, 1);
    }
}

TEST_F(SoundFixture, SoundSetWritesBeforeItFlushes) {
    std::vector<std::string> order;
    sound.setSoundRecord(
        {[&](int32_t) { order.push_back("write"); }, [&] { order.push_back("flush"); }});
    sound.soundSet();
    // The other order would flush the old switch value and leave the new one waiting for some
    // later flush.
    EXPECT_EQ(order, (std::vector<std::string>{"write", "flush"}));
}

TEST_F(SoundFixture, WithSoundOffEverythingStartsSilentAndTurningOnReachesKeptChannels) {
    sound.soundNg = 1;
    sound.soundSet();
    sound.setMainSound(1);
    auto music = *sound.mainChannel;
    sound.rouletteSE();
    auto spin = *sound.seChannel;
    sound.donSE();
    // Own effects are not kept in a channel, so the handle can be had only from the recorded
    // event.
    auto stamp = lastPlay().handle;
    for (auto h : {music, spin, stamp}) EXPECT_DOUBLE_EQ(audio.playback(h)->volume, 0.0);

    sound.soundNg = 0;
    // Besides recomputing the levels, this sets the volume of the two kept channels, which is how
    // playbacks begun in silence become audible.
    sound.soundSet();
    EXPECT_DOUBLE_EQ(audio.playback(music)->volume, 1.0);
    // The level-1 setting goes to the exclusive channel too, whatever level it started at.
    EXPECT_DOUBLE_EQ(audio.playback(spin)->volume, 1.0);
    EXPECT_DOUBLE_EQ(audio.playback(stamp)->volume, 0.0);  // own effects keep theirs
}

TEST_F(SoundFixture, VolumeHandlerScalesLevelsUnlessTheSoundIsOff) {
    sound.setMainSound(2);
    sound.phoneSE();
    sound.volumeHandler(0);
    EXPECT_DOUBLE_EQ(sound.soundTransform200, 0.0);
    EXPECT_DOUBLE_EQ(audio.playback(*sound.mainChannel)->volume, 0.0);
    EXPECT_DOUBLE_EQ(audio.playback(*sound.seChannel)->volume, 0.0);
    // Without an argument the factor is 1, which undoes the muting above: levels and both kept
    // channels return to full.
    sound.volumeHandler();
    EXPECT_DOUBLE_EQ(sound.soundTransform50, 0.5);
    EXPECT_DOUBLE_EQ(audio.playback(*sound.mainChannel)->volume, 1.0);
    EXPECT_DOUBLE_EQ(audio.playback(*sound.seChannel)->volume, 1.0);
    EXPECT_TRUE(written.empty());  // never touches the record

    sound.soundNg = 1;
    sound.soundSet();
    audio.clearEvents();
    // With the switch off the call is ignored before it reaches a channel, so a fade cannot bring
    // the sound back.
    sound.volumeHandler(1);
    EXPECT_DOUBLE_EQ(sound.soundTransform100, 0.0);
    EXPECT_TRUE(audio.events().empty());
}

TEST_F(SoundFixture, StartUpReadsOnlyTheIntegerOneAsSoundOff) {
    struct Case {
        int32_t stored;
        int soundNg;
    } cases[] = {{1, 1}, {0, 0}, {2, 0}, {-1, 0}};
    for (const auto& c : cases) {
        HeadlessAudio a;
        MainSound s{a};
        std::vector<int32_t> w;
        int f = 0;
        s.setSoundRecord({[&](int32_t v) { w.push_back(v); }, [&] { ++f; }});
        s.startSoundSwitch(c.stored);
        EXPECT_EQ(s.soundNg, c.soundNg) << c.stored;
        // The switch is written back as it was understood, so a stored 2 or -1 is replaced by 0.
        EXPECT_EQ(w, std::vector<int32_t>{c.soundNg}) << c.stored;
        EXPECT_EQ(f, 1);
        EXPECT_DOUBLE_EQ(s.soundTransform100, c.soundNg ? 0.0 : 1.0);
    }
}

TEST_F(SoundFixture, SuspendAndResumeRestartMusicButNotACutRing) {
    sound.setMainSound(1);
    auto before = *sound.mainChannel;
    sound.phoneSE();
    // Deactivation, then activation, as the shell runs them.
    sound.soundSet(1);
    // Stops both kept channels while the number 1 stays remembered for the resume.
    sound.setMainSound(99);
    EXPECT_TRUE(audio.playing().empty());
    // The levels must be back before the music restarts, because a new playback takes the level
    // that holds when it starts.
    sound.soundSet();
    sound.setMainSound(99, 1);
    // The restart covers only the remembered music. The ring was cut with the suspension and
    // nothing remembers it, so it does not return.
    EXPECT_EQ(playingNames(), std::vector<std::string>{"FrontSound"});
    EXPECT_NE(*sound.mainChannel, before);
    EXPECT_DOUBLE_EQ(audio.playback(*sound.mainChannel)->volume, 1.0);
}

TEST(MainSoundWithoutService, RunsSilent) {
    // The cast picks the constructor that takes a pointer. No record callbacks are set either, so
    // soundSet has to cope without them.
    MainSound s{static_cast<engine::AudioService*>(nullptr)};
    s.setMainSound(2);
    s.phoneSE();
    s.seStop();
    s.soundSet();
    // The number is still remembered, so code that reads it behaves the same without sound.
    EXPECT_EQ(s.mainSoundFlg, 2);
}
