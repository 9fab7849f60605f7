/*
 * Holds two first-in, first-out queues, one of pictures and one of texts, handed out one entry at
 * a time. Nothing enters either queue while taken_ is false.
 */
#include "engine/display/PictureWarmup.h"

#include <algorithm>

namespace engine {

namespace {

// Takes the oldest, or gives null.
template <class T>
T popFront(std::deque<T>& q) {
    // T must be a pointer type. Nulls are refused on entry, so a null here means the queue is
    // empty.
    if (q.empty()) return nullptr;
    T v = std::move(q.front());
    q.pop_front();
    return v;
}

}  // namespace

void PictureWarmup::want(PicturePtr picture) {
    if (!taken_ || !picture || picture->path.empty()) return;
    // Looks only at what is still waiting, so a picture already handed out can be queued again.
    if (std::find(queue_.begin(), queue_.end(), picture) != queue_.end()) return;
    queue_.push_back(std::move(picture));
}

PicturePtr PictureWarmup::next() {
    return popFront(queue_);
}

void PictureWarmup::wantText(std::shared_ptr<const TextField> text) {
    if (!taken_ || !text || text->text.empty()) return;
    if (std::find(texts_.begin(), texts_.end(), text) != texts_.end()) return;
    texts_.push_back(std::move(text));
}

std::shared_ptr<const TextField> PictureWarmup::nextText() {
    return popFront(texts_);
}

void PictureWarmup::setTaken(bool on) {
    taken_ = on;
    if (on) return;
    queue_.clear();
    texts_.clear();
    // Cleared too, so a screen announced before the switch-off is not reported after a later
    // switch-on.
    newScreen_ = false;
}

}  // namespace engine
