#include "AdvertFixture.h"

#include "src/game/Delete_pop.h"
#include "src/game/StockMC.h"

// A new game on the real master data: day 1, one low advert, its card, the stock list from
// the card, and a discard; the save record follows every step.
TEST_F(AdvertTest, ANewGameBuysALowAdvertSeesTheCardAndDiscardsTheOrder) {
    enter({}, false, true);
    Main& m = h->main();
    EXPECT_EQ(game->state.days(), 1);
    double money = game->state.money();
    double price = static_cast<double>(m._tables->getSendenLowCost(0));
    EXPECT_TRUE(savedStock().empty());

    openSenden();
    tap(senden->low_btn);
    EXPECT_DOUBLE_EQ(game->state.money(), money - price);
    ASSERT_TRUE(waitCard());

    // The one save after the sending holds the payment, the order and the seen flag.
    ASSERT_EQ(game->state.orderList.size(), 1u);
    OrderEntry order = game->state.orderList[0];
    EXPECT_GE(order.openings, 5);
    EXPECT_LE(order.openings, 10);
    EXPECT_EQ(savedStock(), game->state.orderList);
    EXPECT_DOUBLE_EQ(h->so().get("money").toNumber(), money - price);
    EXPECT_EQ(
        h->so().get("kigyou_kaihou").asList()->at(static_cast<size_t>(order.kigyouNo)).toInt(), 1);
    Ichiran_pop& card = *senden->shosai_pop;
    EXPECT_TRUE(card._list1->find("newMC")->visible);
    EXPECT_EQ(textOf(*card._list1, "name_txt"), m._tables->getKigyouName(order.kigyouNo));
    EXPECT_EQ(sounds("AddSound"), 1);
    screenshot("play_card.png");

    // The card's list button: the list opens at once, the window closes behind it.
    tap(card.list_btn);
    EXPECT_TRUE(stock->visible);
    ASSERT_TRUE(h->waitFor([&] { return !senden->visible; }, 30));
    EXPECT_EQ(office.sendenCloses, 1);
    EXPECT_TRUE(stock->rows[0]->visible);
    EXPECT_FALSE(stock->rows[1]->visible);
    EXPECT_FALSE(stock->zeroMC->visible);

    tap(stock->rows[0]->dust_btn);
    ASSERT_TRUE(h->waitFor([&] { return stock->delete_pop->yes_btn->visible; }, 40));
    screenshot("play_delete.png");
    tap(stock->delete_pop->yes_btn);
    ASSERT_TRUE(h->waitFor([&] { return !stock->delete_pop->visible; }, 40));
    EXPECT_TRUE(game->state.orderList.empty());
    EXPECT_TRUE(savedStock().empty());
    EXPECT_TRUE(stock->zeroMC->visible);

    tap(stock->close_btn);
    EXPECT_FALSE(stock->visible);
    EXPECT_EQ(office.childCloses, 1);
    // The money spent stays spent in the record.
    EXPECT_DOUBLE_EQ(h->so().get("money").toNumber(), money - price);
}
