/*
 * Builds a harness with the game not yet started, swaps in the real HTTP client and a picture
 * decoder, and only then starts the game if the caller's setup asked for it.
 */
#include "support/desktop/NetworkHarness.h"

#include <stdexcept>

#include "engine/desktop/CurlHttpClient.h"
#include "engine/desktop/SdlPictureDecoder.h"

std::unique_ptr<GameHarness> networkHarness(const std::string& hostPort, GameHarness::Setup setup,
                                            long timeoutMs,
                                            engine::PictureDecoder::DecodeFunction decode) {
    setup.domain = hostPort;
    const bool start = setup.start;
    // Held back so that the game makes no request before the client and decoder are replaced.
    setup.start = false;
    auto h = std::make_unique<GameHarness>(setup);
    engine::CurlHttpClient::Options o;
    o.connectTimeoutMs = timeoutMs;
    o.totalTimeoutMs = timeoutMs;
    h->platform.http = std::make_unique<engine::CurlHttpClient>(h->platform.mainThread, o);
    h->http = nullptr;
    if (decode)
        h->platform.pictureDecoder =
            std::make_unique<engine::PictureDecoder>(h->platform.mainThread, std::move(decode));
    else
        h->platform.pictureDecoder =
            std::make_unique<engine::SdlPictureDecoder>(h->platform.mainThread);
    // A failed start throws, so a returned harness whose setup asked for a start is running.
    if (start && !h->app->start()) throw std::runtime_error("the game did not start");
    return h;
}
