#include <gtest/gtest.h>

#include <string>

#include "src/common/Popup.h"
#include "src/game/OfficeScene.h"
#include "src/shell/GameScene.h"
#include "support/GameHarness.h"

namespace {

// The office's pointer picture follows the finger over the furniture and passes under every
// dialog: every child of the office drawn above it is a dialog (the layout's, the review
// prompt, the tutorial overlay), and every one below it is not.
void expectCursorBetweenFurnitureAndDialogs(OfficeScene& o) {
    int at = o.getChildIndex(o._cursor.get());
    ASSERT_GE(at, 0);
    for (int i = 0; i < o.numChildren(); ++i) {
        auto c = o.getChildAt(i);
        if (i == at) continue;
        bool dialog = dynamic_cast<Popup*>(c.get()) != nullptr;
        SCOPED_TRACE(c->name);
        if (dialog)
            EXPECT_GT(i, at) << "a dialog under the pointer";
        else
            EXPECT_LT(i, at) << "furniture over the pointer";
    }
}

GameHarness::Setup dayFourWithTheTutorialUnread(int height = 960) {
    GameHarness::Setup s;
    s.screenHeight = height;
    s.record["played_openningA"] = engine::Value(1);
    s.record["played_openningB"] = engine::Value(1);
    s.record["dayCnt"] = engine::Value(4);
    s.record["money"] = engine::Value(5000000);
    return s;
}

TEST(CursorLayer, ThePointerLiesAboveTheFurnitureAndBelowEveryDialogAsTheyOpen) {
    GameHarness h(dayFourWithTheTutorialUnread());
    ASSERT_TRUE(h.waitLoaded());
    h.main().checkOKFlg = 1;  // the review prompt is made on day 4
    h.main().toGame();
    ASSERT_TRUE(h.waitLoaded());
    OfficeScene& o = *h.main().gameScene->officeScene;
    ASSERT_TRUE(o.review_pop) << "the prompt joins the office's children";
    ASSERT_TRUE(h.waitFor([&] { return o.pcMenu->currentFrame() == 12; }, 120));
    ASSERT_TRUE(o.tutorial_pop);
    expectCursorBetweenFurnitureAndDialogs(o);
    for (const char* d :
         {"hensai_pop", "_kp", "kaisou_pop", "senden_pop", "_stp", "roulette_pop", "warning_pop"}) {
        SCOPED_TRACE(d);
        ASSERT_TRUE(o.openDialog(d));
        h.step(30);
        h.move({320, 480});
        expectCursorBetweenFurnitureAndDialogs(o);
    }
}

}  // namespace
