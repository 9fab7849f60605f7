#include "engine/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/platform/HeadlessAudio.h"
#include "engine/platform/Log.h"
#include "engine/platform/TaskQueue.h"

namespace engine {

namespace {

std::atomic<SdlAudio*> g_open{nullptr};
// The audio subsystem left running by an open that found no device (main thread only).
bool g_keptAudioSubsystem = false;
// The device left open, paused, by the end of a run (main thread only).
bool g_leftOpen = false;

// The mixer runs in the format the game's sounds are made in (16-bit mono at 22050 Hz,
// tools/synth), so a loaded sound keeps the file's samples as they are; SDL converts the mix
// to the device's format as it plays. Mixing at 44.1 kHz stereo kept each sound at four
// times its size, in a buffer SDL sizes for the conversion's widest step: a music track of
// 0.7 MB held 5–22 MB. A period of 512 samples is the 23 ms it was.
constexpr int kMixRate = 22050;
constexpr int kMixChannels = 1;
constexpr int kMixPeriodSamples = 512;

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

// Sound names become file names: letters, digits and '_' only, so a name taken from a
// layout can never reach outside the sound directory.
bool validSoundName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Whether the kept subsystem runs the driver SDL_AUDIODRIVER asks for (any, when unset).
bool sameDriverAsked() {
    const char* asked = SDL_getenv("SDL_AUDIODRIVER");
    const char* running = SDL_GetCurrentAudioDriver();
    return !asked || !*asked || (running && SDL_strcasecmp(asked, running) == 0);
}

}  // namespace

int SdlAudio::mixerVolume(double gain) {
    double v = clampGain(gain) * MIX_MAX_VOLUME / kMaxGain;
    int r = static_cast<int>(std::lround(v));
    return r < 0 ? 0 : (r > MIX_MAX_VOLUME ? MIX_MAX_VOLUME : r);
}

std::unique_ptr<SdlAudio> SdlAudio::open(std::string soundDir, TaskQueue& mainThread,
                                         std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::unique_ptr<SdlAudio>();
    };
    if (g_open.load()) return fail("the mixer is already open");
    if (g_leftOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_leftOpen = false;
    }
    if (g_keptAudioSubsystem && !sameDriverAsked()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);  // another driver is asked for: start over
        g_keptAudioSubsystem = false;
    }
    if (!g_keptAudioSubsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(SDL_GetError());
    if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, kMixChannels, kMixPeriodSamples, nullptr, 0) !=
        0) {
        // The subsystem stays up until the process ends: shutting it down waits on SDL's
        // device-watch thread (a tenth of a second at start-up when there is no device).
        g_keptAudioSubsystem = true;
        return fail(Mix_GetError());
    }
    g_keptAudioSubsystem = false;  // the open mixer owns it now and shuts it down
    std::unique_ptr<SdlAudio> audio(new SdlAudio(std::move(soundDir), mainThread));
    int n = Mix_AllocateChannels(kFirstChannels);
    audio->owner_.assign(static_cast<size_t>(n), kNoSound);
    g_open.store(audio.get());
    Mix_ChannelFinished(&SdlAudio::channelDone);
    return audio;
}

SdlAudio::SdlAudio(std::string soundDir, TaskQueue& mainThread)
    : soundDir_(std::move(soundDir)), mainThread_(mainThread) {}

