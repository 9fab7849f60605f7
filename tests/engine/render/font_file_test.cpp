#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/desktop/FontFile.h"
#include "support/ScratchDir.h"

namespace {

struct Closer {
    void operator()(SDL_RWops* rw) const {
        if (rw) SDL_RWclose(rw);
    }
};
using Stream = std::unique_ptr<SDL_RWops, Closer>;

// What FreeType does to a font file: seeks anywhere (from the start, from here, from the
// end) and reads runs of any length, across the cached blocks and past the end. Every read
// must give what SDL's own file stream gives.
TEST(FontFile, ReadsWhatTheFileHoldsWhereverItSeeks) {
    ScratchDir dir;
    std::string bytes(100000 + 123, '\0');
    std::mt19937 rng(7);
    for (char& c : bytes) c = static_cast<char>(rng());
    ScratchDir::write(dir.file("font.ttc"), bytes);

    Stream ours(engine::openFontFile(dir.file("font.ttc")));
    Stream sdl(SDL_RWFromFile(dir.file("font.ttc").c_str(), "rb"));
    ASSERT_TRUE(ours && sdl);
    EXPECT_EQ(SDL_RWsize(ours.get()), Sint64(bytes.size()));

    std::uniform_int_distribution<int> whence(0, 2), length(0, 20000);
    std::uniform_int_distribution<Sint64> offset(0, Sint64(bytes.size()) + 50);
    for (int i = 0; i < 2000; ++i) {
        int w = whence(rng);
        Sint64 off = offset(rng);
        int rwWhence = w == 0 ? RW_SEEK_SET : w == 1 ? RW_SEEK_CUR : RW_SEEK_END;
        if (rwWhence == RW_SEEK_END) off = -std::min<Sint64>(off, Sint64(bytes.size()));
        if (rwWhence == RW_SEEK_CUR)
            off = std::min<Sint64>(off, Sint64(bytes.size())) - SDL_RWtell(sdl.get());
        ASSERT_EQ(SDL_RWseek(ours.get(), off, rwWhence), SDL_RWseek(sdl.get(), off, rwWhence))
            << "seek " << i;
        // Reads in pieces of 1, 2 and 4 bytes as well: the count is of whole pieces.
        size_t piece = size_t(1) << (i % 3);
        size_t count = size_t(length(rng)) / piece;
        std::vector<char> a(piece * count + 1), b(piece * count + 1);
        size_t gotOurs = SDL_RWread(ours.get(), a.data(), piece, count);
        size_t gotSdl = SDL_RWread(sdl.get(), b.data(), piece, count);
        ASSERT_EQ(gotOurs, gotSdl) << "read " << i;
        ASSERT_EQ(std::string(a.data(), gotOurs * piece), std::string(b.data(), gotSdl * piece))
            << "read " << i;
        ASSERT_EQ(SDL_RWtell(ours.get()), SDL_RWtell(sdl.get())) << "read " << i;
    }
}

TEST(FontFile, AMissingFileIsNoStream) {
    EXPECT_EQ(engine::openFontFile("/nonexistent/font.ttc"), nullptr);
}

}  // namespace
