#include <gtest/gtest.h>

#include "engine/platform/Value.h"
#include "src/game/OfficeScene.h"
#include "src/shell/GameScene.h"
#include "src/shell/MovieClass.h"
#include "src/shell/TitleScene.h"
#include "support/GameHarness.h"

// This program links the game and the core engine only (no SDL, no curl, no renderer), so
// it shows the game runs without any of the desktop: from the title, by taps, into the
// office, with nothing drawn and text measured by the layout's estimate.

namespace {

const engine::Point kOnTitle{320, 480};

}  // namespace

TEST(CoreEngineOnly, TheTitleTappedLeadsIntoTheOfficeWithItsMenuOpen) {
    GameHarness::Setup s;  // both openings seen: the first may be skipped
    s.record["played_openningA"] = engine::Value(1);
    s.record["played_openningB"] = engine::Value(1);
    GameHarness h(s);
    ASSERT_TRUE(h.waitLoaded());
    ASSERT_TRUE(h.main().titleScene);
    ASSERT_TRUE(h.main().titleScene->movie);
    EXPECT_EQ(h.main().titleScene->movie->playingClass, "OpenningA");
    EXPECT_FALSE(h.main().gameScene);

    h.step(30);
    ASSERT_TRUE(h.tap("main.TitleScene.movie.skip_btn"));
    ASSERT_TRUE(h.waitFor([&] { return h.main().titleScene->movie->playingClass.empty(); }, 60));
    h.tap(kOnTitle);
    ASSERT_TRUE(
        h.waitFor([&] { return h.main().gameScene && h.main().sceneInLoading() == nullptr; }, 240));

    GameScene& game = *h.main().gameScene;
    ASSERT_TRUE(game.officeScene);
    OfficeScene& office = *game.officeScene;
    EXPECT_TRUE(h.waitFor(
        [&] { return office.pcMenu->currentFrame() == office.pcMenu->totalFrames(); }, 120))
        << "the office opening did not reach its menu";
    EXPECT_TRUE(office._window->visible);
    EXPECT_EQ(h.soundsPlayed("DoubleClickSound"), 1);
    EXPECT_FALSE(h.main().titleScene) << "the title is gone once the game stands";
}
