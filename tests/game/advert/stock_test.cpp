/*
 * Checks the stock list and its discard dialog against the order list in the game state and the
 * copy in the save record. A discard runs from a row's button to the dialog, then to the throw of
 * the card, and the entry leaves both lists only once that throw has ended. Rows are numbered from
 * 1 while the vectors count from 0. Because a removal renumbers the rows behind it, several tests
 * look at what happens between the confirmation and the end of the throw.
 */
#include "AdvertFixture.h"

#include "engine/display/Bitmap.h"
#include "src/game/Delete_pop.h"
#include "src/game/StockMC.h"

namespace {

engine::ValueRecord recordWithStock(const std::vector<OrderEntry>& stock) {
    engine::ValueRecord r;
    engine::ValueList list;
    for (const OrderEntry& e : stock) list.push_back(GameState::intPair(e.kigyouNo, e.openings));
    r["orderList"] = engine::Value::list(std::move(list));
    return r;
}

// Companies and openings all differ, so removing the wrong entry or changing the order shows up in
// a plain comparison.
const std::vector<OrderEntry> kThree = {{2, 3}, {5, 9}, {7, 12}};

}  // namespace

class StockPop : public AdvertTest {
  protected:
    // The path must name an existing child, because the result is dereferenced unchecked.
    bool shown(const std::string& path) { return stock->_container->find(path)->visible; }

    // Opens the discard dialog from a row and waits for its buttons.
    void askDiscard(int row) {
        // Row 1 is rows[0]. The yes button appears some frames after the dialog, so a tap made
        // without the wait below could miss it.
        tap(stock->rows[static_cast<size_t>(row - 1)]->dust_btn);
        ASSERT_TRUE(stock->delete_pop->visible);
        ASSERT_TRUE(h->waitFor([&] { return stock->delete_pop->yes_btn->visible; }, 40));
    }
};

// Each row from the second on brings its own expander, while the two extra pieces come in at 4 and
// 6 entries. With n = 4, rows 1 to 4, expander2 to expander4 and expander_ex1 show, and
// expander_ex2 stays hidden.
TEST_F(StockPop, RowsAndFramePiecesFollowTheNumberOfEntries) {
    enter();
    const std::vector<OrderEntry> all = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 10}};
    for (size_t n = 0; n <= 6; ++n) {
        game->state.orderList.assign(all.begin(), all.begin() + static_cast<long>(n));
        stock->_start();
        EXPECT_EQ(stock->zeroMC->visible, n == 0) << n;
        for (size_t i = 1; i <= 6; ++i) {
            EXPECT_EQ(stock->rows[i - 1]->visible, i <= n) << n << " row " << i;
            if (i >= 2) {
                EXPECT_EQ(shown("expander" + std::to_string(i)), i <= n) << n << " " << i;
            }
        }
        EXPECT_EQ(shown("expander_ex1"), n >= 4) << n;
        EXPECT_EQ(shown("expander_ex2"), n == 6) << n;
    }
}

// The third entry is company 7, so each text comes from the seventh table row: a fee of 700000
// reads 70万円, and genre 1 picks the icon.
TEST_F(StockPop, ARowShowsItsCompanyFeeOpeningsAndGenreIcon) {
    enter(recordWithStock(kThree));
    stock->_start();
    StockMC& row = *stock->rows[2];
    EXPECT_EQ(row.myNo, 3);
    EXPECT_EQ(textOf(row, "name_txt"), "银河电子");
    EXPECT_EQ(textOf(row, "rank_txt"), "S");
    EXPECT_EQ(textOf(row, "reward_txt"), "报酬 70万円");
    EXPECT_EQ(textOf(row, "stock_txt"), "剩余 12人");
    auto icon = row.findAs<engine::Container>("gyoshuIcon");
    ASSERT_EQ(icon->numChildren(), 1);
    auto bmp = std::dynamic_pointer_cast<engine::Bitmap>(icon->getChildAt(0));
    ASSERT_TRUE(bmp && bmp->picture);
    // Compares the picture itself with the one the bitmap table hands out for genre 1, not just
    // its presence.
    EXPECT_EQ(bmp->picture, h->main()._bitmapMasta->getGyoshuImg(1));
    stock->_reload();
    EXPECT_EQ(icon->numChildren(), 1);  // refilled, not stacked
}

