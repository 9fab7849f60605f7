#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/display/Picture.h"
#include "engine/platform/PictureHeader.h"
#include "engine/platform/TaskQueue.h"

namespace engine {

// Turns the bytes of a picture file into pixels on a thread of its own, so no frame waits
// for a decode; the pixels come back on the main thread, from its TaskQueue, like the HTTP
// client's replies. The caller has read the file's header (readPictureHeader) and judged its
// size: the decode function is handed that header and decodes that format alone. The
// desktop's decoder is SDL_image's (SdlPictureDecoder); a platform without one shows web
// pages by their title alone.
class PictureDecoder {
  public:
    using RequestId = uint64_t;
    // Null pixels: the bytes were not a picture of that format after all (cut short, broken).
    using OnDecoded = std::function<void(std::shared_ptr<PixelBuffer> pixels)>;
    // Runs on the decoder's thread: it must touch nothing but its arguments.
    using DecodeFunction =
        std::function<std::shared_ptr<PixelBuffer>(std::string_view bytes, const PictureHeader&)>;

    PictureDecoder(TaskQueue& mainThread, DecodeFunction decode);
    // Waits for the decode under way, if any; nothing is delivered after this.
    virtual ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Main thread only. done runs later on the main thread, never inside this call, unless
    // the request is cancelled.
    RequestId decode(std::string bytes, const PictureHeader& header, OnDecoded done);
    void cancel(RequestId id);
    // Requests made and not yet delivered or cancelled.
    size_t pending() const { return waiting_->size(); }

  private:
    struct Job {
        RequestId id;
        std::string bytes;
        PictureHeader header;
    };
    using WaitingMap = std::map<RequestId, OnDecoded>;
    void run();

    TaskQueue& mainThread_;
    DecodeFunction decode_;
    // Owned jointly with the posted deliveries, so one that runs after the decoder has gone
    // finds nothing to call.
    std::shared_ptr<WaitingMap> waiting_ = std::make_shared<WaitingMap>();
    RequestId nextId_ = 1;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queued_;
    bool stopping_ = false;
    std::thread worker_;  // started at the first request
};

}  // namespace engine
