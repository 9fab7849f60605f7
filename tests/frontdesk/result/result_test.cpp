/*
 * Checks the day's result screen: its amounts, the timed reveal, the detail rows and the way on to
 * the office. setResult fills the texts, marks and rows and stores a new best at once, without
 * moving anything; show then starts the reveal, which is followed frame by frame. The buttons are
 * tapped once the reveal has run its kRevealFrames. Sounds are counted from the start of the game,
 * so later checks compare with a count taken just before the action.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ResultFixture.h"
#include "src/common/MyUtil.h"
#include "src/frontdesk/ShousaiMC.h"
#include "src/game/OfficeScene.h"
#include "src/services/SaveData.h"
#include "src/shell/Main.h"

namespace {

// Covers the four judgements, with a fee of 0 for the miss and the arrest. The fees add up to
// 1,402,000, the sum the tests pass to setResult as its first argument.
const std::vector<DayResultRow> kFive = {
    resultRow(1, "CRITICAL", 123000, 3), resultRow(2, "HIT", 45000, 7), resultRow(3, "MISS", 0, 3),
    resultRow(4, "ARREST", 0, 7), resultRow(5, "HIT", 1234000, 1)};

TEST_F(ResultScreen, ADayWithoutPlacementsShowsNoMarksNoFeesAndNoRows) {
    // The arguments are fees, battle bonus, coins and rows; the total is 0 + 3000 + 12000.
    rs->setResult(0, 3000, 12000, {});
    EXPECT_EQ(rs->TOBREL_NUM, 0);
    EXPECT_EQ(rs->TOTAL, 15000);
    EXPECT_EQ(a->chukai_txt->text, "0円");
    EXPECT_EQ(a->houshou_txt->text, "3000円");
    EXPECT_EQ(a->coin_txt->text, "1万2000円");
    EXPECT_EQ(a->total_txt->text, "1万5000円");
    show();
    h.step(kRevealFrames);
    EXPECT_TRUE(shown(a->tobrelIcons)) << "the group shows at step 1, its marks do not";
    EXPECT_EQ(marksShown(), 0);
    for (auto& r : pop->_list) EXPECT_FALSE(r->visible);
    for (auto& c : pop->chain) EXPECT_FALSE(c->visible);
}

TEST_F(ResultScreen, FivePlacementsShowFiveMarksAndFiveRows) {
    rs->setResult(123000 + 45000 + 1234000, 0, 0, kFive);
    // Counts the marks by their own flags, so they can be checked before the reveal has shown the
    // group around them.
    EXPECT_EQ(marksShown(), 5);
    EXPECT_EQ(pop->LEND_NUM, 5);
    EXPECT_EQ(pop->pageNo, 1);
    const Tables& t = *h.main()._tables;
    struct Want {
        int frame;
        const char* fee;
    };
    // CRITICAL and HIT share frame 1 of the judgement clip, MISS is frame 2 and ARREST frame 3.
    const Want want[5] = {
        {1, "12万3000円"}, {1, "4万5000円"}, {2, "0円"}, {3, "0円"}, {1, "123万4000円"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const ShousaiMC& r = *pop->_list[i];
        const DayResultRow& d = kFive[i];
        EXPECT_TRUE(r.visible);
        EXPECT_EQ(r.judgeMC->currentFrame(), want[i].frame);
        EXPECT_EQ(r.houshu_txt->text, want[i].fee);
        EXPECT_EQ(r.name_txt->text, t.getNameMasta(d.tableNo));
        EXPECT_EQ(r.kigyou_txt->text, t.getKigyouName(d.kigyou));
        EXPECT_EQ(r.per_txt->text,
                  std::to_string(game->state.getSeikouritsu(d.tableNo, d.kigyou)) + "%");
        ASSERT_NE(r.photo->picture, nullptr);
        EXPECT_EQ(r.photo->picture->name, "Fw_" + std::to_string(t.getSkinNo(d.tableNo)) + "_1");
        // centred on its holder
        EXPECT_DOUBLE_EQ(r.photo->x, -r.photo->picture->width / 2);
        EXPECT_DOUBLE_EQ(r.photo->y, -r.photo->picture->height / 2);
    }
}

TEST_F(ResultScreen, TheLargestFeeFitsItsRow) {
    // A row limits its fee by itself, independently of the total: 9e12 is shown as 2,147,483,647,
    // the largest 32-bit value, which is also the longest text the box must hold.
    rs->setResult(0, 0, 0, {resultRow(1, "HIT", 9e12, 3)});
    const ShousaiMC& r = *pop->_list[0];
    EXPECT_EQ(r.houshu_txt->text, "21亿4748万3647円");
    EXPECT_LE(r.houshu_txt->textWidth(), r.houshu_txt->boxWidth);
}

TEST_F(ResultScreen, ARaidedDayIsAllArrestsWithNothingToShowAndRiskLevelOne) {
    game->state.setRiskPoint(80);
    std::vector<PlacementRecord> records = {{1, 3}, {2, 7}};
    // Has to run before setResult: it works out the fees left in state.chukai and lowers the risk
    // from 80 to the level the icon shows.
    std::vector<DayResultRow> rows = game->state.resultCalc(records, true);
    rs->setResult(game->state.chukai, 0, 0, rows);
    EXPECT_EQ(rs->TOTAL, 0);
    EXPECT_FALSE(rs->newRecordFlg);
    EXPECT_EQ(a->total_txt->text, "0円");
    EXPECT_EQ(a->_hyoka->currentFrame(), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pop->_list[i]->judgeMC->currentFrame(), 3);
        EXPECT_EQ(pop->_list[i]->houshu_txt->text, "0円");
    }
    EXPECT_FALSE(pop->_list[2]->visible);
}

// At rest the chains lie beneath their rows: nothing of them shows past a row's right edge.
TEST_F(ResultScreen, TheDetailRowsChainsStayBeneathTheRowsAtRest) {
    rs->setResult(123000 + 45000 + 1234000, 0, 0, kFive);
    show();
    h.step(kRevealFrames);
    tapOn(a->shousai_btn);
    h.step(40);
    ASSERT_FALSE(pop->isOpening());

    // No frame passes between the two pictures and only the chains are hidden in between, so a
    // pixel that differs belongs to a chain.
    auto draw = [&] {
        engine::OffscreenRenderer out(640, 960);
        out.render(*h.stage);
        return out.pixels();
    };
    engine::PixelBuffer with = draw();
    for (auto& c : pop->chain) c->visible = false;
    engine::PixelBuffer without = draw();
    // Comparison starts one column past the whole part of the right edge, leaving out a column the
    // row may cover in part.
    engine::Rect row = pop->_list[0]->find("_panel")->getBounds(nullptr);
    int differ = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = int(row.right()) + 1; x < 640; ++x)
            if (with.argb[y * 640 + x] != without.argb[y * 640 + x]) ++differ;
    EXPECT_EQ(differ, 0) << "chain points right of the rows";
}

TEST_F(ResultScreen, TheRiskIconShowsTheLevelAfterTheJudgement) {
    // The expected frame comes from the state itself, so this checks that the icon follows the
    // level, not where the levels begin.
    for (int risk : {0, 24, 25, 50, 75, 100}) {
        game->state.setRiskPoint(risk);
        rs->setResult(0, 0, 0, {});
        EXPECT_EQ(a->_hyoka->currentFrame(), game->state.getRiskLv()) << risk;
    }
}

TEST_F(ResultScreen, AmountsPastThe32BitRangeShowTheLargestItHolds) {
    // Each part fits into 32 bits, but their sum of 3.5e9 does not, so the total is limited while
    // the parts stay exact.
    rs->setResult(2e9, 1.5e9, 0, {});
    EXPECT_EQ(rs->TOTAL, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(a->total_txt->text, "21亿4748万3647円");
    EXPECT_LE(a->total_txt->textWidth(), a->total_txt->boxWidth) << "the longest total fits";
    EXPECT_EQ(rs->CHUKAI, 2000000000);
    EXPECT_EQ(rs->BATTLEBONUS, 1500000000);
    // Values out of range stop at the nearest limit, NaN becomes 0 and fractions are cut off, not
    // rounded.
    EXPECT_EQ(ResultMC::toInt32(-3e10), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ResultMC::toInt32(std::nan("")), 0);
    EXPECT_EQ(ResultMC::toInt32(1234.9), 1234);
    // The record receives the limited total, not the 3.5e9.
    EXPECT_EQ(SaveData::readNumber(h.so(), "maxResult"), 2147483647.0);
}

// The new-best mark against a stored best of 50,000.
class ResultBest : public ResultScreen {
  protected:
    ResultBest() : ResultScreen(50000) {}
};

TEST_F(ResultBest, OnlyATotalAboveTheStoredBestIsANewBestStoredAtOnce) {
    struct Case {
        double fees, bonus, coins;
        bool best;
        double stored;
    };
    // The totals are 50,000, 49,999 and 50,001: equalling the best is not enough.
    const Case cases[] = {{30000, 20000, 0, false, 50000},
                          {30000, 19000, 999, false, 50000},
                          {30000, 20000, 1, true, 50001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // A new best overwrites the record, so it is put back to keep the cases independent of
        // their order.
        h.so().set("maxResult", 50000.0);
        rs->setResult(c.fees, c.bonus, c.coins, {});
        EXPECT_EQ(rs->newRecordFlg, c.best);
        // Stored before the reveal starts, so a player who leaves during it keeps the new best.
        EXPECT_EQ(SaveData::readNumber(h.so(), "maxResult"), c.stored) << "before the start";
        EXPECT_FALSE(a->recordMC->visible);
    }
}

TEST_F(ResultBest, TheNewBestMarkShowsOnlyAtTheEndOfTheReveal) {
    rs->setResult(60000, 0, 0, {});
    show();
    // Stops at frame 215, which is step 9; the mark belongs to step 10 at frame 235.
    h.step(kRevealFrames - 20);
    EXPECT_TRUE(a->tw_btn->visible) << "the share button shows at step 9";
    EXPECT_FALSE(a->recordMC->visible);
    h.step(20);
    EXPECT_TRUE(a->recordMC->visible);
}

TEST_F(ResultBest, AnEqualDayEndsWithoutTheMark) {
    rs->setResult(50000, 0, 0, {});
    show();
    h.step(kRevealFrames + 5);
    EXPECT_TRUE(a->day_btn->visible);
    EXPECT_FALSE(a->recordMC->visible);
}

TEST_F(ResultScreen, TheRevealStepsTwentyFramesApartWithTheirSounds) {
    rs->setResult(123000 + 45000 + 1234000, 5000, 2000, kFive);
    show();
    EXPECT_FALSE(a->tobrelIcons->visible);
    EXPECT_FALSE(a->day_btn->visible);
    EXPECT_FALSE(a->shousai_btn->visible);

    h.step(4);
    screenshot("result_dropping.png");
    // The clip starts on frame 1, so six steps put it on frame 7 and 22 steps on frame 23.
    h.step(2);  // frame 7
    EXPECT_EQ(plays("ChainSound"), 1);
    h.step(16);  // frame 23
    EXPECT_EQ(plays("Chain2Sound"), 1);

    // Step k comes 35 + 20 k frames after the start.
    h.step(54 - 22);
    // 54 frames in, one short of step 1 at frame 55.
    EXPECT_EQ(plays("DonSound"), 0);
    EXPECT_FALSE(a->tobrelIcons->visible);
    const engine::DisplayPtr parts[] = {a->tobrelIcons, a->chukai_txt, a->houshou_txt, a->coin_txt};
    // Each turn begins one frame before its step: one frame brings the part and its sound, 19 more
    // lead up to the next step.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(parts[k - 1]->visible);
        h.step(1);
        EXPECT_EQ(plays("DonSound"), k);
        EXPECT_TRUE(parts[k - 1]->visible);
        h.step(19);
    }
    screenshot("result_revealing.png");
    // now 35 + 80 + 19 frames in; step 5 plays the total clip
    EXPECT_FALSE(a->totalMC->isPlaying());
    h.step(1);
    EXPECT_TRUE(a->totalMC->isPlaying());
    EXPECT_FALSE(a->total_txt->visible);
    // Step 5 came at frame 135, so this reaches 166, the last frame without the total.
    h.step(31);
    EXPECT_FALSE(a->total_txt->visible);
    EXPECT_EQ(plays("TotalSound"), 0);
    h.step(1);
    EXPECT_TRUE(a->total_txt->visible) << "32 frames after step 5";
    EXPECT_EQ(plays("TotalSound"), 1);
    EXPECT_EQ(plays("DonSound"), 4);

    // 167 frames have passed; 47 more stop at 214, just before step 9.
    h.step(215 - 168);
    EXPECT_FALSE(a->tw_btn->visible);
    EXPECT_FALSE(a->_hyoka->visible);
    h.step(1);
    EXPECT_TRUE(a->tw_btn->visible);
    EXPECT_TRUE(a->_hyoka->visible);
    EXPECT_FALSE(a->day_btn->visible);
    h.step(19);
    EXPECT_FALSE(a->day_btn->visible);
    EXPECT_EQ(plays("ResultSound"), 0);
    h.step(1);
    EXPECT_TRUE(a->day_btn->visible);
    EXPECT_TRUE(a->shousai_btn->visible);
    EXPECT_EQ(h.main().mainSoundFlg, 8);
    EXPECT_EQ(plays("ResultSound"), 1);
    EXPECT_FALSE(a->startFlg);

    // The total clip rests on its last frame; the panel loops 55..135 from here on.
    h.step(60);
    EXPECT_FALSE(a->totalMC->isPlaying());
    EXPECT_EQ(a->totalMC->currentFrame(), 60);
    // One round from 55 to 134 takes 80 frames, so 200 frames are enough to meet both ends of the
    // loop.
    int lo = 1000, hi = 0;
    for (int i = 0; i < 200; ++i) {
        h.step(1);
        lo = std::min(lo, a->currentFrame());
        hi = std::max(hi, a->currentFrame());
    }
    EXPECT_EQ(lo, 55);
    EXPECT_EQ(hi, 134) << "entering 135 jumps straight back to 55";
    EXPECT_EQ(plays("DonSound"), 4) << "the loop never reveals again";
    EXPECT_EQ(plays("ChainSound"), 1);
}

TEST_F(ResultScreen, ThePanelStandsStillUntilTheStart) {
    rs->setResult(1000, 0, 0, {});
    // Filling in the result does not start the clips; without show nothing moves or sounds.
    h.step(100);
    EXPECT_EQ(a->currentFrame(), 1);
    EXPECT_EQ(a->totalMC->currentFrame(), 1);
    EXPECT_EQ(plays("ChainSound") + plays("DonSound"), 0);
}

TEST_F(ResultScreen, TheAdRectangleIsTheRectPlaceholderInScreenCoordinates) {
    rs->setResult(0, 0, 0, {});
    show();
    // The placeholder's position counts from the panel, so the panel's own is added. show has
    // moved the screen from its parking place at x 3000 to 0, which makes the sum a screen
    // position.
    EXPECT_DOUBLE_EQ(rs->adRect.x, a->_rect->x + a->x);
    EXPECT_DOUBLE_EQ(rs->adRect.y, a->_rect->y + a->y);
    EXPECT_DOUBLE_EQ(rs->adRect.width, a->_rect->width());
    EXPECT_DOUBLE_EQ(rs->adRect.height, a->_rect->height());
    EXPECT_DOUBLE_EQ(rs->adRect.reloadSeconds, 120);
    engine::Rect r = a->_rect->getBounds(h.stage.get());
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.w, 640);
}

TEST_F(ResultScreen, TheDetailsSlideInAndOutAndOpeningTwiceDoesNothingMore) {
    rs->setResult(123000 + 45000 + 1234000, 0, 0, kFive);
    show();
    h.step(kRevealFrames);
    // The reveal has already played the chain sound, so the checks below count from here.
    int chains = plays("ChainSound");
    int clicks = plays("ClickSound");
    tapOn(a->shousai_btn);
    EXPECT_EQ(plays("ClickSound"), clicks + 1);
    EXPECT_EQ(plays("ChainSound"), chains + 1);
    EXPECT_TRUE(pop->visible);
    EXPECT_TRUE(pop->isOpening());
    EXPECT_DOUBLE_EQ(pop->x, 100);
    EXPECT_DOUBLE_EQ(pop->y, 100);

    h.step(5);
    double x1 = pop->_list[0]->x;
    EXPECT_LT(x1, Shousai_pop::ROW_IN_X);
    // A second start must neither sound again nor send the rows back to their starting place.
    pop->_start();  // again while sliding in
    EXPECT_EQ(plays("ChainSound"), chains + 1);
    EXPECT_TRUE(pop->isOpening());
    h.step(1);
    EXPECT_LT(pop->_list[0]->x, x1) << "the slide went on from where it was";

    h.step(30);  // the last row lands 0.8 s after the start
    EXPECT_FALSE(pop->isOpening());
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(pop->_list[i]->x, Shousai_pop::ROW_X);
        // Chains are placed by their centre, so half the width comes off the target position.
        EXPECT_DOUBLE_EQ(pop->chain[i]->x, Shousai_pop::CHAIN_X - pop->chain[i]->width() / 2);
    }
    screenshot("result_details.png");

    // Closing needs no tap guard: a bare release is enough.
    engine::Rect r = pop->close_btn->getBounds(h.stage.get());
    h.release(engine::Point{r.x + r.w / 2, r.y + r.h / 2});
    h.step(1);
    EXPECT_TRUE(pop->isClosing());
    EXPECT_EQ(plays("ChainSound"), chains + 2);
    // Closing plays the chain sound but no click.
    EXPECT_EQ(plays("ClickSound"), clicks + 1);
    h.release(engine::Point{r.x + r.w / 2, r.y + r.h / 2});
    h.step(1);
    EXPECT_EQ(plays("ChainSound"), chains + 2) << "closing while it slides out does nothing";
    h.step(30);
    EXPECT_FALSE(pop->visible);
    for (auto& row : pop->_list) EXPECT_DOUBLE_EQ(row->x, Shousai_pop::ROW_OUT_X);

    // Open again: the rows come in from the right once more.
    tapOn(a->shousai_btn);
    h.step(1);
    // The rows set off one after another, so the fifth has not entered yet after one frame.
    EXPECT_GT(pop->_list[4]->x, 640) << "the last row waits off screen for its turn";
    h.step(30);
    EXPECT_DOUBLE_EQ(pop->_list[4]->x, Shousai_pop::ROW_X);
}

TEST_F(ResultScreen, TheNextDayButtonLeadsToTheOffice) {
    rs->setResult(123000 + 45000 + 1234000, 38000, 6000, kFive);
    show();
    h.step(kRevealFrames);
    screenshot("result_revealed.png");
    // A release without its press fails the tap guard.
    engine::Rect r = a->day_btn->getBounds(h.stage.get());
    h.release(engine::Point{r.x + r.w / 2, r.y + r.h / 2});
    h.step(40);
    EXPECT_EQ(game->officeScene, nullptr);
    int clicks = plays("ClickSound");
    tapOn(a->day_btn);
    EXPECT_EQ(plays("ClickSound"), clicks + 1);
    // Until now the fixture shared ownership, which would keep the screen alive past its front
    // desk. The plain pointers a and pop must not be used once the front desk is gone.
    rs.reset();  // the front desk owns it now, and drops it with itself
    EXPECT_TRUE(h.waitFor([&] { return game->officeScene != nullptr; }, 90));
    EXPECT_EQ(game->frontScene, nullptr);
    EXPECT_TRUE(game->fromFrontFlg);
    h.step(10);
}

TEST_F(ResultScreen, TeardownStopsTheRevealAndTheButtons) {
    // Taken with the screen already wired but not started. One fewer after the removal means that
    // the start has left no handler behind either.
    size_t handlers = h.main().scheduler().frameHandlerCount();
    rs->setResult(1000, 0, 0, kFive);
    show();
    // Frame 60 lies between steps 1 and 2; the 100 frames after the removal would otherwise bring
    // steps 2 to 4 with their sounds.
    h.step(60);
    rs->_remove();
    EXPECT_EQ(h.main().scheduler().frameHandlerCount(), handlers - 1);
    int dons = plays("DonSound");
    h.step(100);
    EXPECT_EQ(plays("DonSound"), dons);
    // Shown by force, since the reveal never got as far as the button; the tap must then fail for
    // want of a listener, not because the button is hidden.
    rs->visible = true;
    a->day_btn->visible = true;
    int clicks = plays("ClickSound");
    tapOn(a->day_btn);
    h.step(40);
    EXPECT_EQ(plays("ClickSound"), clicks);
    EXPECT_EQ(game->officeScene, nullptr);
}

// On a tall screen the bottom buttons move into the lower band by half the extra height.
class ResultTall : public ResultScreen {
  protected:
    // 1136 is 176 more than the usual 960, so the expected shift is 88.
    ResultTall() : ResultScreen(0, 1136) {}
};

TEST_F(ResultTall, BottomButtonsMoveDownByHalfTheExtraHeight) {
    rs->setResult(5000, 0, 0, kFive);
    show();
    // the moment the total comes in, for a look (VELMORA_SHOTS)
    ASSERT_TRUE(h.waitFor([&] { return a->totalMC->currentFrame() == 36; }, kRevealFrames));
    screenshot("result_tall_total.png", 1136);
    h.step(kRevealFrames);
    ASSERT_EQ(h.main().displaynHeight, 1136);
    // As laid out, before any wiring.
    auto fresh = h.main().library().createAs<ResultMC>("ResultMC");
    // Never initialised, so its buttons still stand where the library placed them and serve as the
    // reference.
    ASSERT_NE(fresh, nullptr);
    for (const char* name : {"day_btn", "shousai_btn"}) {
        SCOPED_TRACE(name);
        engine::DisplayPtr b = a->find(name);
        EXPECT_DOUBLE_EQ(b->y - fresh->_animation->find(name)->y, 88);
        // The lower edge must stay within the shifted band, which ends at 1048.
        EXPECT_LE(b->getBounds(h.stage.get()).y + b->height(), 960 + 88);
    }
    EXPECT_DOUBLE_EQ(pop->close_btn->y - fresh->shousai_pop->close_btn->y, 88);
    screenshot("result_tall.png", 1136);
}

}  // namespace
