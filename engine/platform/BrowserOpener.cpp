/*
 * Checks that an address is http or https and hands it to a browser program in a separate process.
 * open() starts the program without a shell, and a detached thread waits for it to end.
 */
#include "engine/platform/BrowserOpener.h"
#include "engine/platform/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {

namespace {

// Only s is folded to lower case, so prefix must already be lower case.
bool startsWithNoCase(const std::string& s, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool BrowserOpener::openableUrl(const std::string& url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    size_t skip = startsWithNoCase(url, "http://") ? 7 : startsWithNoCase(url, "https://") ? 8 : 0;
    return skip && url.size() > skip && url[skip] != '/';
}

DesktopBrowserOpener::DesktopBrowserOpener(std::string program) : program_(std::move(program)) {}

void DesktopBrowserOpener::open(const std::string& url) {
    if (!openableUrl(url)) {
        if (!url.empty())
            engine::log::warning() << "refusing to open \"" << engine::log::printable(url) << "\"";
        return;
    }
    // argv needs writable strings, hence the copies.
    std::string prog = program_, arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // The error comes back as the result, not in errno.
    int err = ::posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        engine::log::error() << "could not start " << prog << ": " << std::strerror(err);
        return;
    }
    // Reap it in the background so no zombie is left; the opener returns at once.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace engine
