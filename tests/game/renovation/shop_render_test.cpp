#include <set>

#include "engine/desktop/Fonts.h"
#include "engine/desktop/Offscreen.h"
#include "tests/game/renovation/ShopFixture.h"

namespace {

// The shop mid-turn drawn headless: the cards under the perspective, the side ones faded.
// Fails on a blank frame or one where the bands of a tall screen show the clear colour.
TEST_F(ShopTest, TheCarouselMidTurnDrawsOverTheWholeScreen) {
    for (int height : {960, 1136}) {
        GameHarness::Setup s;
        s.screenHeight = height;
        s.record["tutorialEndFlg"] = 1;
        s.record["dayCnt"] = 3;
        shop = nullptr;  // the last screen's objects go before its game
        carousel = nullptr;
        h = std::make_unique<GameHarness>(s);
        ASSERT_TRUE(h->waitLoaded());
        h->main().toGame();
        ASSERT_TRUE(h->waitLoaded());
        game = h->main().gameScene.get();
        shop = game->officeScene->findAs<Kaisou_pop>("kaisou_pop");
        carousel = shop->_container;
        h->step(10);
        open();
        carousel->_next(1);
        h->step(4);
        ASSERT_TRUE(carousel->isTweening());

        engine::installFontTextMetrics();
        engine::OffscreenRenderer r(640, height);
        r.render(*h->stage, h->stage->stageWidth, h->stage->stageHeight);
        engine::PixelBuffer px = r.pixels();
        std::set<uint32_t> colours(px.argb.begin(), px.argb.end());
        EXPECT_GT(colours.size(), 200u) << height;
        EXPECT_NE(px.argb[640 * 2 + 320] & 0xFFFFFF, 0u) << height;
        EXPECT_NE(px.argb[640 * (height - 3) + 320] & 0xFFFFFF, 0u) << height;
    }
}

}  // namespace
