#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/display/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file of the game's font, WenQuanYi Micro Hei: asked of fontconfig (fc-match, run
// without a shell), else the path Debian's fonts-wqy-microhei installs. Empty, with the
// reason in *error, when neither has it.
std::string locateGameFont(std::string* error = nullptr);

// Opened faces of one font file, by pixel size, boldness and outline width.
class FontLibrary {
  public:
    // Throws FontError naming the file when it cannot be opened.
    explicit FontLibrary(std::string path);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The process-wide library of the game's font; throws FontError when it is missing.
    static FontLibrary& shared();

    TTF_Font* face(int pixelSize, bool bold, int outline = 0);
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> faces_;
};

// Text metrics from the real font.
class FontTextMetrics : public TextMetrics {
  public:
    explicit FontTextMetrics(FontLibrary& fonts) : fonts_(fonts) {}
    double advance(std::string_view utf8, double size, bool bold) const override;
    double lineHeight(double size) const override;

  private:
    FontLibrary& fonts_;
    mutable std::map<std::tuple<std::string, int, bool>, double> widths_;
};

// Installs FontTextMetrics of the shared library for every text layout. False, with the
// reason in *error, when the font is missing (layouts keep the estimate).
bool installFontTextMetrics(std::string* error = nullptr);

// Starts SDL_ttf and SDL_image once per process (no window needed).
bool initRenderLibraries(std::string* error = nullptr);

}  // namespace engine
