#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// One playback started by AudioService::play. Handles are never reused during a run, so a
// stale handle kept after its sound ended can never stop or change another sound. 0 is the
// empty handle: every operation on it does nothing.
using SoundHandle = uint64_t;
inline constexpr SoundHandle kNoSound = 0;

// Sound playback by class name on channels of their own.
//
// Gain: `volume` runs from 0 to kMaxGain. 1 plays a sound as it was recorded for the game;
// 2 is twice as loud. The mixer itself cannot amplify, so unity gain is mixed at half the
// mixer's full scale and 2 reaches full scale; the sound files leave room for that (their
// peak stays below full scale), so gain 2 never distorts a sound on its own.
class AudioService {
  public:
    static constexpr double kMaxGain = 2.0;

    // Finished by itself (not by stop()): the handle and the sound's class name.
    using EndListener = std::function<void(SoundHandle, const std::string& name)>;

    virtual ~AudioService() = default;

    // Plays the sound `name` `times` times in a row (1 = once; below 1 counts as 1) at
    // `volume` (clamped to 0..kMaxGain). Sounds are loaded on their first play and kept.
    // A sound that cannot be played (missing or bad file, no free channel) logs a warning
    // once per name and returns a handle that is already over; no end event follows.
    virtual SoundHandle play(const std::string& name, int times, double volume) = 0;
    // Stops the playback at once. No end event follows.
    virtual void stop(SoundHandle handle) = 0;
    // Changes the volume of a playback while it plays.
    virtual void setVolume(SoundHandle handle, double volume) = 0;
    // True while the playback has not ended and was not stopped.
    virtual bool isPlaying(SoundHandle handle) const = 0;
    // Stops every playback.
    virtual void stopAll() = 0;
    // The run is over and the process ends next: every playback stops, and what would only
    // make the process wait (a device's close) may be left to the process's end. Nothing is
    // played after it.
    virtual void endOfRun() { stopAll(); }

    // Receives end events, always on the main thread (between frames): the listener may
    // start and stop sounds.
    void setEndListener(EndListener listener) { endListener_ = std::move(listener); }

  protected:
    void notifyEnd(SoundHandle handle, const std::string& name) {
        if (endListener_) endListener_(handle, name);
    }

  private:
    EndListener endListener_;
};

// Clamps a requested gain into the range play() and setVolume() accept.
inline double clampGain(double volume) {
    if (!(volume > 0)) return 0;  // also NaN
    return volume > AudioService::kMaxGain ? AudioService::kMaxGain : volume;
}

}  // namespace engine
