#include "ShopFixture.h"

#include "support/desktop/ShowThrough.h"

namespace {

// The shop covers the office, and its purchase dialog covers the shop's title and close
// button, on a normal and a tall screen (VELMORA_SHOTS keeps the pictures).
class ShopLayers : public ShopTest, public ::testing::WithParamInterface<int> {
  protected:
    std::string name(const char* what) const {
        return std::string("renovation_") + what + "_640x" + std::to_string(GetParam()) + ".png";
    }
};

TEST_P(ShopLayers, TheShopHidesTheOfficeAndItsDialogHidesTheShopsTitleAndClose) {
    enter(2, 100000000, {}, GetParam());
    open();
    h->step(20);
    h->shot(name("shop"));
    // The header (moved into the band on a tall screen) does not show through the backdrop.
    engine::Rect header = game->officeScene->_header->getBounds(nullptr);
    EXPECT_EQ(pixelsShowingThrough(*h, header, childrenBelow(*shop)), 0);

    next();
    tapOn(shop->select_btn);
    h->step(20);
    ASSERT_TRUE(shop->kakunin_pop->visible);
    h->shot(name("dialog"));
    auto shopsOwn = childrenBelow(*shop->kakunin_pop);
    for (const char* part : {"_title", "x_btn"}) {
        SCOPED_TRACE(part);
        engine::Rect r = shop->find(part)->getBounds(nullptr);
        EXPECT_EQ(pixelsShowingThrough(*h, r, shopsOwn), 0) << "the shop's own shows";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopLayers, ::testing::Values(960, 1136));

}  // namespace
