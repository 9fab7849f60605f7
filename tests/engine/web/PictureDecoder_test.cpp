/*
 * Feeds in-memory pictures to a PictureDecoder and checks the pixels that come back, the thread
 * that decoded them and the cases where no answer may come. decode() hands the bytes to the
 * decoder and returns; the answer arrives when the test runs the TaskQueue. deliverAll alternates
 * running that queue with short sleeps until pending() reaches 0. The callbacks write to plain
 * locals without a lock, since they run on the test's own thread.
 */
#include "engine/platform/PictureDecoder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/desktop/SdlPictureDecoder.h"
#include "tools/appserver/Pictures.h"
#include "tools/appserver/Png.h"

using engine::PictureDecoder;
using engine::PixelBuffer;

namespace {

// Runs the main thread's queue until the decoder has delivered everything (or a while passed).
bool deliverAll(engine::TaskQueue& queue, const PictureDecoder& d) {
    // The limit turns a decoder that never answers into a failed assertion instead of a hanging
    // test.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (d.pending() > 0 && std::chrono::steady_clock::now() < end) {
        queue.runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // False means the time ran out with requests still open.
    return d.pending() == 0;
}

}  // namespace

TEST(PictureDecoder, EveryCheckedFormatDecodesOffTheMainThreadToItsHeadersSize) {
    using namespace appserver;
    // The queue is declared before the decoder, so it is destroyed after it.
    engine::TaskQueue queue;
    // Atomic because the decode function may touch it from the decoder's thread while the test
    // runs on.
    std::atomic<int> onMainThread{0};
    const auto mainId = std::this_thread::get_id();
    PictureDecoder decoder(queue, [&](std::string_view b, const engine::PictureHeader& h) {
        if (std::this_thread::get_id() == mainId) ++onMainThread;
        return engine::decodeWithSdl(b, h);
    });
    const std::pair<const char*, std::string> files[] = {
        {"png", adPicture(6, 4, 0xFF000000, 0xFFFFFFFF)},
        {"jpeg", jpegPicture(8, 8)},
        {"gif", gifPicture(6, 4)},
        {"bmp", bmpPicture(6, 4, true)},
        {"pnm", pnmPicture(6, 4, true)},
        {"svg", svgPicture(6, 4)},
    };
    // One slot per file: each callback captures its index by value, so the order in which answers
    // arrive does not matter.
    std::vector<std::shared_ptr<PixelBuffer>> got(std::size(files));
    for (size_t i = 0; i < std::size(files); ++i) {
        auto header = engine::readPictureHeader(files[i].second);
        ASSERT_TRUE(header) << files[i].first;
        decoder.decode(files[i].second, *header,
                       [&got, i](std::shared_ptr<PixelBuffer> p) { got[i] = std::move(p); });
    }
    EXPECT_TRUE(got[0] == nullptr) << "never inside decode()";
    ASSERT_TRUE(deliverAll(queue, decoder));
    EXPECT_EQ(onMainThread, 0);
    for (size_t i = 0; i < std::size(files); ++i) {
        ASSERT_TRUE(got[i]) << files[i].first;
        auto header = engine::readPictureHeader(files[i].second);
        EXPECT_EQ(static_cast<uint64_t>(got[i]->width), header->width) << files[i].first;
        EXPECT_EQ(static_cast<uint64_t>(got[i]->height), header->height) << files[i].first;
    }
}

TEST(PictureDecoder, BrokenFilesGiveNoPixelsAndTheSvgKeepsTheJudgedSize) {
    using namespace appserver;
    engine::TaskQueue queue;
    engine::SdlPictureDecoder decoder(queue);
    std::string png = adPicture(64, 64, 0xFF000000, 0xFFFFFFFF);
    // Half the file still holds the whole header, so the size can be read and the failure comes
    // from the pixel data.
    std::string truncated = png.substr(0, png.size() / 2);
    int answers = 0;
    // Starts non-null, so that the null check at the end proves the callback ran and handed over
    // null.
    std::shared_ptr<PixelBuffer> broken = std::make_shared<PixelBuffer>();
    decoder.decode(truncated, *engine::readPictureHeader(truncated),
                   [&](std::shared_ptr<PixelBuffer> p) {
                       broken = std::move(p);
                       ++answers;
                   });
    // An SVG is drawn at the size judged, whatever its root says to the rasteriser.
    std::string svg = svgPicture(6000, 5000);
    engine::PictureHeader judged{engine::PictureFormat::Svg, 12, 10};
    std::shared_ptr<PixelBuffer> drawn;
    decoder.decode(svg, judged, [&](std::shared_ptr<PixelBuffer> p) {
        drawn = std::move(p);
        ++answers;
    });
    ASSERT_TRUE(deliverAll(queue, decoder));
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(broken, nullptr);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->width, 12);
    EXPECT_EQ(drawn->height, 10);
}

TEST(PictureDecoder, CancelledRequestsAndAGoneDecoderDeliverNothing) {
    engine::TaskQueue queue;
    std::string png = appserver::adPicture(8, 8, 0xFF000000, 0xFFFFFFFF);
    auto header = *engine::readPictureHeader(png);
    int delivered = 0;
    {
        engine::SdlPictureDecoder decoder(queue);
        auto first = decoder.decode(png, header, [&](auto) { ++delivered; });
        decoder.decode(png, header, [&](auto) { ++delivered; });
        decoder.cancel(first);
        // Two requests less the cancelled one. A finished decode still counts as pending until the
        // queue delivers it, so the thread's speed does not change this number.
        EXPECT_EQ(decoder.pending(), 1u);
        ASSERT_TRUE(deliverAll(queue, decoder));
        EXPECT_EQ(delivered, 1);

        decoder.decode(png, header, [&](auto) { ++delivered; });
        // Gone before its answer is delivered (maybe before it is decoded at all).
    }
    // The queue and the counter outlive the decoder. After the pause, running the queue would
    // expose an answer left behind; the count must stay at 1.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    queue.runPending();
    EXPECT_EQ(delivered, 1);
}
