#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/HeadlessAudio.h"
#include "engine/platform/TaskQueue.h"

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
        double asked, kept;
    } cases[] = {{-1, 0}, {0, 0}, {0.7, 0.7}, {2, 2}, {5, 2}, {std::nan(""), 0}};
    HeadlessAudio audio;
    for (const auto& c : cases) {
        auto h = audio.play("S", 1, c.asked);
        EXPECT_DOUBLE_EQ(audio.playback(h)->volume, c.kept) << c.asked;
        audio.setVolume(h, c.asked);
        EXPECT_DOUBLE_EQ(audio.playback(h)->volume, c.kept) << c.asked;
    }
}

TEST(HeadlessAudio, KeptChannelVolumeChangesWhilePlaying) {
    HeadlessAudio audio;
    auto h = audio.play("Loop", 10000, 1.0);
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
