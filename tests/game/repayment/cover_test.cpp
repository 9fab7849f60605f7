#include "CallFixture.h"

#include "support/desktop/ShowThrough.h"

namespace {

// The call's window and the level-up pages hide what lies under them, on a normal and a tall
// screen (VELMORA_SHOTS keeps the pictures).
class CallCover : public CallTest, public ::testing::WithParamInterface<int> {
  protected:
    std::string name(const char* what) const {
        return std::string("repay_") + what + "_640x" + std::to_string(GetParam()) + ".png";
    }
    // Everything of the office below the call, and of the call below the notice.
    std::vector<engine::DisplayObject*> belowNotice() {
        auto under = childrenBelow(*call);
        for (auto* c : childrenBelow(*notice)) under.push_back(c);
        return under;
    }
};

TEST_P(CallCover, TheCallWindowItsLinesAndTheInstalmentHideTheOfficeBehindThem) {
    enter(record(1000, 100), true, GetParam());
    ringThrough();
    h->step(20);
    h->shot(name("answered"));
    auto covers = [&](const char* panel) {
        SCOPED_TRACE(panel);
        engine::Rect area = inset(call->find(panel)->getBounds(nullptr), 24);
        EXPECT_EQ(pixelsShowingThrough(*h, area, childrenBelow(*call)), 0);
    };
    covers("callingMC._panel");
    covers("_tb._frame");
    tapCall();
    h->step(5);
    h->shot(name("instalment"));
    covers("noticeBox._panel");
}

TEST_P(CallCover, EachLevelUpPageHidesTheCallFromItsTopToItsButton) {
    enter(record(1000, 100), true, GetParam());
    payOnce();
    for (const char* page : {"LOW", "HIGH", "KAIHOU"}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(
            h->waitFor([&] { return notice->isShowing() && notice->STANDBY == page; }, 400));
        bool room = std::string(page) == "KAIHOU";
        engine::DisplayPtr close = room ? notice->kaihouClose_btn : notice->close_btn;
        ASSERT_TRUE(h->waitFor([&] { return close->visible; }, 60));
        h->step(5);
        h->shot(name(room ? "room_page" : page));
        // From the page's top edge down to the bottom of its close button, across its width.
        engine::DisplayPtr panel =
            room ? notice->kaihouMC->find("_panel") : notice->_animation->find("results._panel");
        engine::Rect p = panel->getBounds(nullptr);
        engine::Rect b = close->getBounds(nullptr);
        engine::Rect span{p.x, p.y, p.w, b.y + b.h - p.y};
        EXPECT_EQ(pixelsShowingThrough(*h, inset(span, 24), belowNotice()), 0);
        tapOn(close);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CallCover, ::testing::Values(960, 1136));

}  // namespace
