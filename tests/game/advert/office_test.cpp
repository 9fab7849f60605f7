#include "AdvertFixture.h"

#include "src/game/StockMC.h"
#include "support/FinishedTutorial.h"

// The dialogs as the office places and wires them: its advertise and list buttons open them.
TEST(AdvertInOffice, TheOfficesButtonsOpenTheWindowAndTheList) {
    GameHarness h{finishedTutorial()};
    ASSERT_TRUE(h.waitLoaded());
    h.main().toGame();
    ASSERT_TRUE(h.waitLoaded());
    GameScene& game = *h.main().gameScene;
    OfficeScene& office = *game.officeScene;
    auto senden = office.findAs<Senden_pop>("senden_pop");
    auto stock = std::dynamic_pointer_cast<Stock_pop>(office.stock_pop);
    ASSERT_TRUE(senden && stock);
    EXPECT_FALSE(senden->visible);
    EXPECT_FALSE(stock->visible);

    // The PC opens by itself; its menu reaches its last frame.
    ASSERT_TRUE(h.waitFor([&] { return office.pcMenu->currentFrame() == 12; }, 120));
    engine::Rect b = office.senden_btn->find("_in")->getBounds(nullptr);
    h.tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    h.step();
    EXPECT_TRUE(senden->visible);
    h.step(20);
    engine::Rect low = senden->low_btn->getBounds(nullptr);
    h.tap(engine::Point{low.x + low.w / 2, low.y + low.h / 2});
    ASSERT_TRUE(h.waitFor(
        [&] { return senden->shosai_pop->isStart() && senden->shosai_pop->close_btn->visible; },
        200));
    EXPECT_EQ(game.state.orderList.size(), 1u);

    // The card's list button reaches the office's stock list.
    engine::Rect list = senden->shosai_pop->list_btn->getBounds(nullptr);
    h.tap(engine::Point{list.x + list.w / 2, list.y + list.h / 2});
    h.step();
    EXPECT_TRUE(stock->visible);
    EXPECT_TRUE(stock->rows[0]->visible);
    EXPECT_TRUE(h.waitFor([&] { return !senden->visible; }, 30));
}
