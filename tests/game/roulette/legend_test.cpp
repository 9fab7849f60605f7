#include "RouletteFixture.h"

#include "support/desktop/ShowThrough.h"

namespace {

// The legend of the stars reads on its own: nothing of the office (the start button's label
// right under it on a normal screen) shows through around it, on a normal and a tall screen.
class RouletteLegend : public RouletteTest, public ::testing::WithParamInterface<int> {};

TEST_P(RouletteLegend, NothingOfTheOfficeShowsAroundTheLegend) {
    enter(1, GetParam());
    open();
    ASSERT_TRUE(h->waitFor([&] { return !roulette->letsMC->visible; }, 90));
    h->shot("roulette_640x" + std::to_string(GetParam()) + ".png");
    engine::Rect legend = roulette->find("_legend")->getBounds(nullptr);
    EXPECT_EQ(pixelsShowingThrough(*h, legend, childrenBelow(*roulette)), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, RouletteLegend, ::testing::Values(960, 1136));

}  // namespace
