/*
 * Decodes pictures one at a time on a worker thread and delivers the results through the main
 * thread's queue. mutex_ guards the job queue and the stop flag; the callbacks in waiting_ are not
 * under it, as the worker takes only a weak pointer to that map and leaves lookups to the posted
 * task.
 */
#include "engine/platform/PictureDecoder.h"

#include <algorithm>

namespace engine {

PictureDecoder::PictureDecoder(TaskQueue& mainThread, DecodeFunction decode)
    : mainThread_(mainThread), decode_(std::move(decode)) {}

PictureDecoder::~PictureDecoder() {
    waiting_->clear();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    wake_.notify_all();
    // Waits for a decode in progress to end; its result then finds no callback.
    if (worker_.joinable()) worker_.join();
}

PictureDecoder::RequestId PictureDecoder::decode(std::string bytes, const PictureHeader& header,
                                                 OnDecoded done) {
    RequestId id = nextId_++;
    (*waiting_)[id] = std::move(done);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(Job{id, std::move(bytes), header});
    }
    // The thread is started by the first request, so a decoder never used has none.
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    wake_.notify_one();
    return id;
}

void PictureDecoder::cancel(RequestId id) {
    waiting_->erase(id);
    std::lock_guard<std::mutex> lock(mutex_);
    // Not decoded at all when it has not begun.
    queued_.erase(
        std::remove_if(queued_.begin(), queued_.end(), [id](const Job& j) { return j.id == id; }),
        queued_.end());
}

void PictureDecoder::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The condition is tested before sleeping, so a notification sent earlier is not
            // missed.
            wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
            if (stopping_) return;
            job = std::move(queued_.front());
            queued_.pop_front();
        }
        // Runs without the lock, so decode() and cancel() need not wait for a slow picture. With
        // no decode function the callback gets null.
        std::shared_ptr<PixelBuffer> pixels = decode_ ? decode_(job.bytes, job.header) : nullptr;
        std::weak_ptr<WaitingMap> weak = waiting_;
        mainThread_.post([weak, id = job.id, pixels = std::move(pixels)]() mutable {
            auto waiting = weak.lock();
            if (!waiting) return;
            auto it = waiting->find(id);
            if (it == waiting->end()) return;
            OnDecoded done = std::move(it->second);
            waiting->erase(it);
            if (done) done(std::move(pixels));
        });
    }
}

}  // namespace engine
