#pragma once

#include <memory>
#include <string>

#include "engine/platform/PictureDecoder.h"
#include "support/GameHarness.h"

// The play-test harness with the real HTTP client and picture decoder, talking to a server on
// 127.0.0.1 (the local AppServer of tools/appserver) as its AppServer host. A request the
// server never answers fails after timeoutMs, as the HTTP client's time-out would. decode
// replaces SDL_image's decoding on the decoder's thread (to watch what it is given).
std::unique_ptr<GameHarness> networkHarness(const std::string& hostPort,
                                            GameHarness::Setup setup = {}, long timeoutMs = 4000,
                                            engine::PictureDecoder::DecodeFunction decode = {});
