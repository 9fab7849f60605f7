#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/desktop/Fonts.h"
#include "engine/display/PictureLibrary.h"

using namespace engine;

namespace {
const std::string kDir = std::string(VELMORA_FIXTURE_DIR) + "/render/pictures";
}

TEST(PictureLibrary, LoadsOnceAndKnowsTheIntrinsicSize) {
    PictureLibrary lib(kDir);
    PicturePtr a = lib.get("fx_block");
    EXPECT_EQ(a->name, "fx_block");
    EXPECT_DOUBLE_EQ(a->width, 40);
    EXPECT_DOUBLE_EQ(a->height, 20);
    EXPECT_EQ(lib.get("fx_block"), a);  // the same shared data every time
    EXPECT_TRUE(lib.has("fx_block"));
    EXPECT_NE(std::find(lib.names().begin(), lib.names().end(), "fx_block"), lib.names().end());
}

TEST(PictureLibrary, MissingOrBrokenPicturesAreReportedByName) {
    PictureLibrary lib(kDir);
    EXPECT_EQ(lib.find("no_such_picture"), nullptr);
    EXPECT_NE(lib.lastError().find("no_such_picture"), std::string::npos);
    try {
        lib.get("no_such_picture");
        FAIL() << "no error for a missing picture";
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("no_such_picture"), std::string::npos);
    }
    EXPECT_EQ(lib.find("fx_broken"), nullptr);
    EXPECT_NE(lib.lastError().find("fx_broken"), std::string::npos);
    EXPECT_THROW(lib.get("fx_broken"), PictureError);
    // Names never reach outside the folder.
    for (const char* n : {"../pictures/fx_block", "/etc/passwd", ".hidden", ""}) {
        EXPECT_EQ(lib.find(n), nullptr) << n;
        EXPECT_FALSE(lib.has(n)) << n;
    }
}

TEST(PictureLibrary, DemoPicturesOfTheAssetsLoad) {
    PictureLibrary lib;  // assets/pictures
    for (const std::string& n : lib.names()) {
        if (n.rfind("demo_", 0) != 0) continue;
        PicturePtr p = lib.find(n);
        ASSERT_NE(p, nullptr) << n << ": " << lib.lastError();
        EXPECT_GT(p->width, 0) << n;
    }
}

// The catalogue reads sizes from the files' headers; the rasteriser decodes the whole file.
// Every shipped picture must come out the same size both ways, or layouts would shift.
TEST(PictureLibrary, HeaderSizesMatchWhatSdlImageDecodes) {
    PictureLibrary lib;  // assets/pictures
    ASSERT_FALSE(lib.names().empty());
    for (const std::string& n : lib.names()) {
        PicturePtr p = lib.find(n);
        ASSERT_NE(p, nullptr) << n << ": " << lib.lastError();
        SDL_Surface* s = IMG_Load(p->path.c_str());
        ASSERT_NE(s, nullptr) << n << ": " << IMG_GetError();
        EXPECT_EQ(p->width, s->w) << n;
        EXPECT_EQ(p->height, s->h) << n;
        SDL_FreeSurface(s);
    }
}

TEST(Fonts, AMissingFontFileIsNamedInTheError) {
    try {
        FontLibrary lib("/nonexistent/velmora-font.ttc");
        FAIL() << "no error for a missing font";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/velmora-font.ttc"), std::string::npos);
    }
}

TEST(Fonts, TheGameFontIsFoundAndMeasures) {
    std::string err;
    std::string path = locateGameFont(&err);
    ASSERT_FALSE(path.empty()) << err;
    FontLibrary lib(path);
    FontTextMetrics m(lib);
    double one = m.advance("职", 24, false);
    EXPECT_NEAR(one, 24, 3);  // CJK glyphs are about one em wide
    EXPECT_GT(m.advance("职业", 24, false), one);
    EXPECT_GT(m.advance("职", 48, false), one * 1.8);
    EXPECT_GT(m.lineHeight(24), 24);
}

namespace {

// The text's pixels as the face draws it now.
std::vector<uint8_t> drawn(TTF_Font* face, const char* text) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(face, text, SDL_Color{255, 255, 255, 255});
    if (!s) return {};
    std::vector<uint8_t> out;
    out.push_back(static_cast<uint8_t>(s->w));
    out.push_back(static_cast<uint8_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return out;
}

}  // namespace

// A style's one face, resized and re-outlined from use to use, draws every size as a face
// opened at that size does, whatever it drew before; a session of sizes opens four at most.
TEST(Fonts, OneFacePerStyleDrawsEverySizeAsAFreshFace) {
    std::string err;
    std::string path = locateGameFont(&err);
    ASSERT_FALSE(path.empty()) << err;
    FontLibrary used(path);
    for (int px = 8; px <= 80; px += 3) {
        used.face(px, false);
        used.face(px, true);
        used.face(px, false, px / 10 + 1);
        used.face(px, true, px / 10 + 1);
    }
    EXPECT_EQ(used.openFaces(), 4);
    struct Case {
        int px;
        bool bold;
        int outline;
    };
    const Case cases[] = {{24, false, 0}, {30, false, 0}, {30, true, 0}, {68, true, 4},
                          {12, false, 1}, {24, true, 0},  {26, false, 3}};
    for (const Case& c : cases) {
        // Opened at the size, as a face per size was; plain 24 px keeps the normal hinting.
        TTF_Font* fresh = TTF_OpenFontIndex(path.c_str(), c.px, 0);
        ASSERT_NE(fresh, nullptr);
        TTF_SetFontStyle(fresh, c.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontOutline(fresh, c.outline);
        if (c.px != 24 || c.bold || c.outline) TTF_SetFontHinting(fresh, TTF_HINTING_LIGHT);
        std::vector<uint8_t> want = drawn(fresh, "职业介绍所 Ag");
        TTF_CloseFont(fresh);
        std::vector<uint8_t> got = drawn(used.face(c.px, c.bold, c.outline), "职业介绍所 Ag");
        ASSERT_FALSE(want.empty());
        EXPECT_TRUE(want == got) << c.px << " px, bold " << c.bold << ", outline " << c.outline;
    }
}

// Opened ahead on a thread while something else goes on, the shared library is the one every
// later call gets, and it measures as the game's font does.
TEST(Fonts, TheSharedLibraryOpenedAheadIsTheOneSharedAfterwards) {
    FontLibrary::openAhead();
    FontLibrary::openAhead();  // a second ask starts nothing more
    FontLibrary& fonts = FontLibrary::shared();
    EXPECT_EQ(&FontLibrary::shared(), &fonts);
    FontTextMetrics m(fonts);
    EXPECT_NEAR(m.advance("职", 24, false), 24, 3);
    EXPECT_EQ(fonts.openFaces(), 4) << "each style looked at once";
}
