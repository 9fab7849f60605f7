#include "ArrivalsFixture.h"
#include "engine/desktop/Renderer.h"
#include "src/frontdesk/EffectClass.h"
#include "src/services/BitMapMasta.h"

namespace {

// A day drawn every frame as the window draws it, up to the end of its start banner.
class LooksWarmup : public ArrivalsDay {
  protected:
    // How many of the day's looks have a texture when the banner ends.
    size_t readyAtBannerEnd(bool warmup) {
        if (warmup) r.renderer().takeWarmup(&h.platform.pictureWarmup);
        FrontScene& f = openDay();
        for (int n : f.arrivals().encountTable)
            for (const engine::PicturePtr& p :
                 customerLook(*h.main()._bitmapMasta, h.main()._tables->getSkinNo(n)).all())
                if (p) looks.push_back(p);
        int frames = 0;
        while (f._efMC->visible && frames < 300) {
            h.step();
            r.render(*h.stage);
            if (frames++ > 0)  // the first draws the whole scene
                mostInOneFrame = std::max(mostInOneFrame, r.renderer().lastFrame().rasterised +
                                                              r.renderer().lastFrame().warmed);
        }
        EXPECT_FALSE(f._efMC->visible) << "the banner never ended";
        return std::count_if(looks.begin(), looks.end(),
                             [&](const auto& p) { return r.renderer().hasTexture(*p); });
    }

    engine::OffscreenRenderer r{640, 960};
    std::vector<engine::PicturePtr> looks;
    int mostInOneFrame = 0;
};

}  // namespace

// Every seeker's look the room may bring is ready by the end of the start banner, made a
// picture a frame rather than all at once, so no figure's first steps wait for them.
TEST_F(LooksWarmup, TheDaysLooksAreReadyWhenTheStartBannerEnds) {
    size_t ready = readyAtBannerEnd(true);
    EXPECT_GE(looks.size(), 6u);
    EXPECT_EQ(ready, looks.size());
    EXPECT_LE(mostInOneFrame, 3);
}

TEST_F(LooksWarmup, WithoutARendererTakingThemNothingIsMadeAhead) {
    size_t ready = readyAtBannerEnd(false);
    EXPECT_LT(ready, looks.size());
    EXPECT_EQ(h.platform.pictureWarmup.pending(), 0u);
}
