/*
 * Checks the picture files on disk in three ways: as text, as rendered pixels, and through the
 * real library and cache. One list of names feeds the text and rendering tests, which open the
 * files directly, while the cache test makes the game's own calls to see that the names it builds
 * lead to files. The remaining tests hold properties that screen layout depends on: sizes, where a
 * figure's feet stand, and how gradients are written. Rendered pictures are first converted to one
 * pixel format, so that bytes can be read at fixed offsets.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display/PictureLibrary.h"
#include "src/services/BitMapMasta.h"
#include "support/LogCapture.h"

// The shipped pictures: every name the game asks for exists, loads and keeps to the rules the
// loader (nanosvg inside SDL_image) can draw.

namespace {

// The macro has to be a string literal supplied by the build, since it is joined to the next
// literal. The closing slash matters, because file names are appended directly.
const std::string kDir = VELMORA_ASSET_DIR "/pictures/";

// Every linkage name the bitmap cache can build for the game's skins, rooms and pages, plus
// the pictures that others load by name (cards, own-app list).
std::vector<std::string> gameNames() {
    std::vector<std::string> n;
    auto s = [](int i) { return std::to_string(i); };
    // Each of the 21 skins brings 10 names: three single pictures, three faces and two walking
    // frames in each direction, 210 in total. The groups below bring the list to 300.
    for (int k = 0; k <= 20; ++k) {
        for (const char* p : {"Th_", "Fl_", "St_"}) n.push_back(p + s(k));
        for (int i = 1; i <= 3; ++i) n.push_back("R_" + s(k) + "_" + s(i));
        for (int i = 1; i <= 2; ++i) {
            n.push_back("Fw_" + s(k) + "_" + s(i));
            n.push_back("Bk_" + s(k) + "_" + s(i));
        }
    }
    for (int r = 1; r <= 6; ++r) {
        for (const char* p : {"Haikei_", "Front_", "Chair_", "RoomImg_"}) n.push_back(p + s(r));
        for (int i = 0; i <= 3; ++i) n.push_back("hole_" + s(r) + "_" + s(i));
    }
    for (int g = 0; g <= 3; ++g) n.push_back("Gyoshu_" + s(g));
    for (int g = 1; g <= 3; ++g)
        for (int i = 1; i <= 3; ++i) n.push_back("PHONE_" + s(g) + "_" + s(i));
    for (int p : {0, 1, 98, 99}) n.push_back("CL_" + s(p));
    for (int p : {0, 1, 2, 98, 99}) n.push_back("B_" + s(p));
    for (int v = 0; v <= 13; ++v) n.push_back("Card_" + s(v));
    for (const char* p :
         {"Reverse", "highlow_felt", "highlow_strip", "wallHaikei", "wallClose", "wallHeaderJisha"})
        n.push_back(p);
    return n;
}

// A file that cannot be opened gives an empty string, which the caller reports as missing.
std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// A small well-formedness check: tags nest and close, and only the elements the loader knows.
std::string xmlProblem(const std::string& text) {
    static const std::set<std::string> allowed = {
        "svg",  "g",       "defs",     "path",           "rect",           "circle", "ellipse",
        "line", "polygon", "polyline", "linearGradient", "radialGradient", "stop"};
    std::vector<std::string> open;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos) {
        const size_t end = text.find('>', i);
        if (end == std::string::npos) return "unclosed tag";
        std::string tag = text.substr(i + 1, end - i - 1);
        // Moved on before the skips below, so that a declaration or comment cannot be found again
        // and loop for ever.
        i = end + 1;
        if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
        const bool closing = tag[0] == '/';
        const bool selfClosing = tag.back() == '/';
        const size_t from = closing ? 1 : 0;
        // The search starts after a closing slash, so /g gives g and rect/ gives rect. With no
        // separator the count is huge and substr simply takes the rest.
        const std::string name = tag.substr(from, tag.find_first_of(" /\t\n", from) - from);
        if (!allowed.count(name)) return "element <" + name + "> is not drawn by the loader";
        if (!closing && tag.find("style=") != std::string::npos) return "style attribute";
        if (closing) {
            // The empty test must come first, as back() on an empty vector is undefined.
            if (open.empty() || open.back() != name) return "</" + name + "> closes nothing";
            open.pop_back();
        } else if (!selfClosing) {
            open.push_back(name);
        }
    }
    return open.empty() ? "" : "<" + open.back() + "> never closed";
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Returns null if either loading or conversion fails. The converted surface is a separate object,
// so the raw one can be freed on return.
Surface loadRgba(const std::string& path) {
    Surface raw(IMG_Load(path.c_str()));
    if (!raw) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Needs a surface from loadRgba and a point inside it. Rows are found by pitch, in bytes, because
// a row may be padded beyond its four bytes per pixel; alpha is the fourth byte.
uint8_t alphaAt(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    return row[x * 4 + 3];
}

}  // namespace

TEST(PictureAssets, EveryGameNameIsAWellFormedSvg) {
    for (const std::string& name : gameNames()) {
        const std::string text = readFile(kDir + name + ".svg");
        ASSERT_FALSE(text.empty()) << name << ".svg is missing";
        // The root element has to be the very first text, so not even an XML declaration may stand
        // before it.
        EXPECT_EQ(text.rfind("<svg", 0), 0u) << name;
        EXPECT_EQ(xmlProblem(text), "") << name;
    }
}

TEST(PictureAssets, EveryGameNameRendersThroughSdlImage) {
    for (const std::string& name : gameNames()) {
        Surface s = loadRgba(kDir + name + ".svg");
        ASSERT_TRUE(s) << name << ": " << IMG_GetError();
        EXPECT_GT(s->w, 0) << name;
        int opaque = 0;
        // Looks at every second pixel of every second row, about a quarter of the picture, so the
        // limit of 20 counts samples and not pixels.
        for (int y = 0; y < s->h; y += 2)
            for (int x = 0; x < s->w; x += 2) opaque += alphaAt(s.get(), x, y) > 0;
        EXPECT_GT(opaque, 20) << name << " draws (almost) nothing";
    }
}

TEST(PictureAssets, TheCacheFindsEveryPictureItBuilds) {
    engine::PictureLibrary library(kDir);
    BitMapMasta bm(library.lookup());
    LogCapture logged;
    std::vector<engine::PicturePtr> all;
    for (int k = 0; k <= 20; ++k) {
        all.push_back(bm.getPhotoImg(k));
        all.push_back(bm.getFallImg(k));
        all.push_back(bm.getSitImg(k));
        for (int i = 1; i <= 3; ++i) all.push_back(bm.getFaces(k)->at(i));
        for (int i = 1; i <= 2; ++i) {
            all.push_back(bm.getBmp_FOWARD(k)->at(i));
            all.push_back(bm.getBmp_BACK(k)->at(i));
        }
    }
    for (int r = 1; r <= 6; ++r) {
        all.push_back(bm.getHaikeiImg(r));
        all.push_back(bm.getFrontImg(r));
        all.push_back(bm.getChairImg(r));
        all.push_back(bm.getRoomImg(r));
        for (int i = 0; i <= 3; ++i) all.push_back(bm.getHoleSkin(r)->at(i));
    }
    for (int g = 0; g <= 3; ++g) all.push_back(bm.getGyoshuImg(g));
    // Genre 0 is included because the cache answers it from the third set; the eight ranks reach
    // the different phone pictures.
    for (int g = 0; g <= 3; ++g)
        for (const char* rank : {"F", "E", "D", "C", "B", "A", "S", "SS"})
            all.push_back(bm.getTelephoneImg(g, rank));
    for (int p : {0, 1, 98, 99}) all.push_back(bm.getListImg(p));
    for (int p : {0, 1, 2, 98, 99}) all.push_back(bm.getBookImg(p));
    // A required picture that is missing is replaced by an empty one and logged, so silence here
    // matters as much as the sizes below.
    EXPECT_EQ(logged.take(), "");
    for (const auto& p : all) {
        // Missing faces and walking frames come back as null without an empty picture in their
        // place, so this has to be tested before the size.
        ASSERT_NE(p, nullptr);
        EXPECT_GT(p->width, 0) << p->name;
        EXPECT_GT(p->height, 0) << p->name;
    }
}

TEST(PictureAssets, SizesTheScreensRelyOn) {
    engine::PictureLibrary lib(kDir);
    // A missing picture gives 0 by 0, which fails the fixed sizes below instead of dereferencing
    // null.
    auto size = [&](const std::string& n) {
        engine::PicturePtr p = lib.find(n);
        return p ? std::pair<double, double>{p->width, p->height} : std::pair<double, double>{};
    };
    // The front-desk background fills the stage and 100 more above and below it (the bands of
    // a taller screen); the register's page is 320 wide, which centres the data page.
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(size("Haikei_" + std::to_string(r)), (std::pair<double, double>{640, 1160}));
    // The same height again: 960 for the stage plus 100 above and 100 below is 1160.
    for (const char* full : {"title_bg", "mv_street", "office_bg", "highlow_felt"})
        EXPECT_EQ(size(full), (std::pair<double, double>{640, 1160})) << full;
    EXPECT_EQ(size("CL_0").first, 320);
    // The duel's cards share one size, the back included.
    const auto card = size("Card_0");
    for (int v = 1; v <= 13; ++v) EXPECT_EQ(size("Card_" + std::to_string(v)), card) << v;
    EXPECT_EQ(size("Reverse"), card);
    // A walker's two frames are the same size, so swapping them does not jump.
    for (int k = 0; k <= 20; ++k) {
        const std::string s = std::to_string(k);
        EXPECT_EQ(size("Fw_" + s + "_1"), size("Fw_" + s + "_2")) << k;
        EXPECT_EQ(size("Bk_" + s + "_1"), size("Fw_" + s + "_1")) << k;
    }
}

TEST(PictureAssets, FiguresStandOnTheirBottomCentre) {
    // Figures are placed by their bottom centre: the feet touch the bottom edge, under the
    // middle of the picture.
    for (int k = 0; k <= 20; ++k) {
        // The names are copied, not referenced, because the percent sign is replaced in place: for
        // skin 20, Fw_%_1 becomes Fw_20_1.
        for (std::string name : {"Fw_%_1", "Fw_%_2", "Bk_%_1", "Bk_%_2", "St_%"}) {
            name.replace(name.find('%'), 1, std::to_string(k));
            Surface s = loadRgba(kDir + name + ".svg");
            ASSERT_TRUE(s) << name;
            // Starting values outside the picture let the first solid pixel set both minX and
            // maxX, and leave lowest at -1 if nothing is solid.
            int lowest = -1, minX = s->w, maxX = -1;
            // Rows are scanned downwards, so the last assignment is the lowest solid row. The
            // threshold of 128 passes over the faint pixels of smoothed edges.
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x)
                    if (alphaAt(s.get(), x, y) > 128) lowest = y;
            ASSERT_GE(lowest, 0) << name;
            // Takes the seven lowest solid rows as the feet, so arms or hair further up do not
            // shift the measured centre.
            for (int y = lowest - 6; y <= lowest; ++y)
                for (int x = 0; x < s->w; ++x)
                    if (alphaAt(s.get(), x, y) > 128) {
                        minX = std::min(minX, x);
                        maxX = std::max(maxX, x);
                    }
            // The last row is h - 1, so up to three rows may be empty: at a height of 100 the feet
            // must reach row 96.
            EXPECT_GE(lowest, s->h - 4) << name << ": feet above the bottom edge";
            EXPECT_NEAR((minX + maxX) / 2.0, s->w / 2.0, 8) << name << ": feet off centre";
        }
    }
}

// The loader reads bare gradient coordinates as stage units, not as shares of the shape's box:
// x2="1" ends the gradient one unit in and the whole shape shows the last colour. Shares are
// written in percent, which it lays across the box.
TEST(PictureAssets, GradientsRunAcrossTheirShape) {
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"10\">"
        "<defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">"
        "<stop offset=\"0\" stop-color=\"#ff0000\"/><stop offset=\"1\" stop-color=\"#0000ff\"/>"
        "</linearGradient></defs><rect x=\"0\" y=\"0\" width=\"100\" height=\"10\" "
        "fill=\"url(#g)\"/></svg>";
    // The stream reads the string's own memory without copying it, so svg must stay alive until
    // the picture is loaded. The SVG loader leaves the stream open, hence the separate close.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Surface raw(IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    ASSERT_TRUE(raw) << IMG_GetError();
    Surface s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Row 5 is the middle of the ten. The samples at x 5 and 95 keep clear of the edges; offset 0
    // is red and offset 2 is blue.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + 5 * s->pitch;
    EXPECT_GT(row[5 * 4], 200) << "left end red";
    EXPECT_GT(row[95 * 4 + 2], 200) << "right end blue";

    // Goes through the folder instead of the name list, so pictures outside that list are held to
    // the rule too.
    for (const auto& entry : std::filesystem::directory_iterator(kDir)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string text = readFile(entry.path().string());
        for (size_t i = 0; (i = text.find("<linearGradient", i)) != std::string::npos; ++i) {
            const std::string tag = text.substr(i, text.find('>', i) - i);
            // Such a gradient states that its coordinates are plain units, so percentages are not
            // required.
            if (tag.find("userSpaceOnUse") != std::string::npos) continue;
            for (const char* k : {" x1=\"", " y1=\"", " x2=\"", " y2=\""}) {
                const size_t at = tag.find(k);
                // An absent coordinate is fine, because SVG's defaults are themselves percentages.
                if (at == std::string::npos) continue;
                // Each key is five characters long, from the leading space to the opening quote,
                // so at + 5 is the first character of the value; the one before the closing quote
                // must be the percent sign.
                const size_t from = at + 5, to = tag.find('"', from);
                EXPECT_EQ(tag[to - 1], '%')
                    << entry.path().filename().string() << ": " << tag << " (write 0%..100%)";
            }
        }
    }
}
