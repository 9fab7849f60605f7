/*
 * Drives the HeadlessAudio service with no device behind it and checks what it records, which
 * playbacks it counts as running, and when its end listener hears of them. Where end events matter
 * the service is given a TaskQueue: an ending is queued there and reaches the listener only when
 * the test calls runPending. The timed tests add a ManualClock, so sounds end because the test
 * advances the clock and then runs the queue, and no real time passes. The last test writes small
 * WAV files to check a lookup from sound name to seconds, the same shape as the one the timed
 * tests pass in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/platform/Clock.h"
#include "engine/platform/HeadlessAudio.h"
#include "engine/platform/TaskQueue.h"
#include "support/ScratchDir.h"

using engine::HeadlessAudio;
using engine::kNoSound;
using Kind = HeadlessAudio::Event::Kind;

TEST(HeadlessAudio, RecordsPlaysLoopsStopsAndVolumes) {
    HeadlessAudio audio;
    auto music = audio.play("Music", 10000, 1.0);
    auto click = audio.play("Click", 0, 0.5);  // below 1 counts as once
    audio.setVolume(music, 0.0);
    audio.stop(music);
    audio.stop(music);            // already stopped: nothing
    audio.setVolume(music, 1.0);  // ended: nothing
    audio.stop(kNoSound);

    // Seven calls were made and four leave an event. This is an ASSERT because the indexing below
    // would read past the end of a shorter list.
    ASSERT_EQ(audio.events().size(), 4u);
    const auto& e = audio.events();
    EXPECT_EQ(e[0].kind, Kind::Play);
    EXPECT_EQ(e[0].name, "Music");
    EXPECT_EQ(e[0].times, 10000);
    EXPECT_EQ(e[1].name, "Click");
    EXPECT_EQ(e[1].times, 1);
    EXPECT_DOUBLE_EQ(e[1].volume, 0.5);
    EXPECT_EQ(e[2].kind, Kind::Volume);
    EXPECT_EQ(e[2].handle, music);
    EXPECT_DOUBLE_EQ(e[2].volume, 0.0);
    EXPECT_EQ(e[3].kind, Kind::Stop);
    EXPECT_NE(music, click);
    EXPECT_FALSE(audio.isPlaying(music));
    EXPECT_TRUE(audio.isPlaying(click));
    EXPECT_EQ(audio.playing(), std::vector<engine::SoundHandle>{click});
}

TEST(HeadlessAudio, GainIsClampedToTheServiceRange) {
    struct Case {
        // NaN has its own case because it compares false with every number, so a plain min/max
        // clamp could let it through; it must be kept as 0.
        double asked, kept;
    } cases[] = {{-1, 0}, {0, 0}, {0.7, 0.7}, {2, 2}, {5, 2}, {std::nan(""), 0}};
    HeadlessAudio audio;
    for (const auto& c : cases) {
        // A gain comes in two ways, when a sound starts and while it plays, and both must clamp
        // alike: 5 is kept as 2 either way.
        auto h = audio.play("S", 1, c.asked);
        EXPECT_DOUBLE_EQ(audio.playback(h)->volume, c.kept) << c.asked;
        audio.setVolume(h, c.asked);
        EXPECT_DOUBLE_EQ(audio.playback(h)->volume, c.kept) << c.asked;
    }
}

TEST(HeadlessAudio, KeptChannelVolumeChangesWhilePlaying) {
    HeadlessAudio audio;
    auto h = audio.play("Loop", 10000, 1.0);
    // Gain 0 mutes the playback but does not end it, so the same handle can be turned up again
    // afterwards.
    audio.setVolume(h, 0.0);
    EXPECT_TRUE(audio.isPlaying(h));
    EXPECT_DOUBLE_EQ(audio.playback(h)->volume, 0.0);
    audio.setVolume(h, 2.0);
    EXPECT_DOUBLE_EQ(audio.playback(h)->volume, 2.0);
}

TEST(HeadlessAudio, EndEventWaitsForTheMainThreadAndNeverFollowsAStop) {
    engine::TaskQueue queue;
    HeadlessAudio audio(&queue);
    std::vector<std::pair<engine::SoundHandle, std::string>> ended;
    audio.setEndListener([&](engine::SoundHandle h, const std::string& n) {
        ended.push_back({h, n});
    });
    auto a = audio.play("A", 1, 1);
    auto b = audio.play("B", 1, 1);
    // finish ends A at once as far as isPlaying can tell, but its event only goes into the queue.
    audio.finish(a);
    audio.stop(b);
    audio.finish(b);  // stopped already: no event
    EXPECT_FALSE(audio.isPlaying(a));
    EXPECT_TRUE(ended.empty());  // not before the queue runs
    queue.runPending();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].first, a);
    EXPECT_EQ(ended[0].second, "A");
}

TEST(HeadlessAudio, QueuedEndEventOutlivingTheServiceIsDropped) {
    engine::TaskQueue queue;
    int calls = 0;
    {
        // The inner scope destroys the service while A's end event still waits in the longer-lived
        // queue. Running that task later must not call the listener.
        HeadlessAudio audio(&queue);
        audio.setEndListener([&](engine::SoundHandle, const std::string&) { ++calls; });
        audio.finish(audio.play("A", 1, 1));
    }
    queue.runPending();
    EXPECT_EQ(calls, 0);
}

TEST(HeadlessAudio, SilentStandInKeepsOnlyWhatPlays) {
    HeadlessAudio audio;
    audio.setRecording(false);
    engine::SoundHandle last = kNoSound;
    for (int i = 0; i < 1000; ++i) {
        if (last) audio.stop(last);
        last = audio.play("Click", 1, 1);
    }
    EXPECT_TRUE(audio.events().empty());
    EXPECT_TRUE(audio.isPlaying(last));
    EXPECT_EQ(audio.playing().size(), 1u);
}

// On the clock, a playback ends after its length times its repeats, with its end event on the
// main thread; a stopped one ends without an event, and a sound of unknown length at once.
TEST(HeadlessAudio, TimedPlaybacksEndAfterTheirLengthWithTheirEvent) {
    engine::TaskQueue queue;
    engine::ManualClock clock;
    HeadlessAudio audio(&queue);
    audio.endOnTime(clock, [](const std::string& n) {
        return n == "Bell" ? 0.5 : n == "Song" ? 2.0 : 0.0;
    });
    std::vector<std::string> ended;
    audio.setEndListener([&](engine::SoundHandle, const std::string& n) {
        ended.push_back(n);
        if (n == "Bell") audio.play("Missing", 1, 1);  // a listener may start another sound
    });
    auto bell = audio.play("Bell", 1, 1);
    auto twice = audio.play("Song", 2, 1);
    auto stopped = audio.play("Song", 1, 1);
    // Left running, this one would end at 2000 ms. The final list holds a single "Song", from the
    // other handle, so the stop sent no event.
    audio.stop(stopped);
    // Time moves before the queue runs, so the checks waiting there see the new time.
    auto frame = [&](double ms) {
        clock.advanceMillis(ms);
        queue.runPending();
    };
    frame(400);
    EXPECT_TRUE(audio.isPlaying(bell));
    frame(100);
    EXPECT_FALSE(audio.isPlaying(bell));
    EXPECT_EQ(ended, (std::vector<std::string>{"Bell"}));
    // "Missing" was started inside the listener during the previous frame. Its length of 0 ends it
    // at once, yet its event arrives with this frame, not the one that started it.
    frame(1);
    EXPECT_EQ(ended, (std::vector<std::string>{"Bell", "Missing"}));
    // The clock reaches 501 + 3000 = 3501 ms, short of the 2 * 2000 = 4000 ms that "Song" needs;
    // the next 500 ms pass that mark.
    frame(3000);
    EXPECT_TRUE(audio.isPlaying(twice)) << "two plays of two seconds";
    frame(500);
    EXPECT_FALSE(audio.isPlaying(twice));
    EXPECT_EQ(ended, (std::vector<std::string>{"Bell", "Missing", "Song"}));
    frame(10000);
    EXPECT_TRUE(queue.empty()) << "no check is left waiting once nothing plays";
}

// The silent service of long runs: sounds end by themselves and nothing is kept of them.
TEST(HeadlessAudio, ALongSilentRunHoldsOnlyWhatStillPlays) {
    engine::TaskQueue queue;
    engine::ManualClock clock;
    HeadlessAudio audio(&queue);
    audio.setRecording(false);
    audio.endOnTime(clock, [](const std::string&) { return 0.1; });
    audio.play("Music", 10000, 1);
    for (int i = 0; i < 5000; ++i) {
        audio.play("Click", 1, 1);
        clock.advanceMillis(1000.0 / 30);
        queue.runPending();
    }
    EXPECT_TRUE(audio.events().empty());
    // A click lasts 0.1 s, about three frames of 1/30 s, so only the last few clicks can still
    // play, plus "Music", whose 10000 * 0.1 = 1000 s outlast the run of about 167 s.
    EXPECT_LE(audio.playing().size(), 5u);
}

TEST(HeadlessAudio, WaveLengthsComeFromTheFileHeaders) {
    ScratchDir dir;
    // 16-bit mono at 22050 Hz: 44100 bytes a second; 11025 bytes of data are a quarter second.
    auto u32 = [](uint32_t v) {
        // Lowest byte first, as RIFF wants it: 22050 is 0x5622 and becomes 22 56 00 00.
        return std::string{char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255),
                           char((v >> 24) & 255)};
    };
    // The explicit length of 4 keeps the zero bytes, since a string made from the bare literal
    // would stop at the first one.
    std::string fmt = u32(16) + std::string("\x01\x00\x01\x00", 4) + u32(22050) + u32(44100) +
                      std::string("\x02\x00\x10\x00", 4);
    // The LIST chunk has an odd size of 3 and so is followed by a pad byte; a reader that does not
    // skip the pad misses "fmt ". The RIFF size is left at 0, so the lengths cannot depend on it.
    std::string wav = "RIFF" + u32(0) + "WAVE" + "LIST" + u32(3) + "abc" + std::string(1, '\0') +
                      "fmt " + fmt + "data" + u32(11025) + std::string(11025, '\0');
    ScratchDir::write(dir.file("Tick.wav"), wav);
    ScratchDir::write(dir.file("Bad.wav"), "not a wave");
    auto lengths = HeadlessAudio::wavLengths(dir.path());
    EXPECT_DOUBLE_EQ(lengths("Tick"), 0.25);
    EXPECT_DOUBLE_EQ(lengths("Bad"), 0.0);
    EXPECT_DOUBLE_EQ(lengths("Nowhere"), 0.0);
}
