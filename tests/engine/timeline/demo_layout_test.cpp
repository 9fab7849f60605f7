/*
 * Loads a layout from disk, creates its screen as a bound class and follows the banner through
 * opening, resting, fading out and reporting its end. The screen picks up its children in the
 * constructor and counts bannerEnd calls, and the test's ticks drive the children through the
 * screen.
 */
#include <gtest/gtest.h>

#include "engine/timeline/SymbolLibrary.h"

using namespace engine;

namespace {

class DemoScreen : public Clip {
  public:
    explicit DemoScreen(const ClipContent& c) : Clip(c) {
        banner = findAs<Clip>("_banner");
        button = findAs<Clip>("start_btn");
        method("bannerEnd", [this] { ++ended; });
    }
    ClipPtr banner, button;
    int ended = 0;
};

}  // namespace

TEST(DemoLayout, BannerPlaysFromItsLabelAndReportsItsEnd) {
    SymbolLibrary lib;
    lib.bind<DemoScreen>("DemoScreen");
    lib.loadFile(VELMORA_ASSET_DIR "/layouts/demo_timeline.json");
    auto screen = lib.createAs<DemoScreen>("DemoScreen");
    ASSERT_TRUE(screen && screen->banner && screen->button);
    EXPECT_EQ(screen->button->totalFrames(), 2);

    for (int i = 0; i < 15; ++i) screen->advanceTimeline();
    EXPECT_EQ(screen->banner->currentFrame(), 10);  // opened and resting
    EXPECT_EQ(screen->button->currentFrame(), 1);
    EXPECT_NE(screen->banner->find("title_txt"), nullptr);

    screen->button->gotoAndStop(2);  // pressed look
    screen->banner->gotoAndPlay("endFrame");
    EXPECT_EQ(screen->banner->currentLabel(), "endFrame");
    EXPECT_NE(screen->banner->find("title_txt"), nullptr);  // on frames 6..11
    screen->advanceTimeline();
    EXPECT_EQ(screen->banner->find("title_txt"), nullptr);
    // endFrame is frame 11, the last one with the title. With the tick above, these make four
    // steps of the nine from 11 to 20, so alpha has dropped by 4/9.
    for (int i = 0; i < 3; ++i) screen->advanceTimeline();
    EXPECT_NEAR(screen->banner->find("_panel")->alpha, 1 - 4.0 / 9.0, 1e-9);  // fading out
    EXPECT_EQ(screen->ended, 0);
    // Five ticks reach frame 20; the other five show that the end is reported once.
    for (int i = 0; i < 10; ++i) screen->advanceTimeline();
    EXPECT_EQ(screen->ended, 1);
    EXPECT_EQ(screen->banner->currentFrame(), 20);
    EXPECT_FALSE(screen->banner->isPlaying());
    EXPECT_FALSE(screen->banner->visible);
}
