#include "CounterFixture.h"

#include "engine/display/Shape.h"
#include "src/services/Tables.h"
#include "support/Legibility.h"
#include "support/desktop/ShowThrough.h"

namespace {

const char* const kRanks[] = {"F", "E", "D", "C", "B", "A", "S", "SS"};

// The chooser's cards read at their small size, on a normal and a tall screen (VELMORA_SHOTS
// keeps the pictures).
class ChooserLegibility : public CounterTest, public ::testing::WithParamInterface<int> {
  protected:
    ChooserLegibility() { screenHeight = GetParam(); }
};

TEST_P(ChooserLegibility, ThePlatesHideTheCardsUnderThemAndEveryRankLetterStandsOut) {
    open(1, {{1, 4}, {2, 4}, {3, 4}});
    toChooser();
    h->step(10);
    screenshot("counter_chooser_640x" + std::to_string(GetParam()) + ".png");
    KyujinInterFace& k = chooser();
    for (size_t s = 0; s < k.kyujin.size(); ++s) {
        SCOPED_TRACE(s + 1);
        for (const auto& plate : {k.numMC[s], k.sucessMC[s]})
            EXPECT_EQ(
                pixelsShowingThrough(*h, inset(plate->getBounds(nullptr), 12), {k.kyujin[s].get()}),
                0)
                << plate->name << ": the card's own texts show through";
    }

    // Every rank's colour on the plate under the letter (the colours are the tables').
    KyujinMC& card = *k.kyujin[0];
    auto plate = card.findAs<engine::Shape>("_rankPlate");
    ASSERT_TRUE(plate && !plate->items.empty()) << "a plate under the rank letter";
    const engine::TextFormat& f = card.rank_txt->format;
    for (const char* rank : kRanks)
        EXPECT_TRUE(standsOut(Tables::getRankColor(rank), f, plate->items[0].fill)) << rank;
}

INSTANTIATE_TEST_SUITE_P(Screens, ChooserLegibility, ::testing::Values(960, 1136));

}  // namespace
