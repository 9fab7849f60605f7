#include "MenuFixture.h"

#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/HeaderMC.h"
#include "src/game/OfficeScene.h"
#include "support/FrontFigures.h"

namespace {

// The menu panel hangs on its chains below the header: the chains pass clear of what the
// header shows (its money and, in the office, the risk badge), in the office and at the
// front desk, on a normal and a tall screen (VELMORA_SHOTS keeps the pictures).
class PanelChains : public ::testing::TestWithParam<int> {
  protected:
    std::string name(const char* where) const {
        return std::string("menu_") + where + "_640x" + std::to_string(GetParam()) + ".png";
    }
    static void expectClear(const engine::DisplayObject& chains, const engine::DisplayObject& o) {
        engine::Rect c = chains.getBounds(nullptr), b = o.getBounds(nullptr);
        bool apart = c.x + c.w <= b.x || b.x + b.w <= c.x || c.y + c.h <= b.y || b.y + b.h <= c.y;
        EXPECT_TRUE(apart) << o.name << " (" << b.x << ", " << b.y << ", " << b.w << " x " << b.h
                           << ") under the chains (" << c.x << ", " << c.y << ", " << c.w << " x "
                           << c.h << ")";
    }
    static void waitDroppedIn(GameHarness& h, SettingPanel& p) {
        ASSERT_TRUE(h.waitFor([&] { return p.close_btn->visible; }, 40));
    }
};

TEST_P(PanelChains, InTheOfficeTheChainsHangClearOfTheMoneyAndTheRiskBadge) {
    GameHarness h(onScreen(MenuGame::setup(), GetParam()));
    GameScene* game = h.enterGame();
    ASSERT_TRUE(game);
    game->state.setMoney(123456789012.0);  // a long money text
    ASSERT_TRUE(h.tap("main.GameScene.officeScene._header.setting_btn"));
    waitDroppedIn(h, *game->setting_pop);
    h.shot(name("office"));
    auto chains = game->setting_pop->find("_container._chains");
    ASSERT_TRUE(chains);
    OfficeScene& o = *game->officeScene;
    for (const char* part : {"money_txt", "debt_txt", "hyokaIcon"})
        expectClear(*chains, *o._header->find(part));
}

TEST_P(PanelChains, AtTheFrontDeskTheChainsHangClearOfTheMoneyAndTheRisk) {
    GameHarness h(onScreen(MenuGame::setup(), GetParam()));
    GameScene* game = h.enterGame();
    ASSERT_TRUE(game);
    game->state.setMoney(123456789012.0);
    FrontScene* f = openDay(h, *game, kTwoOrders);
    ASSERT_TRUE(f);
    h.step(120);  // past the start banner
    ASSERT_TRUE(h.tap("main.GameScene.frontScene._header.setting_btn"));
    waitDroppedIn(h, *game->setting_pop);
    h.shot(name("front"));
    auto chains = game->setting_pop->find("_container._chains");
    ASSERT_TRUE(chains);
    for (const char* part : {"money_txt", "hyokaIcon"})
        expectClear(*chains, *f->_header->find(part));
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelChains, ::testing::Values(960, 1136));

}  // namespace
