#pragma once

#include <string>

#include "engine/platform/HttpClient.h"
#include "src/ads/AppServer.h"

// The share movie's address, asked of the application server and attached to share posts.
class MyMovie {
  public:
    explicit MyMovie(engine::HttpClient* http) : http_(http) {}
    ~MyMovie();
    MyMovie(const MyMovie&) = delete;
    MyMovie& operator=(const MyMovie&) = delete;

    // Asks for the address; one request at a time (a new one replaces the one under way).
    // Only one http or https line of at most 2048 bytes, trimmed of white space at both ends,
    // is kept; any other reply, like a failure, leaves movie_url as it was.
    void _get_movie_url(const AppServer& server);
    // Whether a reply, trimmed, is an address worth keeping.
    static bool acceptable(const std::string& trimmed);

    std::string movie_url;

  private:
    engine::HttpClient* http_;
    engine::HttpClient::RequestId myLoader_ = 0;
};
