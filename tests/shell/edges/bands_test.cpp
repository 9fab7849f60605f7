#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/desktop/Fonts.h"
#include "engine/desktop/Offscreen.h"
#include "src/frontdesk/FrontScene.h"
#include "src/shell/GameScene.h"
#include "support/GameHarness.h"

namespace {

// A 640 x 1136 phone: bands of 88 above and below the 640 x 960 stage.
constexpr int kWidth = 640, kHeight = 1136, kBand = 88;

int channelGap(uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift : {0, 8, 16})
        gap = std::max(gap, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return gap;
}

// Share of columns where the band's row next to the stage edge shows what the stage's own
// edge row shows: a scene whose backdrop stops at the stage edge leaves a flat strip there,
// which differs from the picture on most columns.
double seamMatch(const engine::PixelBuffer& px, int bandRow, int stageRow) {
    int same = 0, n = 0;
    for (int x = 5; x < kWidth; x += 10, ++n)
        if (channelGap(px.argb[bandRow * kWidth + x], px.argb[stageRow * kWidth + x]) <= 12) ++same;
    return double(same) / n;
}

class Bands : public ::testing::Test {
  protected:
    Bands() : h(setup()) { engine::installFontTextMetrics(); }

    static GameHarness::Setup setup() {
        GameHarness::Setup s;
        s.screenWidth = kWidth;
        s.screenHeight = kHeight;
        s.record["played_openningA"] = engine::Value(1);
        s.record["played_openningB"] = engine::Value(1);
        s.record["tutorialEndFlg"] = engine::Value(1);
        return s;
    }

    // Draws the stage and checks the seams; what names the scene in a failure. A scene whose
    // header covers the top band (the front desk) checks the bottom one only.
    void expectBandsFilled(const std::string& what, bool top = true) {
        engine::OffscreenRenderer r(kWidth, kHeight);
        r.render(*h.stage, h.stage->stageWidth, h.stage->stageHeight);
        engine::PixelBuffer px = r.pixels();
        if (top) {
            EXPECT_GE(seamMatch(px, kBand - 2, kBand + 1), 0.9) << what << ": the top band";
        }
        EXPECT_GE(seamMatch(px, kHeight - kBand + 1, kHeight - kBand - 2), 0.9)
            << what << ": the bottom band";
        if (const char* dir = std::getenv("VELMORA_SHOTS"))
            r.savePng(std::string(dir) + "/bands_" + what + ".png");
    }

    GameHarness h;
};

TEST_F(Bands, TheTitleAndTheFrontDeskReachIntoBothBands) {
    ASSERT_TRUE(h.waitLoaded());
    ASSERT_TRUE(h.main().titleScene);
    h.step(60);  // the first opening under way, over the title
    expectBandsFilled("opening");
    ASSERT_TRUE(h.tap("main.TitleScene.movie.skip_btn"));
    h.step(45);  // the skip's fade, then the title's logo has come in
    expectBandsFilled("title");

    h.main().toGame();
    ASSERT_TRUE(h.waitLoaded());
    GameScene& game = *h.main().gameScene;
    game.toFront(0);
    ASSERT_TRUE(h.waitFor([&] { return game.frontScene && game.frontScene->isStart(); }, 200));
    h.step(60);  // past the opening banner
    expectBandsFilled("frontdesk", false);
}

// Every scene of the three movies, drawn where the player puts a movie.
TEST_F(Bands, EveryMovieSceneReachesIntoBothBands) {
    ASSERT_TRUE(h.waitLoaded());
    for (const char* name : {"OpenningA", "OpenningB", "Ending"}) {
        engine::ClipPtr movie = h.main().library().create(name);
        movie->x = movie->y = -100;
        h.stage->addChild(movie);
        for (int frame = 30; frame <= movie->totalFrames(); frame += 90) {
            movie->gotoAndStop(frame);
            expectBandsFilled(std::string(name) + "_" + std::to_string(frame));
        }
        movie->removeFromParent();
    }
}

}  // namespace
