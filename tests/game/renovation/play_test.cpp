#include "src/frontdesk/Arrivals.h"
#include "src/frontdesk/Coin.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/Vender.h"
#include "src/services/BitMapMasta.h"
#include "tests/game/renovation/ShopFixture.h"

namespace {

// Through the office as the player goes: the PC menu's renovate button, the carousel, the
// dialog, the completion; then the next business day stands in the room bought.
TEST_F(ShopTest, ARoomBoughtIsWhereTheNextDayIsSpent) {
    engine::ValueRecord r;
    r["roulette_span"] = 3;  // no roulette due: the day starts with boost 0
    r["orderList"] = engine::ValueList{GameState::intPair(1, 3)};
    enter(2, 0, std::move(r));
    game->state.setMoney(price(2) + 20000);
    OfficeScene& office = *game->officeScene;
    ASSERT_TRUE(h->waitFor([&] { return office.pcMenu->currentFrame() == 12; }, 150));
    ASSERT_TRUE(h->tap("main.GameScene.officeScene._window._in.kaisou_btn._in"));
    ASSERT_TRUE(shop->visible);
    ASSERT_TRUE(h->tap("main.GameScene.officeScene.kaisou_pop.next_btn"));
    h->step(Turn);
    ASSERT_EQ(carousel->selectNo(), 2);
    ASSERT_TRUE(h->tap("main.GameScene.officeScene.kaisou_pop.select_btn"));
    ASSERT_TRUE(shop->kakunin_pop->visible);
    ASSERT_TRUE(h->tap("main.GameScene.officeScene.kaisou_pop.kakunin_pop.buy_btn"));
    ASSERT_TRUE(h->waitFor([&] { return shop->completion->close_btn->visible; }, 40));
    EXPECT_TRUE(h->shot("renovation_completion.png"));
    ASSERT_TRUE(h->tap("main.GameScene.officeScene.kaisou_pop.reformed_pop._container.close_btn"));
    EXPECT_FALSE(shop->visible);
    EXPECT_DOUBLE_EQ(game->state.money(), 20000);
    EXPECT_EQ(h->so().get("roomLv").toInt(), 2);

    ASSERT_FALSE(office.rouletteFlg);
    ASSERT_TRUE(h->tap("main.GameScene.officeScene.eigyou_btn"));
    ASSERT_TRUE(h->waitFor([&] { return game->frontScene && game->frontScene->isStart(); }, 200));
    FrontScene& f = *game->frontScene;
    EXPECT_EQ(game->state.boostLv, 0);
    EXPECT_EQ(f.stageLv, 2);
    BitMapMasta& bm = h->main().services().bitmaps;
    // The room's pictures, in the holders of the front desk's layout.
    auto shown = [&](const char* holder) {
        auto c = f.findAs<engine::Container>(holder);
        auto b = c && c->numChildren() ? std::dynamic_pointer_cast<engine::Bitmap>(c->getChildAt(0))
                                       : nullptr;
        return b ? b->picture : nullptr;
    };
    EXPECT_EQ(shown("_bg"), bm.getHaikeiImg(2));
    EXPECT_EQ(shown("_front._counter"), bm.getFrontImg(2));
    ASSERT_TRUE(f.part<Arrivals>());
    EXPECT_EQ(f.part<Arrivals>()->encountTable, tables().getEncount(2));
    EXPECT_NE(tables().getEncount(2), tables().getEncount(1)) << "the rooms differ in seekers";
    EXPECT_TRUE(h->shot("renovation_next_day.png"));

    // Kicks on the vending machine until a coin drops, and a finger over it: room 2's coin.
    f.arrivals().encountTable.clear();  // nobody walks in: the floor stays clear
    ASSERT_TRUE(h->waitFor([&] { return !f._efMC->visible; }, 120)) << "the day's banner";
    Vender& machine = *f.part<Vender>();
    engine::Rect body = machine._body()->getBounds(nullptr);
    for (int k = 0; k < 20 && machine.startedArray.empty(); ++k)
        h->tap(engine::Point{body.x + body.w / 2, body.y + 40});
    ASSERT_FALSE(machine.startedArray.empty()) << "a coin drops within 20 kicks";
    std::shared_ptr<Coin> coin = machine.startedArray.front();
    coin->_touch();
    EXPECT_EQ(f.coin_val, coin->isBig() ? 5000 : 1000);
}

}  // namespace
