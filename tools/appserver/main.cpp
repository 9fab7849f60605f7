// velmora-appserver: the local stand-in for the application server, for playing the game's
// ads on this machine. Listens on 127.0.0.1 only.
//
//   velmora-appserver --port 8089
//   velmora --appserver 127.0.0.1:8089
// With --hostile NAME every ad page shows one of the hostile pictures (Pictures.h).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <thread>

#include "tools/appserver/LocalAppServer.h"
#include "tools/appserver/Pictures.h"

namespace {
// The handler does nothing but set this flag, of a type a signal handler may write; the loop in
// main polls it and does the real shutdown.
volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) {
    stopRequested = 1;
}

// Takes the names from the list main searches, so the help and the accepted values stay in step.
// Returns the exit status 2 for main to pass on.
int usage() {
    std::string names;
    for (const auto& p : appserver::hostilePictures()) names += " " + p.name;
    std::fprintf(stderr,
                 "usage: velmora-appserver [--port N] [--hostile PICTURE]\n"
                 "  PICTURE, shown by every ad page:%s\n",
                 names.c_str());
    return 2;
}

}  // namespace

// Exit status: 0 after SIGINT or SIGTERM, 1 when the server throws, 2 for bad arguments.
int main(int argc, char** argv) {
    int port = 0;
    const appserver::HostilePicture* hostile = nullptr;
    // hostile points into this vector, so it has to live as long as the pointer is used.
    const auto pictures = appserver::hostilePictures();
    for (int i = 1; i < argc; ++i) {
        // An option given last, without its value, fails this test and ends in usage().
        if (std::strcmp(argv[i], "--hostile") == 0 && i + 1 < argc) {
            const std::string name = argv[++i];
            // With several --hostile options the last one counts.
            hostile = nullptr;
            for (const auto& p : pictures)
                if (p.name == name) hostile = &p;
            if (!hostile) return usage();
            continue;
        }
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            char* end = nullptr;
            long p = std::strtol(argv[++i], &end, 10);
            // *end refuses trailing text such as 80x; an empty value parses as 0 and fails the
            // range.
            if (!end || *end || p < 1 || p > 65535) {
                std::fprintf(stderr, "velmora-appserver: --port takes 1 to 65535\n");
                return 2;
            }
            port = static_cast<int>(p);
        } else {
            return usage();
        }
    }
    try {
        appserver::LocalAppServer server(port);
        if (hostile) server.setEveryPicture(hostile->bytes, hostile->contentType);
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        std::printf("velmora-appserver on %s; play with: velmora --appserver %s\n",
                    server.hostPort().c_str(), server.hostPort().c_str());
        // Output to a pipe is buffered, so without the flush a waiting reader would not see the
        // line while the server runs.
        std::fflush(stdout);
        while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-appserver: %s\n", e.what());
        return 1;
    }
    return 0;
}
