#include "ShopFixture.h"
#include "support/EffectPieces.h"

// The confetti falls around the notice's close button: a release on a piece is the button's.
TEST_F(ShopTest, AReleaseOnConfettiOverTheCloseButtonClosesTheNotice) {
    enter(2, 0);
    game->state.setMoney(price(2));
    open();
    buyRoomTwo();
    RoomPurchaseMC& done = *shop->completion;
    ASSERT_TRUE(h->waitFor([&] { return done.close_btn->visible; }, 60));
    engine::Rect b = done.close_btn->getBounds(nullptr);
    engine::Point centre{b.x + b.w / 2, b.y + b.h / 2};
    ASSERT_TRUE(holdPieceOver(*done._blizzard, centre));
    h->tap(centre);
    EXPECT_FALSE(shop->visible) << "the notice closed, and the shop with it";
    EXPECT_FALSE(done._blizzard->visible);
}
