#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/desktop/Offscreen.h"
#include "engine/desktop/Renderer.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "engine/display/PictureLibrary.h"
#include "engine/display/PictureWarmup.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "support/ScratchDir.h"

using namespace engine;

namespace {

// Pictures of a scratch folder, each a circle of its own colour.
struct Circles {
    ScratchDir dir;
    PictureLibrary lib;

    explicit Circles(const std::vector<std::string>& names) : lib(write(dir, names)) {}

    static std::string write(ScratchDir& dir, const std::vector<std::string>& names) {
        int n = 0;
        for (const std::string& name : names)
            std::ofstream(dir.file(name + ".svg"))
                << "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'>"
                   "<circle cx='15' cy='10' r='9' fill='#3a"
                << n++ << "'/></svg>";
        return dir.path();
    }
};

std::shared_ptr<TextField> label(const std::string& text) {
    auto t = std::make_shared<TextField>();
    t->text = text;
    t->format.size = 28;
    t->format.color = 0xFFFFFFFF;
    t->boxWidth = 200;
    t->boxHeight = 40;
    return t;
}

}  // namespace

// On the rasterising thread every wanted picture is rasterised at once and comes back to be
// uploaded after a later frame; drawn then, it rasterises nothing and shows the pixels a
// cold draw shows.
TEST(WarmupThread, WantedPicturesComeBackAsTheirFirstDrawWouldMakeThem) {
    Circles c({"first", "second", "third"});
    std::vector<PicturePtr> pics = {c.lib.get("first"), c.lib.get("second"), c.lib.get("third")};
    auto stage = std::make_shared<Stage>();
    OffscreenRenderer cold(1280, 1920), warm(1280, 1920);  // twice the stage: scaled rasters
    PictureWarmup wanted;
    warm.renderer().takeWarmup(&wanted);
    warm.renderer().rasteriseAheadOnAThread();
    for (const PicturePtr& p : pics) wanted.want(p);
    warm.render(*stage);
    EXPECT_EQ(wanted.pending(), 0u) << "all handed to the thread";
    warm.renderer().finishWarmup(warm.viewport());
    for (const PicturePtr& p : pics) EXPECT_TRUE(warm.renderer().hasTexture(*p)) << p->name;

    for (const PicturePtr& p : pics) {
        auto b = std::make_shared<Bitmap>(p);
        b->x = 40.0 * stage->numChildren();
        stage->addChild(b);
    }
    warm.render(*stage);
    EXPECT_EQ(warm.renderer().lastFrame().rasterised, 0);
    cold.render(*stage);
    EXPECT_EQ(cold.renderer().lastFrame().rasterised, 3);
    EXPECT_EQ(warm.pixels().argb, cold.pixels().argb);
}

// A raster that comes back after its picture was drawn larger leaves the larger one in place,
// and one whose picture has gone meanwhile is dropped.
TEST(WarmupThread, ALateRasterNeverReplacesALargerOneNorOutlivesItsPicture) {
    Circles c({"drawn", "gone"});
    PicturePtr drawn = c.lib.get("drawn");
    auto stage = std::make_shared<Stage>();
    OffscreenRenderer cold(640, 960), warm(640, 960);
    PictureWarmup wanted;
    warm.renderer().takeWarmup(&wanted);
    warm.renderer().rasteriseAheadOnAThread();
    wanted.want(drawn);
    {
        PictureLibrary other(c.dir.path());  // its pictures go with it
        wanted.want(other.get("gone"));
        warm.render(*stage);
    }
    auto b = std::make_shared<Bitmap>(drawn);
    b->scaleX = b->scaleY = 3;
    stage->addChild(b);
    warm.render(*stage);
    EXPECT_EQ(warm.renderer().lastFrame().rasterised, 1) << "drawn before its raster came";
    warm.renderer().finishWarmup(warm.viewport());
    warm.render(*stage);
    EXPECT_EQ(warm.renderer().lastFrame().rasterised, 0);
    cold.render(*stage);
    EXPECT_EQ(warm.pixels().argb, cold.pixels().argb);
}

