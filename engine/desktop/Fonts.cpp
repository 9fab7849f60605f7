#include "engine/desktop/Fonts.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

extern char** environ;

namespace engine {

namespace {

constexpr const char* kFamily = "WenQuanYi Micro Hei";
constexpr const char* kKnownPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Runs fc-match directly (no shell) and reads what it prints.
std::string askFontconfig() {
    int pipefd[2];
    if (pipe(pipefd) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    char arg0[] = "fc-match", arg1[] = "-f", arg2[] = "%{family}\n%{file}";
    std::string family = kFamily;
    char* argv[] = {arg0, arg1, arg2, family.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "fc-match", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipefd[1]);
    std::string out;
    if (rc == 0) {
        char buf[512];
        ssize_t n;
        while ((n = read(pipefd[0], buf, sizeof buf)) > 0) out.append(buf, n);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
    }
    close(pipefd[0]);
    // fc-match always answers with some font; only a face of our family will do.
    size_t nl = out.find('\n');
    if (nl == std::string::npos || out.substr(0, nl).find(kFamily) == std::string::npos) return {};
    return out.substr(nl + 1);
}

}  // namespace

std::string locateGameFont(std::string* error) {
    std::string path = askFontconfig();
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return path;
    if (std::filesystem::is_regular_file(kKnownPath, ec)) return kKnownPath;
    if (error)
        *error = std::string("font \"") + kFamily + "\" not found (fontconfig has no match and " +
                 kKnownPath + " is missing; install fonts-wqy-microhei)";
    return {};
}

bool initRenderLibraries(std::string* error) {
    static bool done = false;
    static std::string failure;
    if (!done) {
        done = true;
        if (TTF_Init() != 0) failure = std::string("SDL_ttf: ") + TTF_GetError();
        int want = IMG_INIT_PNG;
        if ((IMG_Init(want) & want) != want) failure = std::string("SDL_image: ") + IMG_GetError();
    }
    if (!failure.empty() && error) *error = failure;
    return failure.empty();
}

FontLibrary::FontLibrary(std::string path) : path_(std::move(path)) {
    std::string err;
    if (!initRenderLibraries(&err)) throw FontError(err);
    TTF_Font* probe = TTF_OpenFontIndex(path_.c_str(), 24, 0);
    if (!probe) throw FontError("cannot open font " + path_ + ": " + TTF_GetError());
    faces_[{24, false, 0}] = probe;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, f] : faces_) TTF_CloseFont(f);
}

FontLibrary& FontLibrary::shared() {
    static std::unique_ptr<FontLibrary> lib;
    if (!lib) {
        std::string err;
        std::string path = locateGameFont(&err);
        if (path.empty()) throw FontError(err);
        lib = std::make_unique<FontLibrary>(path);
    }
    return *lib;
}

TTF_Font* FontLibrary::face(int pixelSize, bool bold, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_tuple(pixelSize, bold, outline);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
    if (!f) throw FontError("cannot open font " + path_ + ": " + TTF_GetError());
    TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    faces_[key] = f;
    return f;
}

double FontTextMetrics::advance(std::string_view utf8, double size, bool bold) const {
    if (utf8.empty()) return 0;
    int px = std::max(1, static_cast<int>(std::lround(size)));
    auto key = std::make_tuple(std::string(utf8), px, bold);
    auto it = widths_.find(key);
    if (it != widths_.end()) return it->second * size / px;
    int w = 0, h = 0;
    TTF_SizeUTF8(fonts_.face(px, bold), std::get<0>(key).c_str(), &w, &h);
    if (widths_.size() > 50000) widths_.clear();
    widths_[key] = w;
    return w * size / px;
}

double FontTextMetrics::lineHeight(double size) const {
    int px = std::max(1, static_cast<int>(std::lround(size)));
    return TTF_FontLineSkip(fonts_.face(px, false)) * size / px;
}

bool installFontTextMetrics(std::string* error) {
    try {
        installTextMetrics(std::make_shared<FontTextMetrics>(FontLibrary::shared()));
        return true;
    } catch (const FontError& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace engine
