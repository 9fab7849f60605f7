/*
 * Binds a loopback HTTP server on the caller's thread, then serves from a second thread until the
 * destructor stops and joins it.
 */
#include "tools/appserver/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace appserver {

LoopbackServer::LoopbackServer(Routes routes, int port) {
    if (routes) routes(server_);
    if (port == 0) {
        port_ = server_.bind_to_any_port("127.0.0.1");
    } else if (server_.bind_to_port("127.0.0.1", port)) {
        port_ = port;
    } else {
        port_ = -1;
    }
    if (port_ <= 0)
        throw std::runtime_error("cannot listen on 127.0.0.1" +
                                 (port ? ":" + std::to_string(port) : std::string()));
    // The port is bound before the thread starts, so a failure throws from the constructor with no
    // thread to join.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    // listen_after_bind returns only after a stop, so joining first would hang.
    server_.stop();
    thread_.join();
}

int closedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick; getsockname then reads the number it chose.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace appserver
