/*
 * Drives the advertising window from a seeded save record through purchase, sending and result
 * card, using the fixture's small tables and its recording owner. A tap on an affordable advert
 * takes the money at once, but the order joins the stock only when the sending effect ends, and
 * then the card comes up. So a test enters, opens the window, taps, and waits for the card before
 * it reads the order or the record. The remaining cases hold the window to its refusals: too
 * little money, a full stock, and input during a sending or a close.
 */
#include "AdvertFixture.h"

namespace {

// Seeds the three values that decide whether an advert can be bought and at what price. The orders
// go in as [company, openings] pairs, the form savedStock() reads back. No kigyou_kaihou is set,
// so a test that depends on that flag gets it from the game itself.
engine::ValueRecord recordWith(double money, std::vector<OrderEntry> stock = {}, double paid = 0) {
    engine::ValueRecord r;
    r["money"] = engine::Value(money);
    r["paid"] = engine::Value(paid);
    engine::ValueList list;
    for (const OrderEntry& e : stock) list.push_back(GameState::intPair(e.kigyouNo, e.openings));
    r["orderList"] = engine::Value::list(std::move(list));
    return r;
}

// Compares the whole colour transform, so a button darkened by any other factor than 0.5 counts as
// not dimmed.
bool dimmed(const engine::DisplayObject& o) {
    return o.colorTransform == engine::ColorTransform::dimmed(0.5);
}

// One place is free here, and company 1 sits at index 1 with 7 openings, so the level 1 low
// advert, which draws company 1, has an entry to merge into.
const std::vector<OrderEntry> kFive = {{2, 3}, {1, 7}, {3, 1}, {4, 2}, {5, 9}};
// Six entries fill the stock.
const std::vector<OrderEntry> kSix = {{2, 3}, {1, 7}, {3, 1}, {4, 2}, {5, 9}, {6, 4}};

}  // namespace

class SendenPop : public AdvertTest {};

// The price row follows the fully repaid instalments of 100: 99 gives none and 5万円, 100 gives one
// and 6万円, 199 still gives one, 200 gives two and 8万円. The rank range follows the advert level
// instead, so the 199 and 200 rows pair level 2 with different prices to keep the two apart.
TEST_F(SendenPop, PricesAndRankRangesFollowTheRepaidAndAdvertLevels) {
    struct Case {
        double paid;
        int lowLv;
        const char *lowCost, *highCost, *lowRanks;
    } cases[] = {
        {0, 1, "费用 5万円", "费用 30万円", "F ～ E"},
        {99, 1, "费用 5万円", "费用 30万円", "F ～ E"},
        {100, 1, "费用 6万円", "费用 40万円", "F ～ E"},
        {199, 2, "费用 6万円", "费用 40万円", "E"},  // equal ends: no tilde
        {200, 2, "费用 8万円", "费用 60万円", "E"},
        {5000, 1, "费用 8万円", "费用 60万円", "F ～ E"},  // past the table: the last row
    };
    enter(recordWith(1e9));
    for (const Case& c : cases) {
        // The state changes behind the window's back, so it has to be opened again for each case
        // before the texts are read.
        game->state.setPaid(c.paid);
        game->state.sendenLowLv = c.lowLv;
        openSenden();
        EXPECT_EQ(textOf(*senden->low_btn, "cost_txt"), c.lowCost) << c.paid;
        EXPECT_EQ(textOf(*senden->high_btn, "cost_txt"), c.highCost) << c.paid;
        EXPECT_EQ(textOf(*senden->low_btn, "rank_txt"), c.lowRanks) << c.paid;
        EXPECT_EQ(textOf(*senden->high_btn, "rank_txt"), "D ～ B");
    }
}

// The topic must not be asked for before the opening animation has come to rest: 17 frames after
// the start nothing is reported, and the 18th lands on frame 20, where the window stops. The
// fixture's openSenden() steps 20 frames and so gets past this point.
TEST_F(SendenPop, OpensFromItsLabelAndAsksForTheTopicOnFrame20) {
    enter(recordWith(500000));
    senden->_start();
    EXPECT_TRUE(senden->visible);
    EXPECT_FALSE(senden->sendMC->visible);
    h->step(17);
    EXPECT_TRUE(office.topics.empty());
    h->step(1);
    ASSERT_EQ(office.topics, std::vector<std::string>{"senden"});
    EXPECT_EQ(senden->currentFrame(), 20);
    EXPECT_FALSE(senden->isPlaying());
}

