#include "RouletteFixture.h"
#include "support/EffectPieces.h"

// The result's confetti is drawn over its panel: a release on a piece over the close button
// is the button's, so the button never seems dead while the confetti falls.
TEST_F(RouletteTest, AReleaseOnConfettiOverTheCloseButtonCloses) {
    enter();
    open();
    result->_start(2);
    ASSERT_TRUE(h->waitFor([&] { return result->tapOkFlg; }, 30));
    h->step(20);
    EXPECT_TRUE(h->shot("roulette_confetti.png"));  // confetti and bills over the panel
    engine::Rect b = result->close_btn->getBounds(nullptr);
    engine::Point centre{b.x + b.w / 2, b.y + b.h / 2};
    ASSERT_TRUE(holdPieceOver(*result->_blizzard, centre));
    int clicks = sounds("ClickSound");
    h->tap(centre);
    EXPECT_EQ(sounds("ClickSound"), clicks + 1);
    EXPECT_FALSE(result->tapOkFlg) << "the close answered";
    ASSERT_TRUE(h->waitFor([&] { return !result->visible; }, 14));
}
