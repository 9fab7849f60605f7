/*
 * Checks what the renovation shop shows and does for a room that is locked, too dear, buyable,
 * already bought or current. A test enters with a repaid level, sets the money, opens the shop,
 * turns the carousel and goes through select, the purchase dialog and the completion. A repaid
 * level that is too low is refused at select, while too little money is refused only at the
 * dialog's buy button. Results are read from the cards, the game state and the saved values.
 */
#include "tests/game/renovation/ShopFixture.h"

namespace {

// Level 4 is one short of the 5 that room 3 asks for, and the money is plentiful, so only the
// level can cause the refusal. Two turns from room 1 bring room 3 to the front.
TEST_F(ShopTest, ALockedRoomShowsItsRequirementAndRefusesTheSelect) {
    enter(4, 1e9);
    open();
    next();
    next();
    ASSERT_EQ(carousel->selectNo(), 3);
    KaisouMC& c = *card(3);
    EXPECT_EQ(c.mustLv, 5);
    EXPECT_TRUE(c.joukenMC->visible);
    EXPECT_NE(c.jouken_txt->text.find(
                  MyUtil::converYenString(static_cast<double>(tables().getTotalVal(5)))),
              std::string::npos)
        << c.jouken_txt->text;
    EXPECT_TRUE(c._lock->visible);
    EXPECT_EQ(c._lock->currentFrame(), 1);
    EXPECT_FALSE(c.selectMC->visible);
    EXPECT_TRUE(h->shot("renovation_locked.png"));
    EXPECT_EQ(shop->quality_txt->text, "?");
    EXPECT_EQ(carousel->cost_txt->text, MyUtil::converYenString(price(3)) + "円");
    // The harness's count may already include earlier plays, so the test compares it with the
    // value just before the tap.
    int cancels = sounds("CancelSound");
    tapOn(shop->select_btn);
    EXPECT_EQ(sounds("CancelSound"), cancels + 1);
    EXPECT_FALSE(shop->kakunin_pop->visible);
}

TEST_F(ShopTest, MoneyExactlyThePriceBuysAndLeavesNothing) {
    enter(2, 0);
    // The price comes from the game's tables, which exist only once enter() has built the game, so
    // the money is set here and not passed to enter().
    game->state.setMoney(price(2));
    open();
    next();
    KaisouMC& c = *card(2);
    EXPECT_TRUE(c.selectMC->visible);
    EXPECT_EQ(c.selectMC->currentFrame(), 2) << "the buyable mark";
    EXPECT_EQ(c._lock->currentFrame(), 1);
    EXPECT_TRUE(h->shot("renovation_buyable.png"));
    EXPECT_EQ(shop->quality_txt->text, tables().getRoomRankFlavor(2)) << "the level is met";
    tapOn(shop->select_btn);
    Kaisou_Dialog& d = *shop->kakunin_pop;
    ASSERT_TRUE(d.visible);
    EXPECT_EQ(d.cost_txt->text, MyUtil::converYenString(price(2)) + "円");
    EXPECT_TRUE(d._mc->_lock->visible);
    EXPECT_FALSE(d._mc->joukenMC->visible);
    EXPECT_EQ(d.before_quality_txt->text, tables().getRoomRankFlavor(1));
    EXPECT_EQ(d.after_quality_txt->text, tables().getRoomRankFlavor(2));
    EXPECT_EQ(d.flavor_txt->text, tables().getStageFlavor(2));
    tapOn(d.buy_btn);
    // Price minus price leaves 0, so a balance equal to the price is enough. One yen less is
    // refused in the next test.
    EXPECT_DOUBLE_EQ(game->state.money(), 0);
    EXPECT_EQ(game->state.stageLv, 2);
    EXPECT_FALSE(d.visible);
    EXPECT_TRUE(shop->reformed_pop->visible);
    // Saved with the purchase: the room, the list of rooms bought and the money.
    EXPECT_EQ(h->so().get("roomLv").toInt(), 2);
    EXPECT_TRUE(savedBought(2));
    EXPECT_DOUBLE_EQ(h->so().get("money").toNumber(), 0);
    EXPECT_EQ(sounds("Hensai2Sound"), 1) << "the office's payment";
}

TEST_F(ShopTest, TooLittleMoneyShowsTheRedPadlockAndTheBuyRefuses) {
    enter(2, 0);
    game->state.setMoney(price(2) - 1);
    open();
    next();
    EXPECT_TRUE(card(2)->_lock->visible);
    // Padlock frame 2 marks a room whose level is met but whose price is not; frame 1 stands both
    // on a locked room and on one that can be bought.
    EXPECT_EQ(card(2)->_lock->currentFrame(), 2);
    EXPECT_FALSE(card(2)->selectMC->visible);
    EXPECT_TRUE(h->shot("renovation_too_dear.png"));
    tapOn(shop->select_btn);
    ASSERT_TRUE(shop->kakunin_pop->visible) << "the dialog opens all the same";
    EXPECT_TRUE(h->shot("renovation_too_dear_dialog.png"));
    int cancels = sounds("CancelSound");
    tapOn(shop->kakunin_pop->buy_btn);
    EXPECT_EQ(sounds("CancelSound"), cancels + 1);
    EXPECT_TRUE(shop->kakunin_pop->visible);
    EXPECT_DOUBLE_EQ(game->state.money(), price(2) - 1);
    EXPECT_EQ(game->state.stageLv, 1);
    tapOn(shop->kakunin_pop->cancel_btn);
    EXPECT_FALSE(shop->kakunin_pop->visible);
    // One cancel sound came from the refused buy and the second comes from the cancel button
    // itself.
    EXPECT_EQ(sounds("CancelSound"), cancels + 2);
}

TEST_F(ShopTest, SwitchingToABoughtRoomCostsNothing) {
    engine::ValueRecord r;
    // The list is indexed by room number, so entry 0 belongs to no room, and entries 1 and 2 mark
    // rooms 1 and 2 as bought.
    r["room_kaihou"] = engine::ValueList{engine::Value(0), engine::Value(1), engine::Value(1)};
    r["roomLv"] = 2;
    enter(2, 0, std::move(r));
    open();
    // The carousel starts at room 1 even though the current room is 2, so the select below is a
    // switch without any turn.
    ASSERT_EQ(carousel->selectNo(), 1);
    EXPECT_FALSE(card(1)->selectMC->visible) << "bought but not the current room";
    EXPECT_EQ(card(2)->selectMC->currentFrame(), 1) << "the current room";
    EXPECT_TRUE(card(2)->selectMC->visible);
    tapOn(shop->select_btn);
    EXPECT_EQ(shop->kakunin_pop->cost_txt->text, "已购买");
    EXPECT_FALSE(shop->kakunin_pop->_mc->_lock->visible);
    tapOn(shop->kakunin_pop->buy_btn);
    EXPECT_EQ(game->state.stageLv, 1);
    // The balance was 0 from the start, so the switch can neither need money nor take any.
    EXPECT_DOUBLE_EQ(game->state.money(), 0);
    EXPECT_EQ(h->so().get("roomLv").toInt(), 1);
}

TEST_F(ShopTest, TheCurrentRoomCanBeChosenAgainAndPlaysTheCompletion) {
    enter(0, 50000);
    open();
    tapOn(shop->select_btn);
    Kaisou_Dialog& d = *shop->kakunin_pop;
    ASSERT_TRUE(d.visible);
    EXPECT_EQ(d.cost_txt->text, "已购买");
    // Old and new room are the same here, so both sides of the dialog show one quality.
    EXPECT_EQ(d.before_quality_txt->text, d.after_quality_txt->text);
    tapOn(d.buy_btn);
    EXPECT_EQ(game->state.stageLv, 1);
    EXPECT_DOUBLE_EQ(game->state.money(), 50000);
    EXPECT_TRUE(shop->reformed_pop->visible);
    EXPECT_EQ(shop->completion->nameMC->main_txt->text, tables().getRoomName(1));
}

TEST_F(ShopTest, TheCompletionSoundsShowsItsCloseLoopsAndClosesTheShop) {
    enter(2, 0);
    game->state.setMoney(price(2));
    open();
    buyRoomTwo();
    RoomPurchaseMC& done = *shop->completion;
    EXPECT_FALSE(done.close_btn->visible);
    EXPECT_TRUE(done._blizzard->visible);
    EXPECT_TRUE(done._blizzard->isPlaying());
    // The completion is a timeline: frame 13 sounds, frame 34 brings up the close button, and
    // frame 75 jumps back to loopFrame. The waits follow that order.
    ASSERT_TRUE(h->waitFor([&] { return done.currentFrame() == 13; }, 20));
    EXPECT_EQ(sounds("KaisouSound"), 1);
    ASSERT_TRUE(h->waitFor([&] { return done.close_btn->visible; }, 30));
    EXPECT_EQ(done.currentFrame(), 34);
    // Entering frame 75 jumps back at once.
    ASSERT_TRUE(h->waitFor([&] { return done.currentFrame() == 74; }, 50));
    // Frame 75 is never seen from outside: the step that enters it already ends on loopFrame,
    // which is why the wait above stops at 74.
    h->step();
    EXPECT_EQ(done.currentFrame(), done.frameOfLabel("loopFrame"));
    EXPECT_TRUE(done.isPlaying());
    EXPECT_EQ(sounds("KaisouSound"), 1) << "the loop does not sound again";
    // Kept to compare with the second purchase below, which must not start the confetti from its
    // beginning.
    int confettiFrame = done._blizzard->currentFrame();

    // The button is dimmed by hand as a probe. It has its plain colours again after the close only
    // if the office reacted to it.
    game->officeScene->eigyou_btn->colorTransform = engine::ColorTransform::dimmed(0.5);
    tapOn(done.close_btn);
    EXPECT_FALSE(shop->reformed_pop->visible);
    EXPECT_FALSE(shop->visible) << "the completion closes the shop";
    EXPECT_FALSE(done._blizzard->visible);
    EXPECT_FALSE(done._blizzard->isPlaying());
    EXPECT_FALSE(done.isPlaying());
    EXPECT_EQ(game->officeScene->eigyou_btn->colorTransform, engine::ColorTransform{})
        << "the office heard the close";

    // The next purchase's confetti goes on from where it stopped.
    open();
    // No turn is needed: the carousel still stands on room 2 from the purchase.
    tapOn(shop->select_btn);
    tapOn(shop->kakunin_pop->buy_btn);  // room 2 again, now a switch
    // The clip plays on for a few frames around the taps, so the frame is compared with a margin
    // of 3.
    EXPECT_NEAR(done._blizzard->currentFrame(), confettiFrame, 3);
}

TEST_F(ShopTest, AfterAPurchaseTheNewRoomHasTheMarkAndTheOldOneNone) {
    enter(2, 0);
    game->state.setMoney(price(2));
    open();
    buyRoomTwo();
    // The close button appears at frame 34 of the completion, so 40 frames are enough for the tap
    // below to find it.
    h->step(40);
    tapOn(shop->completion->close_btn);
    open();
    EXPECT_TRUE(card(2)->selectMC->visible);
    // Mark frame 1 stands for the current room, whereas frame 2 was the buyable mark before the
    // purchase.
    EXPECT_EQ(card(2)->selectMC->currentFrame(), 1);
    EXPECT_FALSE(card(1)->selectMC->visible);
    EXPECT_FALSE(card(2)->_lock->visible);
}

}  // namespace