// With 50000 in hand the low advert costs exactly that much and leaves 0, so the price check has
// to accept equality. The high advert at 300000 is out of reach and has to be refused without a
// sound, a notice or a sending.
TEST_F(SendenPop, MoneyExactlyThePriceBuysAndOneYenShortStaysSilent) {
    enter(recordWith(50000));
    openSenden();
    EXPECT_FALSE(dimmed(*senden->low_btn));
    EXPECT_TRUE(dimmed(*senden->high_btn));

    // The high advert cannot be paid: nothing at all happens.
    h->audio->clearEvents();
    tap(senden->high_btn);
    // Leaves time for a sending or a sound that starts late to show itself before the checks
    // below.
    h->step(60);
    EXPECT_DOUBLE_EQ(game->state.money(), 50000);
    EXPECT_TRUE(game->state.orderList.empty());
    EXPECT_FALSE(senden->sendMC->isStart());
    EXPECT_FALSE(senden->cantMC->visible);
    EXPECT_TRUE(h->audio->events().empty());
    EXPECT_TRUE(savedStock().empty());

    tap(senden->low_btn);
    EXPECT_DOUBLE_EQ(game->state.money(), 0);
    EXPECT_EQ(sounds("DoubleClickSound"), 1);
    EXPECT_TRUE(senden->sendMC->isStart());
    ASSERT_TRUE(waitCard());
    EXPECT_EQ(game->state.orderList.size(), 1u);
}

// Money is plentiful at 1e9, so the dimming and the refusal can only come from the six held
// orders. Unlike a lack of money, a full stock answers the tap with a sound and a notice.
TEST_F(SendenPop, AFullStockDimsBothAlertsOnceAndNeverPays) {
    enter(recordWith(1e9, kSix));
    openSenden();
    EXPECT_TRUE(dimmed(*senden->low_btn));
    EXPECT_TRUE(dimmed(*senden->high_btn));
    h->audio->clearEvents();

    tap(senden->high_btn);
    EXPECT_EQ(sounds("AlertSound"), 1);
    EXPECT_TRUE(senden->cantMC->visible);
    tap(senden->low_btn);  // while the notice shows: nothing, not even a sound
    EXPECT_EQ(sounds("AlertSound"), 1);
    // Counts events of every kind, so a different sound from the second tap would be caught as
    // well.
    EXPECT_EQ(h->audio->events().size(), 1u);
    EXPECT_DOUBLE_EQ(game->state.money(), 1e9);
    EXPECT_FALSE(senden->sendMC->isStart());
    EXPECT_EQ(game->state.orderList, kSix);

    // The notice hides itself on frame 78; then it can show again.
    EXPECT_TRUE(h->waitFor([&] { return !senden->cantMC->visible; }, 80));
    EXPECT_EQ(senden->cantMC->currentFrame(), 78);
    tap(senden->low_btn);
    EXPECT_EQ(sounds("AlertSound"), 2);
}

// The merge must keep five entries and raise the one at index 1. The number added is random, so it
// is worked out from the total: a total of 14 means 7 were added, and the card must read +7人 and
// 14人.
TEST_F(SendenPop, AnOrderForAHeldCompanyMergesAndTheCardShowsAddedAndTotal) {
    engine::ValueRecord r = recordWith(1e6, kFive);
    enter(r);
    openSenden();
    tap(senden->low_btn);  // level 1 draws company 1, held with 7 openings
    ASSERT_TRUE(waitCard());

    ASSERT_EQ(game->state.orderList.size(), 5u);
    int total = game->state.orderList[1].openings;
    int added = total - 7;
    EXPECT_GE(added, 5);
    EXPECT_LE(added, 10);
    Ichiran_pop& card = *senden->shosai_pop;
    EXPECT_EQ(textOf(*card._list1, "num_txt"), "+" + std::to_string(added) + "人");
    EXPECT_EQ(textOf(*card._list1, "total_txt"), std::to_string(total) + "人");
    EXPECT_EQ(textOf(*card._list1, "name_txt"), "青木商事");
    EXPECT_EQ(textOf(*card._list1, "naiyou_txt"), "整理仓库货物");
    EXPECT_EQ(textOf(*card._list1, "houshu_txt"), "10万円");
    EXPECT_EQ(textOf(*card._list1, "rank_txt"), "F");
    EXPECT_FALSE(card._list1->find("newMC")->visible);  // a held company has been seen

    // Payment and merged order are in the record after the one save.
    EXPECT_DOUBLE_EQ(h->so().get("money").toNumber(), 1e6 - 50000);
    EXPECT_EQ(savedStock(), game->state.orderList);
}

