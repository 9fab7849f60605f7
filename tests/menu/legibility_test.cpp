/*
 * Checks on screens 960 and 1136 high that the rank letters stand out from their plate and that
 * the register shows its title on the cover alone. Each test opens its view through MenuGame,
 * takes a picture and then reads colours and visibility from the live display objects.
 */
#include "MenuFixture.h"

#include "engine/display/Shape.h"
#include "src/menu/ListBase.h"
#include "src/menu/TabletMC.h"
#include "src/services/Tables.h"
#include "support/Legibility.h"

namespace {

// The catalogue's rank letters and the register's cover read, on a normal and a tall screen
// (VELMORA_SHOTS keeps the pictures).
class MenuLegibility : public ::testing::TestWithParam<int> {
  protected:
    // The height in the name keeps the two runs apart, as in menu_catalogue_D_640x960.png.
    std::string name(const char* what) const {
        return std::string("menu_") + what + "_640x" + std::to_string(GetParam()) + ".png";
    }
};

TEST_P(MenuLegibility, EveryRankLetterOfTheCatalogueStandsOutFromItsPlate) {
    MenuGame m({{"kigyou_kaihou", MenuGame::marks({1, 4, 7})}}, GetParam());
    m.openCatalogue();
    Kyujin_pop& k = m.catalogue();
    // Genre 1 advances by three companies a page, 1, 4, 7, so two taps are enough.
    for (int page = 1; page < 3; ++page) {  // to company 7, a blue D
        ASSERT_TRUE(m.h.tap(std::string(MenuGame::CATALOGUE) + "next_btn"));
        m.h.step(10);
    }
    ASSERT_EQ(k.older->kigyouNo(), 7);
    m.h.shot(name("catalogue_D"));

    auto plate = k.older->_rarelity->findAs<engine::Shape>("_plate");
    ASSERT_TRUE(plate && !plate->items.empty());
    // One card serves for all eight ranks: only the colour varies, while the text format and the
    // plate's fill come from the card shown.
    for (const char* rank : {"F", "E", "D", "C", "B", "A", "S", "SS"})
        EXPECT_TRUE(
            standsOut(Tables::getRankColor(rank), k.older->rank_txt->format, plate->items[0].fill))
            << rank;
}

TEST_P(MenuLegibility, TheRegistersFrontCoverCarriesItsTitleAndNoOtherPageDoes) {
    MenuGame m({}, GetParam());
    m.openRegister();
    m.h.shot(name("register_cover"));
    const auto& pages = m.book().pages;
    ASSERT_FALSE(pages.empty());
    // Every page owns a cover_txt, so the test looks at its visibility, not at whether it exists.
    for (size_t i = 0; i < pages.size(); ++i) {
        auto title = pages[i]->findAs<engine::TextField>("cover_txt");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->visible, i == 0) << "page " << i;
    }
    EXPECT_FALSE(pages[0]->findAs<engine::TextField>("cover_txt")->text.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLegibility, ::testing::Values(960, 1136));

}  // namespace
