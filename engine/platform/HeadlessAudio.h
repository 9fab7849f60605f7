#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioService.h"

namespace engine {

class Clock;
class TaskQueue;

// Audio with no device: keeps track of every playback as the real mixer would and records
// what it was asked, for tests and the headless runner. By default nothing ends by itself;
// finish() ends a playback as if its sound had run out. With endOnTime(), a playback ends
// once its length (times its repeats) has passed on the clock, as on a device.
class HeadlessAudio : public AudioService {
  public:
    struct Event {
        enum class Kind { Play, Stop, Volume };
        Kind kind = Kind::Play;
        SoundHandle handle = kNoSound;
        std::string name;
        int times = 1;        // play
        double volume = 0.0;  // play, volume
    };
    struct Playback {
        std::string name;
        int times = 1;
        double volume = 0.0;
        bool playing = false;
    };

    // With a queue, end events are posted to it (delivered when the main thread runs it);
    // without one they are delivered at once.
    explicit HeadlessAudio(TaskQueue* mainThread = nullptr);

    SoundHandle play(const std::string& name, int times, double volume) override;
    void stop(SoundHandle handle) override;
    void setVolume(SoundHandle handle, double volume) override;
    bool isPlaying(SoundHandle handle) const override;
    void stopAll() override;

    // Ends a playing sound as if it had run out: it stops playing and the end event follows.
    void finish(SoundHandle handle);

    // Seconds one play of a sound lasts; a sound it cannot tell counts as 0 (over at once,
    // as a sound the device cannot play).
    using LengthOf = std::function<double(const std::string& name)>;
    // From here on playbacks end by themselves on the clock. Needs the main-thread queue
    // (the check for what is due runs there, once a frame while anything is timed).
    void endOnTime(const Clock& clock, LengthOf lengthOf);
    // The length of each sound read from <dir>/<name>.wav (16-bit PCM headers), kept per name.
    static LengthOf wavLengths(std::string dir);

    // Only effective requests are recorded: a stop or volume change of a playback that has
    // ended (or of kNoSound) changes nothing and is not recorded.
    const std::vector<Event>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    // Turns recording off (the silent stand-in for a missing device records nothing).
    void setRecording(bool on) { recording_ = on; }

    // The playback behind a handle, or null for kNoSound and handles never given out.
    const Playback* playback(SoundHandle handle) const;
    // Handles still playing, oldest first.
    std::vector<SoundHandle> playing() const;

  private:
    void record(Event e);
    void scheduleCheck();
    void endWhatIsDue();

    TaskQueue* mainThread_;
    SoundHandle next_ = 1;
    std::map<SoundHandle, Playback> playbacks_;
    const Clock* clock_ = nullptr;
    LengthOf lengthOf_;
    std::map<SoundHandle, double> endsAt_;  // playing timed handles: the clock's seconds
    bool checkPosted_ = false;
    std::vector<Event> events_;
    bool recording_ = true;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // posted events check it
};

}  // namespace engine
