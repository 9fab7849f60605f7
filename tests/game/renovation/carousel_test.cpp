/*
 * Turns the shop's ring of six room cards by arrows and swipes and checks which card stands where.
 * The front slot has z 0, its two neighbours z 100, and the cards behind them z 200 with no
 * opacity. While a turn plays, the price is hidden and further taps on next or select have no
 * effect; once it ends, selectNo() gives the room in front. The order of the children must follow
 * depth, because later children are drawn on top.
 */
#include "tests/game/renovation/ShopFixture.h"

namespace {

TEST_F(ShopTest, TheFirstOpeningShowsRoomOneWithSixAndTwoBesideIt) {
    enter(0, 0);
    open();
    EXPECT_TRUE(shop->visible);
    EXPECT_EQ(carousel->selectNo(), 1);
    ASSERT_TRUE(at(0) && at(100, -1) && at(100, 1));
    EXPECT_EQ(at(0)->loadNo(), 1);
    EXPECT_EQ(at(100, -1)->loadNo(), 6);
    EXPECT_EQ(at(100, 1)->loadNo(), 2);
    EXPECT_DOUBLE_EQ(at(0)->alpha, 1);
    EXPECT_DOUBLE_EQ(at(100, -1)->alpha, 0.5);
    // With room 1 in front and rooms 6 and 2 beside it, the other three cards share the back of
    // the ring, where they cannot be seen.
    for (int room : {3, 4, 5}) {
        EXPECT_EQ(card(room)->z, 200) << room;
        EXPECT_EQ(card(room)->alpha, 0) << room;
    }
    EXPECT_TRUE(carousel->_under->visible);
    EXPECT_EQ(carousel->cost_txt->text, "已购买");
    // Drawn by depth from the start: the front card last, the back cards first.
    const auto& kids = carousel->children();
    EXPECT_EQ(kids.back(), at(0));
    EXPECT_LT(carousel->getChildIndex(card(4).get()), carousel->getChildIndex(card(2).get()));
}

TEST_F(ShopTest, TurnsGoRoundTheRingBothWays) {
    enter(0, 0);
    open();
    for (int room : {2, 3, 4}) {
        next();
        EXPECT_EQ(carousel->selectNo(), room);
        EXPECT_EQ(at(0), card(room));
    }
    EXPECT_EQ(at(100, -1), card(3));
    EXPECT_EQ(at(100, 1), card(5));
    // Four steps back from room 4 pass 3, 2 and 1 and end on 6, so the ring is crossed at its
    // seam.
    for (int i = 0; i < 4; ++i) prev();
    EXPECT_EQ(carousel->selectNo(), 6) << "before room 1 comes room 6";
    EXPECT_EQ(at(100, 1), card(1));
    next();
    EXPECT_EQ(carousel->selectNo(), 1) << "after room 6 comes room 1";
}

TEST_F(ShopTest, ASecondNextDuringATurnSoundsButDoesNotTurn) {
    enter(0, 0);
    open();
    int clicks = sounds("DoubleClickSound");
    tapOn(shop->next_btn);
    ASSERT_TRUE(carousel->isTweening());
    EXPECT_FALSE(carousel->_under->visible) << "the price hides while the cards move";
    // This tap falls within the first turn. It sounds, but is neither carried out nor queued: the
    // carousel ends on room 2, not 3.
    tapOn(shop->next_btn);
    h->step(Turn);
    EXPECT_EQ(sounds("DoubleClickSound"), clicks + 2);
    EXPECT_EQ(carousel->selectNo(), 2);
    EXPECT_TRUE(carousel->_under->visible);
    // Selecting while a turn plays does nothing, without a sound.
    tapOn(shop->next_btn);
    // Taken again after the tap on next, which has its own click, so that only the select is
    // measured.
    clicks = sounds("DoubleClickSound");
    int cancels = sounds("CancelSound");
    tapOn(shop->select_btn);
    EXPECT_EQ(sounds("DoubleClickSound"), clicks);
    EXPECT_EQ(sounds("CancelSound"), cancels);
    h->step(Turn);
    EXPECT_FALSE(shop->kakunin_pop->visible);
}

TEST_F(ShopTest, MidTurnTheCardsAreBetweenTheirSlotsAndDrawnByDepth) {
    enter(0, 0);
    open();
    tapOn(shop->next_btn);  // the turn runs through one of these frames
    // A turn lasts 0.3 s. These frames leave it under way, so both cards must lie strictly between
    // z 0 and z 100.
    h->step(2);
    ASSERT_TRUE(carousel->isTweening());
    // Room 1 leaves the front for the left, room 2 comes in from the right.
    EXPECT_GT(card(1)->z, 0);
    EXPECT_LT(card(1)->z, 100);
    EXPECT_GT(card(2)->z, 0);
    EXPECT_LT(card(2)->z, 100);
    const auto& kids = carousel->children();
    for (size_t i = 1; i < kids.size(); ++i) {
        auto a = std::dynamic_pointer_cast<KaisouMC>(kids[i - 1]);
        auto b = std::dynamic_pointer_cast<KaisouMC>(kids[i]);
        // The container also has children that are not cards. Their cast gives null, and pairs
        // with one of them are skipped.
        if (a && b) {
            EXPECT_GE(a->z, b->z) << "the nearer card is drawn later";
        }
    }
    EXPECT_TRUE(h->shot("carousel_midturn.png"));
}

TEST_F(ShopTest, SwipesTurnWithoutTheTapGuardAlsoBehindTheDialog) {
    // Level 2 is needed for room 2, since a locked room would refuse the select and no dialog
    // would open to swipe on.
    enter(2, 0);
    game->state.setMoney(price(2) * 10);
    open();
    h->press({500, 600});
    h->release({300, 605});  // to the left: the next room
    h->step(Turn);
    EXPECT_EQ(carousel->selectNo(), 2);
    tapOn(shop->select_btn);
    ASSERT_TRUE(shop->kakunin_pop->visible);
    h->press({200, 300});
    h->release({450, 300});  // to the right, on the dialog: the previous room
    h->step(Turn);
    EXPECT_EQ(carousel->selectNo(), 1);
}

TEST_F(ShopTest, TheCarouselKeepsItsPlaceBetweenOpeningsOfOneVisit) {
    enter(0, 0);
    open();
    next();
    next();
    tapOn(shop->x_btn);
    EXPECT_FALSE(shop->visible);
    // Closing moves the popup to its parking place as well as hiding it. The carousel is not
    // reset, so the next opening shows room 3 again.
    EXPECT_EQ(shop->x, Popup::PARK_X);
    open();
    EXPECT_EQ(carousel->selectNo(), 3);
}

}  // namespace
