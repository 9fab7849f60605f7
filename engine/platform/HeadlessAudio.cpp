#include "engine/platform/HeadlessAudio.h"

#include "engine/platform/TaskQueue.h"

namespace engine {

HeadlessAudio::HeadlessAudio(TaskQueue* mainThread) : mainThread_(mainThread) {}

SoundHandle HeadlessAudio::play(const std::string& name, int times, double volume) {
    Playback p{name, times < 1 ? 1 : times, clampGain(volume), true};
    SoundHandle h = next_++;
    // Silent stand-in: keep only what still plays, so a long run does not grow.
    if (!recording_) std::erase_if(playbacks_, [](const auto& kv) { return !kv.second.playing; });
    playbacks_[h] = p;
    record({Event::Kind::Play, h, p.name, p.times, p.volume});
    return h;
}

void HeadlessAudio::stop(SoundHandle handle) {
    auto it = playbacks_.find(handle);
    if (it == playbacks_.end() || !it->second.playing) return;
    it->second.playing = false;
    record({Event::Kind::Stop, handle, it->second.name, it->second.times, it->second.volume});
}

void HeadlessAudio::setVolume(SoundHandle handle, double volume) {
    auto it = playbacks_.find(handle);
    if (it == playbacks_.end() || !it->second.playing) return;
    it->second.volume = clampGain(volume);
    record({Event::Kind::Volume, handle, it->second.name, it->second.times, it->second.volume});
}

bool HeadlessAudio::isPlaying(SoundHandle handle) const {
    auto it = playbacks_.find(handle);
    return it != playbacks_.end() && it->second.playing;
}

void HeadlessAudio::stopAll() {
    for (SoundHandle h : playing()) stop(h);
}

void HeadlessAudio::finish(SoundHandle handle) {
    auto it = playbacks_.find(handle);
    if (it == playbacks_.end() || !it->second.playing) return;
    it->second.playing = false;
    std::string name = it->second.name;
    if (mainThread_) {
        std::weak_ptr<int> alive = alive_;
        mainThread_->post([this, alive, handle, name] {
            if (alive.lock()) notifyEnd(handle, name);
        });
    } else {
        notifyEnd(handle, name);
    }
}

const HeadlessAudio::Playback* HeadlessAudio::playback(SoundHandle handle) const {
    auto it = playbacks_.find(handle);
    return it == playbacks_.end() ? nullptr : &it->second;
}

std::vector<SoundHandle> HeadlessAudio::playing() const {
    std::vector<SoundHandle> out;
    for (const auto& [h, p] : playbacks_)
        if (p.playing) out.push_back(h);
    return out;
}

void HeadlessAudio::record(Event e) {
    if (recording_) events_.push_back(std::move(e));
}

}  // namespace engine
