/*
 * Exercises SdlAudio on a real SDL audio driver, and the choice openDesktopAudio makes between it
 * and the silent HeadlessAudio. The fixture opens a mixer for each of its tests and skips the test
 * when none opens. Mixing goes on at its own pace, so the tests wait for endings by pumping the
 * TaskQueue under a time limit, and the end listener runs from that pumping. Tests that need a
 * certain driver set SDL_AUDIODRIVER for a scope before they open anything, and messages are
 * checked by capturing the log.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/desktop/SdlAudio.h"
#include "engine/platform/HeadlessAudio.h"
#include "engine/platform/TaskQueue.h"
#include "support/LogCapture.h"

using engine::SdlAudio;
using engine::TaskQueue;

namespace {

// Runs the main thread's queue until pred holds or the time is up.
template <class Pred>
bool pumpUntil(TaskQueue& q, Pred pred, int ms = 2000) {
    // The steady clock keeps the limit right even if the system time is changed meanwhile.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        // Tasks run before pred is asked, so pred sees what they did in this round. A pred that
        // never holds turns the call into plain pumping for ms milliseconds.
        q.runPending();
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

struct SdlAudioFixture : ::testing::Test {
    // The queue is declared before the audio, so it is destroyed after it: SdlAudio was given this
    // queue and must not outlive it.
    TaskQueue queue;
    std::unique_ptr<SdlAudio> audio;
    void SetUp() override {
        std::string why;
        audio = SdlAudio::open(VELMORA_SOUND_DIR, queue, &why);
        // A skip in SetUp keeps the test body from running, so the bodies use audio without a null
        // check.
        if (!audio) GTEST_SKIP() << "no mixer even on the dummy driver: " << why;
    }
};

// Sets an environment variable for one scope.
struct EnvOverride {
    std::string name, old;
    // Tells a variable that was unset from one set to an empty string, so that the destructor can
    // remove it again instead of leaving it empty.
    bool had;
    EnvOverride(const char* n, const char* value) : name(n) {
        const char* o = std::getenv(n);
        had = o != nullptr;
        // Copied because the pointer from getenv may not survive the setenv below.
        if (had) old = o;
        setenv(n, value, 1);
    }
    ~EnvOverride() {
        if (had) {
            setenv(name.c_str(), old.c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
};

}  // namespace

TEST(SdlAudioGain, UnityMixesAtHalfScaleAndTwoReachesFullScale) {
    // The mixer volume is the gain times 64, rounded and held to 0..128, the top of SDL_mixer's
    // scale: 0.7 gives 44.8 and so 45, while 3 would give 192 and stays at 128.
    struct Case {
        double gain;
        int mixer;
    } cases[] = {{0, 0}, {0.5, 32}, {0.7, 45}, {1, 64}, {2, 128}, {3, 128}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(SdlAudio::mixerVolume(c.gain), c.mixer) << c.gain;
}

TEST_F(SdlAudioFixture, PlaysStopsAndChangesVolumeOfAKeptChannel) {
    // 10000 repeats outlast the test, so the sound can only stop playing through the stop below.
    auto music = audio->play("OfficeSound", 10000, 1.0);
    EXPECT_TRUE(audio->isPlaying(music));
    audio->setVolume(music, 0.0);
    audio->setVolume(music, 2.0);
    EXPECT_TRUE(audio->isPlaying(music));
    audio->stop(music);
    EXPECT_FALSE(audio->isPlaying(music));
    audio->stop(music);  // twice is harmless
    audio->stop(engine::kNoSound);
}

// The samples of a built sound: the size its WAV file gives its data.
size_t wavDataBytes(const std::string& name) {
    std::ifstream in(std::string(VELMORA_SOUND_DIR) + "/" + name + ".wav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Takes the first "data" in the file without walking the chunks, so no earlier chunk may
    // contain those four letters.
    size_t at = bytes.find("data");
    // A file that cannot be read leaves bytes empty and gives 0 here, as does one cut off before
    // the size field ends.
    if (at == std::string::npos || at + 8 > bytes.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at + 4);
    // The size is stored lowest byte first: 44 AC 00 00 is 0xAC44, or 44100. The top byte is
    // widened before its shift because 128 or more shifted by 24 does not fit an int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<size_t>(p[3]) << 24;
}

TEST_F(SdlAudioFixture, LoadedSoundsKeepTheirFilesSamplesUnconverted) {
    // Music stays loaded all session: converted to another format it held several times
    // its file.
    size_t expected = 0;
    for (const char* name : {"OfficeSound", "ClickSound"}) {
        // Playing a sound loads it, and the stop does not unload it: loadedBytes still counts both
        // sounds after the loop.
        audio->stop(audio->play(name, 1, 1.0));
        expected += wavDataBytes(name);
    }
    // Without this, two unreadable files would make the expected sum 0.
    EXPECT_GT(expected, 0u);
    EXPECT_EQ(audio->loadedBytes(), expected);
}

TEST_F(SdlAudioFixture, EndOfSoundArrivesOnTheMainThreadOnceAndNeverAfterAStop) {
    const auto mainId = std::this_thread::get_id();
    std::vector<std::string> ended;
    bool onMain = true;
    audio->setEndListener([&](engine::SoundHandle, const std::string& name) {
        // Once false, onMain stays false, so one call on another thread is enough to fail the
        // test.
        onMain = onMain && std::this_thread::get_id() == mainId;
        ended.push_back(name);
    });
    auto click = audio->play("ClickSound", 1, 1.0);
    auto stopped = audio->play("AutoDoorSound", 1, 1.0);
    audio->stop(stopped);
    ASSERT_TRUE(pumpUntil(queue, [&] { return !ended.empty(); })) << "no end event";
    EXPECT_FALSE(audio->isPlaying(click));
    pumpUntil(
        queue, [] { return false; }, 300);  // time for a stray event to show up
    EXPECT_EQ(ended, std::vector<std::string>{"ClickSound"});
    EXPECT_TRUE(onMain);
}

TEST_F(SdlAudioFixture, AHandleKeptAfterItsSoundEndedTouchesNoNewerSound) {
    auto click = audio->play("ClickSound", 1, 1.0);
    ASSERT_TRUE(pumpUntil(queue, [&] { return !audio->isPlaying(click); }));
    auto music = audio->play("OfficeSound", 10000, 1.0);  // may take the freed channel
    // A handle stands for one playback, not for a channel. The old one must do nothing here, even
    // if the music now plays on the channel the click had.
    audio->stop(click);
    audio->setVolume(click, 0.0);
    EXPECT_TRUE(audio->isPlaying(music));
    audio->stopAll();
    EXPECT_FALSE(audio->isPlaying(music));
}

TEST_F(SdlAudioFixture, UnplayableNamesReportOnceAndComeBackOver) {
    struct Case {
        const char* name;
        // A fragment the log must contain. A well-formed name without a file is reported by its
        // file name; an empty name or one holding a path is refused as a name.
        const char* message;
    } cases[] = {{"NoSuchSound", "NoSuchSound.wav"},
                 {"../sounds/ClickSound", "not a sound name"},
                 {"", "not a sound name"}};
    for (const auto& c : cases) {
        LogCapture logged;
        auto h = audio->play(c.name, 1, 1.0);
        audio->play(c.name, 1, 1.0);
        std::string err = logged.take();
        // The caller still gets a real handle for a sound that cannot play; only isPlaying shows
        // that nothing sounds.
        EXPECT_NE(h, engine::kNoSound);
        EXPECT_FALSE(audio->isPlaying(h)) << c.name;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // The first newline must be the last character, so the two plays logged one line. The
        // check before this one rules out an empty log, for which both sides would be npos.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one message: " << err;
    }
}

TEST_F(SdlAudioFixture, ManyOverlappingEffectsAllGetChannels) {
    std::vector<engine::SoundHandle> hs;
    // SDL_mixer starts with 8 channels, so 40 sounds at once need the service to provide more.
    for (int i = 0; i < 40; ++i) hs.push_back(audio->play("AutoDoorSound", 1, 0.5));
    for (auto h : hs) EXPECT_TRUE(audio->isPlaying(h));
}

TEST_F(SdlAudioFixture, OnlyOneMixerOpensAtATime) {
    // The fixture's mixer is still open at this point, and SDL_mixer's state is shared by the
    // whole process, so the second open is refused with a reason.
    TaskQueue other;
    std::string why;
    EXPECT_EQ(SdlAudio::open(VELMORA_SOUND_DIR, other, &why), nullptr);
    EXPECT_NE(why.find("already open"), std::string::npos);
}

// The end of a run stops every sound without an end event and plays nothing more; the device
// it leaves open does not stand in the way of a mixer opened after it, which plays and ends
// its sounds as any does.
TEST_F(SdlAudioFixture, TheEndOfARunStopsEverythingAndAMixerOpenedAfterItPlays) {
    std::vector<std::string> ended;
    audio->setEndListener(
        [&](engine::SoundHandle, const std::string& name) { ended.push_back(name); });
    auto music = audio->play("OfficeSound", 10000, 1.0);
    auto click = audio->play("ClickSound", 1, 1.0);
    audio->endOfRun();
    EXPECT_FALSE(audio->isPlaying(music));
    EXPECT_FALSE(audio->isPlaying(click));
    EXPECT_FALSE(audio->isPlaying(audio->play("OfficeSound", 1, 1.0)));
    pumpUntil(
        queue, [] { return false; }, 200);
    EXPECT_TRUE(ended.empty());
    // The old mixer has to go first: assigning the result of open directly would call it while the
    // old one still lives, and only one may be open.
    audio.reset();

    std::string why;
    audio = SdlAudio::open(VELMORA_SOUND_DIR, queue, &why);
    ASSERT_NE(audio, nullptr) << why;
    audio->setEndListener(
        [&](engine::SoundHandle, const std::string& name) { ended.push_back(name); });
    click = audio->play("ClickSound", 1, 1.0);
    EXPECT_TRUE(audio->isPlaying(click));
    EXPECT_TRUE(pumpUntil(queue, [&] { return !ended.empty(); })) << "the new mixer never mixed";
    // The list was empty before the new mixer opened, so a single entry also shows that no late
    // event came from the old one.
    EXPECT_EQ(ended, std::vector<std::string>{"ClickSound"});
}

TEST(DesktopAudio, NoDeviceRunsSilentWithOneMessage) {
    EnvOverride driver("SDL_AUDIODRIVER", "no_such_driver");
    TaskQueue queue;
    LogCapture logged;
    auto audio = engine::openDesktopAudio(VELMORA_SOUND_DIR, queue);
    std::string err = logged.take();
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(dynamic_cast<engine::HeadlessAudio*>(audio.get()), nullptr);
    EXPECT_NE(err.find("runs silent"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;

    // The one message belongs to the opening; using the silent service afterwards must log
    // nothing.
    logged.clear();
    auto h = audio->play("PhoneSound", 10000, 1.0);
    audio->setVolume(h, 0);
    audio->stop(h);
    EXPECT_EQ(logged.take(), "");
}

// A driver that starts but finds no device (ALSA on a machine without a sound card): the
// game goes on silent at once, without shutting the audio subsystem down (that waits up to a
// tenth of a second on SDL's device watch, at random), and a driver asked for afterwards
// still opens.
TEST(DesktopAudio, ADriverWithoutADeviceGoesSilentAtOnce) {
    TaskQueue queue;
    {
        EnvOverride driver("SDL_AUDIODRIVER", "alsa");
        std::string why;
        // This trial open finds out whether the machine fits the case, and it comes before t0 so
        // that the first start of the audio subsystem is not timed.
        if (SdlAudio::open(VELMORA_SOUND_DIR, queue, &why)) GTEST_SKIP() << "a sound device";
        if (why.find("ALSA") == std::string::npos) GTEST_SKIP() << "no ALSA driver: " << why;
        auto t0 = std::chrono::steady_clock::now();
        // Since the wait on a shutdown varies at random, six failed opens in a row make it likely
        // to show up against the 100 ms limit.
        for (int i = 0; i < 6; ++i) {
            LogCapture logged;
            auto audio = engine::openDesktopAudio(VELMORA_SOUND_DIR, queue);
            EXPECT_NE(dynamic_cast<engine::HeadlessAudio*>(audio.get()), nullptr);
            std::string err = logged.take();
            EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
        }
        auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0);
        EXPECT_LT(ms.count(), 100) << "the failed opens waited on the audio shutdown";
        EXPECT_TRUE(SDL_WasInit(SDL_INIT_AUDIO)) << "shut down after all, and waited for it";
    }
    EnvOverride driver("SDL_AUDIODRIVER", "dummy");
    auto audio = engine::openDesktopAudio(VELMORA_SOUND_DIR, queue);
    EXPECT_NE(dynamic_cast<SdlAudio*>(audio.get()), nullptr);
}

TEST(DesktopAudio, DummyDriverOpensTheRealMixer) {
    TaskQueue queue;
    // No driver is set here, so the test relies on SDL_AUDIODRIVER from the environment it is run
    // in.
    auto audio = engine::openDesktopAudio(VELMORA_SOUND_DIR, queue);
    EXPECT_NE(dynamic_cast<SdlAudio*>(audio.get()), nullptr);
}
