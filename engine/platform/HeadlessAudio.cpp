/*
 * Keeps a table of playbacks without making a sound, and ends them on request or by a clock. Once
 * endOnTime() has set the clock, play() also stores an end time and posts a check to the
 * main-thread queue, which posts itself again while timed entries remain. Ending a playback clears
 * its playing flag and leaves the entry in the table, so the handle can still be looked up while
 * recording is on.
 */
#include "engine/platform/HeadlessAudio.h"

#include <cstdint>
#include <fstream>

#include "engine/platform/Clock.h"
#include "engine/platform/TaskQueue.h"

namespace engine {

namespace {

// The top byte is cast first, as shifting it as an int could reach the sign bit.
uint32_t little32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The seconds of sound in a RIFF WAVE file: its data size over its byte rate; 0 when the file
// is missing or not a WAVE file.
double wavSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return 0;
    if (std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
        return 0;
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    // Walks the chunks, each an id and a size followed by its data, until "data" turns up. "fmt "
    // must come before it, or the byte rate is still 0 and so is the result.
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        std::string id(reinterpret_cast<char*>(chunk), 4);
        uint32_t size = little32(chunk + 4);
        if (id == "fmt " && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            byteRate = little32(fmt + 8);
            // Chunks are padded to an even length, which size & 1 accounts for. A "fmt " of 18
            // bytes has 2 left to skip after the 16 read.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // 176400 bytes at 88200 bytes a second last 2 seconds.
            return byteRate > 0 ? static_cast<double>(size) / byteRate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

}  // namespace

HeadlessAudio::HeadlessAudio(TaskQueue* mainThread) : mainThread_(mainThread) {}

SoundHandle HeadlessAudio::play(const std::string& name, int times, double volume) {
    Playback p{name, times < 1 ? 1 : times, clampGain(volume), true};
    // Handles count up from 1, so 0 stays kNoSound and the map's order is the order of starting.
    SoundHandle h = next_++;
    // Silent stand-in: keep only what still plays, so a long run does not grow.
    if (!recording_) std::erase_if(playbacks_, [](const auto& kv) { return !kv.second.playing; });
    playbacks_[h] = p;
    record({Event::Kind::Play, h, p.name, p.times, p.volume});
    if (clock_) {
        // A sound of 1.5 seconds played 3 times from second 10 ends at 14.5.
        endsAt_[h] = clock_->seconds() + lengthOf_(p.name) * p.times;
        scheduleCheck();
    }
    return h;
}

// The clock is kept by address and must outlive its use here. Playbacks started earlier get no end
// time.
void HeadlessAudio::endOnTime(const Clock& clock, LengthOf lengthOf) {
    clock_ = &clock;
    lengthOf_ = std::move(lengthOf);
}

HeadlessAudio::LengthOf HeadlessAudio::wavLengths(std::string dir) {
    // Shared, so copies of the returned function use one cache. A length of 0 for a missing file
    // is kept too.
    auto known = std::make_shared<std::map<std::string, double>>();
    return [dir = std::move(dir), known](const std::string& name) {
        auto it = known->find(name);
        if (it == known->end())
            it = known->emplace(name, wavSeconds(dir + "/" + name + ".wav")).first;
        return it->second;
    };
}

// One check a frame while anything timed plays: what is due ends, with its end event.
void HeadlessAudio::scheduleCheck() {
    // checkPosted_ keeps it to one queued check, however many sounds start.
    if (checkPosted_ || !mainThread_ || endsAt_.empty()) return;
    checkPosted_ = true;
    std::weak_ptr<int> alive = alive_;
    mainThread_->post([this, alive] {
        // alive_ goes away with this object, so a check still queued then touches nothing.
        if (!alive.lock()) return;
        checkPosted_ = false;
        endWhatIsDue();
        scheduleCheck();
    });
}

void HeadlessAudio::endWhatIsDue() {
    const double now = clock_->seconds();
    // Due handles are gathered before any event goes out, because the listener may start or stop
    // sounds and so change both maps.
    std::vector<SoundHandle> due;
    for (auto it = endsAt_.begin(); it != endsAt_.end();) {
        if (!isPlaying(it->first)) {
            it = endsAt_.erase(it);  // stopped meanwhile
        } else if (it->second <= now) {
            due.push_back(it->first);
            it = endsAt_.erase(it);
        } else {
            ++it;
        }
    }
    for (SoundHandle h : due) {
        auto p = playbacks_.find(h);
        // The listener may have stopped this one during an earlier event.
        if (p == playbacks_.end() || !p->second.playing) continue;
        p->second.playing = false;
        // Copied because a play() from the listener can erase the entry when recording is off.
        std::string name = p->second.name;
        notifyEnd(h, name);  // on the main thread already
    }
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

// The playback counts as over at once, though with a queue its event comes later. A timed one
// gives no second event: the next check finds it no longer playing and drops its end time.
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

// The pointer leads into the map, and with recording off the next play() may erase an ended entry.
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