// The first order of company 7 takes the last free place and sets its flag, which is indexed by
// company number. Discarding the order later must not clear that flag, or the mark would come
// back.
TEST_F(SendenPop, TheNewMarkShowsOnTheFirstOrderOfACompanyOnly) {
    engine::ValueRecord r = recordWith(1e6, {{2, 3}, {3, 1}, {4, 2}, {5, 9}, {6, 4}});
    r["sendenLowLv"] = engine::Value(2);  // draws company 7, never seen
    enter(r);
    openSenden();
    tap(senden->low_btn);
    ASSERT_TRUE(waitCard());
    Ichiran_pop& card = *senden->shosai_pop;
    EXPECT_TRUE(card._list1->find("newMC")->visible);
    EXPECT_EQ(game->state.kigyou_kaihou.at(7), 1);
    EXPECT_EQ(h->so().get("kigyou_kaihou").asList()->at(7).toInt(), 1);
    EXPECT_EQ(game->state.orderList.size(), 6u);
    EXPECT_EQ(textOf(*card._list1, "rank_txt"), "S");
    auto rank = card._list1->findAs<engine::TextField>("rank_txt");
    // The mask keeps the red, green and blue bits and leaves a possible alpha byte out of the
    // comparison.
    EXPECT_EQ(rank->format.color & 0xFFFFFFu, Tables::getRankColor("S"));

    // Closing the card closes the window; the next opening finds the stock full.
    tap(card.close_btn);
    EXPECT_TRUE(h->waitFor([&] { return !senden->visible; }, 30));
    EXPECT_EQ(office.sendenCloses, 1);
    EXPECT_FALSE(card.isStart());
    openSenden();
    EXPECT_TRUE(dimmed(*senden->low_btn));
    EXPECT_TRUE(dimmed(*senden->high_btn));

    // After a discard the same company comes again: no NEW mark now.
    game->state._deleteStock(5);
    openSenden();
    tap(senden->low_btn);
    ASSERT_TRUE(waitCard());
    EXPECT_FALSE(card._list1->find("newMC")->visible);
}

// The effect's last frame is held before the sending ends. compCnt is already 1 when that frame is
// first seen, nine more steps change nothing, and the tenth makes the eleventh frame: the effect
// goes, the order is added and the card starts, all in one step.
TEST_F(SendenPop, TheSendingEndsOnThe11thFrameShowingTheEffectsLastFrame) {
    enter(recordWith(1e6));
    openSenden();
    SendMC& send = *senden->sendMC;
    tap(senden->low_btn);
    ASSERT_TRUE(send.isStart());
    // The opening tween (0.2 s) holds the effect on frame 1.
    EXPECT_TRUE(h->waitFor([&] { return send._effect->isPlaying(); }, 10));
    EXPECT_TRUE(h->waitFor(
        [&] { return send._effect->currentFrame() == send._effect->totalFrames(); }, 60));
    EXPECT_EQ(send.compCnt, 1);
    h->step(9);
    EXPECT_TRUE(send.isStart());
    EXPECT_TRUE(game->state.orderList.empty());
    h->step(1);
    EXPECT_FALSE(send.isStart());
    EXPECT_FALSE(send.visible);
    EXPECT_EQ(game->state.orderList.size(), 1u);
    EXPECT_TRUE(senden->shosai_pop->isStart());
}

// Closing and buying exclude each other. A close asked for during the sending or under the card is
// dropped, not kept for later, which is why the window still rests on frame 20 with no close
// reported.
TEST_F(SendenPop, CloseButtonsWaitForTheSendingAndTheCardAndPurchasesForTheClose) {
    enter(recordWith(1e6));
    openSenden();
    tap(senden->low_btn);
    tap(senden->x_btn);  // during the sending
    ASSERT_TRUE(waitCard());
    tap(senden->cancel_btn);  // card up (it covers the window: try the call too)
    EXPECT_TRUE(senden->visible);
    EXPECT_EQ(senden->currentFrame(), 20);
    EXPECT_EQ(office.sendenCloses, 0);

    // The card's list button opens the stock list at once; the window closes 0.5 s later.
    tap(senden->shosai_pop->list_btn);
    EXPECT_EQ(office.stockOpens, 1);
    EXPECT_TRUE(stock->visible);
    EXPECT_TRUE(senden->visible);
    EXPECT_TRUE(h->waitFor([&] { return !senden->visible; }, 20));
    EXPECT_EQ(office.sendenCloses, 1);

    // A fresh opening closed by x: no purchase once the close was asked for.
    tap(stock->close_btn);
    openSenden();
    double money = game->state.money();
    tap(senden->x_btn);
    EXPECT_EQ(senden->currentLabel(), "endFrame");
    // Calls the purchase directly, so the refusal has to come from buy() itself and not from a
    // button that no longer takes taps.
    senden->buy(1);
    EXPECT_DOUBLE_EQ(game->state.money(), money);
    EXPECT_TRUE(h->waitFor([&] { return !senden->visible; }, 10));
    EXPECT_EQ(senden->currentFrame(), 27);
    EXPECT_EQ(office.sendenCloses, 2);
    EXPECT_FALSE(senden->sendMC->isStart());
}
