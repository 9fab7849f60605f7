#include "engine/desktop/Fonts.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/desktop/FontFile.h"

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

// Light hinting everywhere but plain 24 px text, which has always been drawn with FreeType's
// normal hinting (the face the library opens the file with kept it): the screens' texts keep
// their pixels and their measured widths.
int hintingFor(int pixelSize, bool bold, int outline) {
    return pixelSize == 24 && !bold && outline == 0 ? TTF_HINTING_NORMAL : TTF_HINTING_LIGHT;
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
    static std::once_flag once;
    static std::string failure;
    // The fonts may be opened on a thread of their own while the window opens.
    std::call_once(once, [] {
        if (TTF_Init() != 0) failure = std::string("SDL_ttf: ") + TTF_GetError();
        int want = IMG_INIT_PNG;
        if ((IMG_Init(want) & want) != want) failure = std::string("SDL_image: ") + IMG_GetError();
    });
    if (!failure.empty() && error) *error = failure;
    return failure.empty();
}

FontLibrary::FontLibrary(std::string path) : path_(std::move(path)) {
    std::string err;
    if (!initRenderLibraries(&err)) throw FontError(err);
    face(24, false);  // the file is opened here, so that a bad one is told at once
}

FontLibrary::~FontLibrary() {
    for (Face& f : faces_)
        if (f.font) TTF_CloseFont(f.font);
}

TTF_Font* FontLibrary::open(int pixelSize) {
    SDL_RWops* file = openFontFile(path_);
    TTF_Font* f = file ? TTF_OpenFontIndexRW(file, 1, pixelSize, 0) : nullptr;
    if (!f) throw FontError("cannot open font " + path_ + ": " + TTF_GetError());
    return f;
}

namespace {

// The process-wide library, made once (by openAhead's thread or the first caller), each of
// its faces given a first look at its glyphs: FreeType's hinter studies the whole font then,
// which would otherwise be the first frame's.
struct SharedFonts {
    std::once_flag once;
    std::unique_ptr<FontLibrary> lib;
    std::string error;
    std::thread ahead;
    ~SharedFonts() {
        if (ahead.joinable()) ahead.join();
    }

    void make() {
        std::call_once(once, [this] {
            std::string path = locateGameFont(&error);
            if (path.empty()) return;
            try {
                lib = std::make_unique<FontLibrary>(path);
                for (bool bold : {false, true})
                    for (int outline : {0, 1}) {
                        int w = 0, h = 0;
                        TTF_SizeUTF8(lib->face(24, bold, outline), "职", &w, &h);
                    }
            } catch (const FontError& e) {
                lib.reset();
                error = e.what();
            }
        });
    }
};

SharedFonts& sharedFonts() {
    static SharedFonts s;
    return s;
}

}  // namespace

FontLibrary& FontLibrary::shared() {
    SharedFonts& s = sharedFonts();
    if (s.ahead.joinable() && s.ahead.get_id() != std::this_thread::get_id()) s.ahead.join();
    s.make();
    if (!s.lib) throw FontError(s.error);
    return *s.lib;
}

void FontLibrary::openAhead() {
    SharedFonts& s = sharedFonts();
    if (!s.ahead.joinable()) s.ahead = std::thread([&s] { s.make(); });
}

TTF_Font* FontLibrary::face(int pixelSize, bool bold, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    outline = std::max(0, outline);
    Face& f = faces_[(bold ? 1 : 0) + (outline > 0 ? 2 : 0)];
    if (!f.font) {
        f.font = open(pixelSize);
        f.size = pixelSize;
        TTF_SetFontStyle(f.font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    }
    // Each change drops the glyphs the face keeps, so only a change is made.
    if (f.size != pixelSize) {
        if (TTF_SetFontSize(f.font, pixelSize) != 0)
            throw FontError("cannot size font " + path_ + ": " + TTF_GetError());
        f.size = pixelSize;
    }
    if (f.outline != outline) {
        TTF_SetFontOutline(f.font, outline);
        f.outline = outline;
    }
    int hinting = hintingFor(pixelSize, bold, outline);
    if (TTF_GetFontHinting(f.font) != hinting) TTF_SetFontHinting(f.font, hinting);
    return f.font;
}

int FontLibrary::openFaces() const {
    return static_cast<int>(std::count_if(std::begin(faces_), std::end(faces_),
                                          [](const Face& f) { return f.font != nullptr; }));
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