TEST_F(StockPop, DiscardingTheFirstOfThreeSavesTheOtherTwoInOrder) {
    enter(recordWithStock(kThree));
    stock->_start();
    h->audio->clearEvents();
    askDiscard(1);
    EXPECT_EQ(sounds("AlertSound"), 1);
    EXPECT_EQ(textOf(*stock->delete_pop->taishouMC, "name_txt"), "白石物流");
    EXPECT_DOUBLE_EQ(stock->delete_pop->taishouMC->y, 360);

    tap(stock->delete_pop->yes_btn);
    EXPECT_EQ(sounds("FallSound"), 1);
    EXPECT_EQ(savedStock(), kThree);  // not before the throw has ended
    ASSERT_TRUE(h->waitFor([&] { return !stock->delete_pop->visible; }, 40));
    // Hiding also parks the dialog at x 3000, far right of the 640 wide picture.
    EXPECT_DOUBLE_EQ(stock->delete_pop->x, 3000);
    EXPECT_EQ(sounds("TrushSound"), 1);
    std::vector<OrderEntry> rest = {{5, 9}, {7, 12}};
    EXPECT_EQ(game->state.orderList, rest);
    EXPECT_EQ(savedStock(), rest);
    EXPECT_FALSE(stock->rows[2]->visible);
    EXPECT_EQ(textOf(*stock->rows[0], "name_txt"), "绿山建设");
}

// No cancels only before the confirmation. After yes it merely hides the dialog, and the throw
// runs on to remove row 2, company 5.
TEST_F(StockPop, NoKeepsTheEntryAndNoDuringTheThrowStillDiscards) {
    enter(recordWithStock(kThree));
    stock->_start();
    askDiscard(2);
    h->audio->clearEvents();
    tap(stock->delete_pop->no_btn);
    EXPECT_EQ(sounds("CancelSound"), 1);
    EXPECT_FALSE(stock->delete_pop->visible);
    // As long as a throw is given elsewhere, so a discard that went ahead in spite of the no would
    // have shown by now.
    h->step(40);
    EXPECT_EQ(game->state.orderList, kThree);

    askDiscard(2);
    tap(stock->delete_pop->yes_btn);
    tap(stock->delete_pop->no_btn);  // while the card flies
    EXPECT_FALSE(stock->delete_pop->visible);
    h->step(40);
    std::vector<OrderEntry> rest = {{2, 3}, {7, 12}};
    EXPECT_EQ(savedStock(), rest);
}

// Hiding the dialog makes the rows reachable while a discard is still pending. A second request
// must be refused then, because its row number would apply to a list that is about to shrink from
// three entries to two.
TEST_F(StockPop, ADiscardAskedForDuringAThrowIsRefusedSoNoOtherEntryGoes) {
    enter(recordWithStock(kThree));
    stock->_start();
    askDiscard(1);
    tap(stock->delete_pop->yes_btn);
    tap(stock->delete_pop->no_btn);  // hide the dialog while the card flies
    // The rows still show the old numbering; row 3 would point past the end once row 1 goes.
    stock->call_DeleteDialog(3);
    EXPECT_FALSE(stock->delete_pop->visible);
    h->step(40);
    std::vector<OrderEntry> rest = {{5, 9}, {7, 12}};
    EXPECT_EQ(savedStock(), rest);
    askDiscard(2);  // once the throw is over the rows answer again
}

// The close takes effect within the tap: the list is hidden, moved to x 3000 and reported once to
// its owner, with no animation to wait for.
TEST_F(StockPop, CloseMovesTheListAwayAndReportsToTheOffice) {
    enter();
    stock->_start();
    EXPECT_TRUE(stock->visible);
    tap(stock->close_btn);
    EXPECT_FALSE(stock->visible);
    EXPECT_DOUBLE_EQ(stock->x, 3000);
    EXPECT_EQ(office.childCloses, 1);
    EXPECT_EQ(sounds("ClickSound"), 1);
}
