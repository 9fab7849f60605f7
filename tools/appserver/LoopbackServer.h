#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace appserver {

// An HTTP server on 127.0.0.1, answering from its own thread: on a free port chosen by the
// system (tests), or on a given one (the demo program). Only the loopback address is bound, so
// nothing outside the machine can reach it.
class LoopbackServer {
  public:
    using Routes = std::function<void(httplib::Server&)>;

    // port 0: a free port. Throws std::runtime_error when the port cannot be bound.
    explicit LoopbackServer(Routes routes, int port = 0);
    // Stops listening and waits for the answers under way. Handlers that wait for something
    // must be woken first (see LocalAppServer).
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "127.0.0.1:PORT", as the game's --appserver setting takes it.
    std::string hostPort() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return "http://" + hostPort() + path; }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A loopback port nothing listens on (bound for a moment and let go).
int closedLoopbackPort();

}  // namespace appserver
