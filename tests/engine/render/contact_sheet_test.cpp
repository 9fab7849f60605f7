#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/desktop/ContactSheet.h"
#include "support/ScratchDir.h"

// The whole picture set of the game in one sheet: every file must load and the sheet must be
// written. A broken or unreadable picture fails here with its name.
TEST(ContactSheet, EveryPictureOfTheGameLoadsIntoTheSheet) {
    ScratchDir dir;
    engine::PictureLibrary pictures(VELMORA_ASSET_DIR "/pictures");
    ASSERT_GT(pictures.names().size(), 250u);
    engine::ContactSheetResult r = engine::renderContactSheet(pictures, dir.file("sheet.png"));
    EXPECT_TRUE(r.written) << r.error;
    EXPECT_TRUE(r.unreadable.empty()) << r.unreadable.front();
    EXPECT_GT(std::filesystem::file_size(dir.file("sheet.png")), 10000u);
}

TEST(ContactSheet, AnUnreadablePictureIsNamedAndLeavesAnEmptyCell) {
    ScratchDir dir;
    std::filesystem::create_directories(dir.file("pics"));
    {
        std::ofstream(dir.file("pics/broken.svg")) << "<svg this is not";
        // A PNG whose header gives a size but whose pixels are missing.
        std::ofstream(dir.file("pics/cut.png"), std::ios::binary)
            << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 24)
            << "no pixels follow";
        std::ofstream(dir.file("pics/fine.svg"))
            << "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
               "<rect width='20' height='20' fill='#f00'/></svg>";
    }
    engine::PictureLibrary pictures(dir.file("pics"));
    engine::ContactSheetResult r = engine::renderContactSheet(pictures, dir.file("sheet.png"));
    EXPECT_TRUE(r.written) << r.error;
    EXPECT_EQ(r.unreadable, (std::vector<std::string>{"broken", "cut"}));
}
