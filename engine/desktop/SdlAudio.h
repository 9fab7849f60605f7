#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/AudioService.h"

struct Mix_Chunk;

namespace engine {

class TaskQueue;

// Sound on SDL2_mixer: every playback on a mixer channel of its own. Sounds are the files
// "<soundDir>/<name>.wav", loaded on first play and kept. The mixer reports a finished
// channel on its audio thread; that report only marks the channel free and posts the end
// event to the main thread's queue.
//
// Only one can be open at a time (the mixer is process-wide).
class SdlAudio : public AudioService {
  public:
    // Opens the default audio device. Null, with the reason in `error`, when there is no
    // device, the mixer does not open, or another SdlAudio is open.
    static std::unique_ptr<SdlAudio> open(std::string soundDir, TaskQueue& mainThread,
                                          std::string* error = nullptr);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    SoundHandle play(const std::string& name, int times, double volume) override;
    void stop(SoundHandle handle) override;
    void setVolume(SoundHandle handle, double volume) override;
    bool isPlaying(SoundHandle handle) const override;
    void stopAll() override;
    // Every channel halted; the device is left open, mixing silence, for the process's end to
    // close, since SDL's close waits two periods of its buffer (46 ms). An open() after it
    // closes the device first.
    void endOfRun() override;

    // The samples of every sound loaded so far, in bytes.
    size_t loadedBytes() const;

    // The mixer's channel volume (0..128) for a gain: unity gain mixes at half scale.
    static int mixerVolume(double gain);

  private:
    SdlAudio(std::string soundDir, TaskQueue& mainThread);
    static void channelDone(int channel);  // audio thread (or inside a halt)
    Mix_Chunk* chunk(const std::string& name);
    int claimChannel(SoundHandle handle);
    void complain(const std::string& name, const std::string& why);

    std::string soundDir_;
    TaskQueue& mainThread_;
    SoundHandle next_ = 1;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be loaded
    struct Live {
        int channel;
        std::string name;
    };
    std::unordered_map<SoundHandle, Live> live_;  // main thread only

    // Shared with the audio thread. Never held while calling into the mixer, which takes
    // its own lock and may call channelDone() under it.
    mutable std::mutex mutex_;
    std::vector<SoundHandle> owner_;  // per mixer channel; kNoSound = free

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // posted events check it
    bool runOver_ = false;
};

// The desktop's audio: SdlAudio when a device opens; otherwise a silent stand-in, after one
// logged message, so the game runs without sound.
std::unique_ptr<AudioService> openDesktopAudio(const std::string& soundDir, TaskQueue& mainThread);

}  // namespace engine