// Wanted texts are made after the frame, at least one a frame and more within the frame's
// budget; a field drawn with the same text and format then makes no new text and shows the
// same pixels as one drawn cold.
TEST(WarmupTexts, AWantedTextIsMadeAheadAndDrawsAsItWouldCold) {
    auto stage = std::make_shared<Stage>();
    OffscreenRenderer cold(640, 960), warm(640, 960);
    PictureWarmup wanted;
    warm.renderer().takeWarmup(&wanted);
    std::vector<std::string> words = {"开始营业", "订单库存", "打开电脑", "菜单", "资金"};
    for (const std::string& w : words) wanted.wantText(label(w));
    int frames = 0;
    while (wanted.pendingTexts() > 0 && frames < 10) {
        warm.render(*stage);
        EXPECT_GE(warm.renderer().lastFrame().textsWarmed, 1);
        ++frames;
    }
    EXPECT_LE(frames, static_cast<int>(words.size()));
    for (size_t i = 0; i < words.size(); ++i) {
        auto t = label(words[i]);
        t->y = 50.0 * static_cast<double>(i);
        stage->addChild(t);
    }
    warm.render(*stage);
    EXPECT_EQ(warm.renderer().lastFrame().textsMade, 0);
    cold.render(*stage);
    EXPECT_EQ(cold.renderer().lastFrame().textsMade, static_cast<int>(words.size()));
    EXPECT_EQ(warm.pixels().argb, cold.pixels().argb);
}

// A window's renderer shows its frame first: render() leaves what is wanted to the step
// after the frame is on the screen.
TEST(WarmupTexts, AWindowsFrameIsShownBeforeTheWantedAreMade) {
    auto stage = std::make_shared<Stage>();
    OffscreenRenderer r(640, 960);
    PictureWarmup wanted;
    r.renderer().takeWarmup(&wanted);
    r.renderer().warmAfterPresent();
    wanted.wantText(label("开始营业"));
    r.render(*stage);
    EXPECT_EQ(wanted.pendingTexts(), 1u);
    r.renderer().warmAfterFrame(r.viewport());
    EXPECT_EQ(wanted.pendingTexts(), 0u);
    EXPECT_EQ(r.renderer().lastFrame().textsWarmed, 1);
}

// A background's raster not drawn for ten seconds (300 frames) is let go, its screen having
// gone; smaller pictures keep theirs, and a background made ready again lasts as long.
TEST(PictureTextures, ABackgroundNotDrawnForTenSecondsIsLetGoSmallOnesStay) {
    ScratchDir dir;
    std::ofstream(dir.file("wall.svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='640' height='1160'>"
           "<rect width='640' height='1160' fill='#234'/></svg>";
    std::ofstream(dir.file("icon.svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'>"
           "<rect width='30' height='20' fill='#a52'/></svg>";
    PictureLibrary lib(dir.path());
    PicturePtr wall = lib.get("wall"), icon = lib.get("icon");
    auto stage = std::make_shared<Stage>();
    auto shown = std::make_shared<Container>();
    shown->addChild(std::make_shared<Bitmap>(wall));
    shown->addChild(std::make_shared<Bitmap>(icon));
    stage->addChild(shown);
    OffscreenRenderer r(640, 960);
    r.render(*stage);
    stage->removeChild(shown.get());
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) r.render(*stage);
    };
    frames(280);
    EXPECT_TRUE(r.renderer().hasTexture(*wall)) << "kept while its screen may come back";
    frames(60);
    EXPECT_FALSE(r.renderer().hasTexture(*wall));
    EXPECT_TRUE(r.renderer().hasTexture(*icon));

    PictureWarmup wanted;
    r.renderer().takeWarmup(&wanted);
    wanted.want(wall);
    frames(1);
    EXPECT_TRUE(r.renderer().hasTexture(*wall)) << "made ready again";
    frames(280);
    EXPECT_TRUE(r.renderer().hasTexture(*wall));
}

// When a new screen is asked for, every picture the frame did not draw goes, small ones too:
// they were the screen's that has gone. Those it drew stay, one moved off the output among
// them (it is still on its screen), and the new screen's wants are made ready.
TEST(PictureTextures, ANewScreenLetsGoOfThePicturesOfTheScreenGone) {
    Circles c({"gone", "header", "aside", "next"});
    PicturePtr gone = c.lib.get("gone"), header = c.lib.get("header"), aside = c.lib.get("aside"),
               next = c.lib.get("next");
    auto stage = std::make_shared<Stage>();
    auto screen = std::make_shared<Bitmap>(gone);
    auto kept = std::make_shared<Bitmap>(header);
    auto away = std::make_shared<Bitmap>(aside);
    kept->x = 100;
    away->x = 200;
    for (const auto& b : {screen, kept, away}) stage->addChild(b);
    OffscreenRenderer r(640, 960);
    PictureWarmup wanted;
    r.renderer().takeWarmup(&wanted);
    r.render(*stage);
    stage->removeChild(screen.get());
    away->x = 5000;
    wanted.newScreen();
    wanted.want(next);
    r.render(*stage);
    r.renderer().finishWarmup(r.viewport());
    EXPECT_FALSE(r.renderer().hasTexture(*gone));
    EXPECT_TRUE(r.renderer().hasTexture(*header));
    EXPECT_TRUE(r.renderer().hasTexture(*aside));
    EXPECT_TRUE(r.renderer().hasTexture(*next));
}
