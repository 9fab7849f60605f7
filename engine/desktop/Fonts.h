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

// One open face of a font file per style (regular, bold, and each of them outlined), set to
// the pixel size and outline width asked for at each use. A face per size would hold half a
// megabyte each and pay the hinter's first look at the font again for every size.
class FontLibrary {
  public:
    // Throws FontError naming the file when it cannot be opened.
    explicit FontLibrary(std::string path);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The process-wide library of the game's font; throws FontError when it is missing.
    // Made once, its faces' hinting studied then (else the first texts' cost).
    static FontLibrary& shared();
    // Starts making the shared library on a thread of its own, for a start-up to go on
    // meanwhile (the window opening); shared() waits for it. Nothing else may use SDL_ttf
    // until then.
    static void openAhead();

    // The style's face at that size (outline: its width in pixels, 0 for none). It stays at
    // that size until the next call for the same style; other styles are other faces.
    TTF_Font* face(int pixelSize, bool bold, int outline = 0);
    const std::string& path() const { return path_; }
    // Faces opened so far: one per style used.
    int openFaces() const;

  private:
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0, outline = 0;
    };
    TTF_Font* open(int pixelSize);
    std::string path_;
    Face faces_[4];  // regular, bold, outlined regular, outlined bold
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
