#include "MenuFixture.h"

namespace {

// Going back to the title drops the game scene while the menu may still be moving; nothing of
// it may run afterwards (the address sanitizer build catches a touch of freed memory).
TEST(MenuTeardown, BackToTheTitleWhileTheMenuMovesLeavesNothingRunning) {
    struct Case {
        const char* what;
        std::function<void(MenuGame&)> start;
    };
    std::vector<Case> cases = {
        {"the register fading out",
         [](MenuGame& m) {
             m.openRegister();
             ASSERT_TRUE(m.h.tap(std::string(MenuGame::REGISTER) + "close_btn"));
             EXPECT_TRUE(m.book().isFadingOut());
         }},
        {"a page turning",
         [](MenuGame& m) {
             m.openRegister();
             m.book().pageNo(4);
             m.h.step(3);
             EXPECT_TRUE(m.book().book->isTurning());
         }},
        {"a card sliding",
         [](MenuGame& m) {
             m.openCatalogue();
             ASSERT_TRUE(m.h.tap(std::string(MenuGame::CATALOGUE) + "next_btn"));
             EXPECT_TRUE(m.catalogue().isSliding());
         }},
        {"the panel lifting away",
         [](MenuGame& m) {
             m.openMenu();
             m.game->close_setting();
             m.h.step(2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuGame m;
        c.start(m);
        m.h.main().toTitle();
        ASSERT_TRUE(m.h.waitLoaded());
        EXPECT_FALSE(m.h.main().gameScene);
        m.h.step(30);
        EXPECT_NE(m.h.main().mainSoundFlg, 2) << "no closing brought the office music back";
    }
}

}  // namespace