SdlAudio::~SdlAudio() {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    g_open.store(nullptr);
    // Halted, no channel holds a sound (the halt waits for the mixing under way): they can go
    // while the device still runs, as it does after the end of a run.
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    if (runOver_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::endOfRun() {
    if (runOver_) return;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    live_.clear();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::fill(owner_.begin(), owner_.end(), kNoSound);
    }
    runOver_ = true;
    g_leftOpen = true;
}

void SdlAudio::channelDone(int channel) {
    SdlAudio* self = g_open.load();
    if (!self || channel < 0) return;
    SoundHandle h = kNoSound;
    {
        std::lock_guard<std::mutex> lock(self->mutex_);
        if (static_cast<size_t>(channel) < self->owner_.size()) {
            h = self->owner_[channel];
            self->owner_[channel] = kNoSound;
        }
    }
    // kNoSound: stopped by stop(), which freed the channel before halting it.
    if (h == kNoSound) return;
    std::weak_ptr<int> alive = self->alive_;
    self->mainThread_.post([self, alive, h] {
        if (!alive.lock()) return;
        auto it = self->live_.find(h);
        if (it == self->live_.end()) return;  // stopped meanwhile
        std::string name = it->second.name;
        self->live_.erase(it);
        self->notifyEnd(h, name);
    });
}

void SdlAudio::complain(const std::string& name, const std::string& why) {
    engine::log::warning() << "audio: cannot play sound '" << name << "': " << why;
}

size_t SdlAudio::loadedBytes() const {
    size_t bytes = 0;
    for (const auto& [name, c] : chunks_)
        if (c) bytes += c->alen;
    return bytes;
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (!validSoundName(name)) {
        complain(name, "not a sound name");
    } else {
        std::string path = soundDir_ + "/" + name + ".wav";
        c = Mix_LoadWAV(path.c_str());
        if (!c) complain(name, path + ": " + Mix_GetError());
    }
    chunks_[name] = c;  // a failure is reported once and not retried
    return c;
}

int SdlAudio::claimChannel(SoundHandle handle) {
    for (;;) {
        size_t count;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (size_t c = 0; c < owner_.size(); ++c) {
                if (owner_[c] == kNoSound) {
                    owner_[c] = handle;
                    return static_cast<int>(c);
                }
            }
            count = owner_.size();
        }
        if (count >= static_cast<size_t>(kMostChannels)) return -1;
        int n = Mix_AllocateChannels(static_cast<int>(count) + kFirstChannels);
        std::lock_guard<std::mutex> lock(mutex_);
        owner_.resize(static_cast<size_t>(n), kNoSound);
        if (static_cast<size_t>(n) <= count) return -1;
    }
}

SoundHandle SdlAudio::play(const std::string& name, int times, double volume) {
    SoundHandle h = next_++;
    if (runOver_) return h;
    Mix_Chunk* c = chunk(name);
    if (!c) return h;
    int channel = claimChannel(h);
    if (channel < 0) {
        complain(name, "every channel is busy");
        return h;
    }
    live_[h] = Live{channel, name};
    Mix_Volume(channel, mixerVolume(volume));
    int loops = (times < 1 ? 1 : times) - 1;
    if (Mix_PlayChannel(channel, c, loops) < 0) {
        complain(name, Mix_GetError());
        live_.erase(h);
        std::lock_guard<std::mutex> lock(mutex_);
        if (owner_[channel] == h) owner_[channel] = kNoSound;
    }
    return h;
}

void SdlAudio::stop(SoundHandle handle) {
    auto it = live_.find(handle);
    if (it == live_.end()) return;
    int channel = it->second.channel;
    live_.erase(it);
    bool mine = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (owner_[channel] == handle) {
            owner_[channel] = kNoSound;
            mine = true;
        }
    }
    // Only the main thread hands out channels, so the channel is still this sound's.
    if (mine) Mix_HaltChannel(channel);
}

void SdlAudio::setVolume(SoundHandle handle, double volume) {
    auto it = live_.find(handle);
    if (it == live_.end()) return;
    int channel = it->second.channel;
    {
        // Ended by itself: its channel may already carry a newer sound.
        std::lock_guard<std::mutex> lock(mutex_);
        if (owner_[channel] != handle) return;
    }
    Mix_Volume(channel, mixerVolume(volume));
}

bool SdlAudio::isPlaying(SoundHandle handle) const {
    auto it = live_.find(handle);
    if (it == live_.end()) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    return owner_[it->second.channel] == handle;
}

void SdlAudio::stopAll() {
    std::vector<SoundHandle> all;
    for (const auto& [h, l] : live_) all.push_back(h);
    for (SoundHandle h : all) stop(h);
}

std::unique_ptr<AudioService> openDesktopAudio(const std::string& soundDir, TaskQueue& mainThread) {
    std::string why;
    if (auto audio = SdlAudio::open(soundDir, mainThread, &why)) return audio;
    engine::log::warning() << "audio: no sound device (" << why << "); the game runs silent";
    auto silent = std::make_unique<HeadlessAudio>(&mainThread);
    silent->setRecording(false);
    return silent;
}

}  // namespace engine
