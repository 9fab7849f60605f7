#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/frontdesk/FrontScene.h"
#include "src/shell/GameScene.h"
#include "src/shell/Tutorial_pop.h"
#include "support/FinishedTutorial.h"
#include "support/FrontFigures.h"
#include "support/GameHarness.h"
#include "support/TutorialReader.h"
#include "tests/frontdesk/duel/DuelFixture.h"

namespace {

// A page of the tutorial lies clear of what it speaks about, on a normal and a tall screen
// (VELMORA_SHOTS keeps the pictures).
void expectClear(const engine::Rect& page, const engine::Rect& subject, const char* what) {
    EXPECT_FALSE(page.intersects(subject))
        << "the page (y " << page.y << ".." << page.bottom() << ") over " << what << " (y "
        << subject.y << ".." << subject.bottom() << ")";
}

engine::Rect panelOf(Tutorial_pop& pop, const std::string& topic) {
    auto panel = pop.tutorialBox->find("panel_" + topic);
    EXPECT_TRUE(panel && panel->visible) << topic;
    return panel ? panel->getBounds(nullptr) : engine::Rect{};
}

std::string shotName(const char* what, int height) {
    return std::string("tutorial_") + what + "_640x" + std::to_string(height) + ".png";
}

class PagePlacement : public ::testing::TestWithParam<int> {};

// Day 1, the stock's last opening used: the no-openings notice and the quota topic come
// together.
TEST_P(PagePlacement, TheDayEndTopicLiesClearOfTheNoOpeningsNotice) {
    GameHarness h(onScreen(newGameAfterOpenings(), GetParam()));
    GameScene* game = h.enterGame();
    ASSERT_NE(game, nullptr);
    FrontScene* f = openDay(h, *game, {{3, 1}});
    ASSERT_NE(f, nullptr);
    h.step(90);  // past the start banner
    ASSERT_TRUE(introduceAtCounter(h, *game, *f, 1));
    ASSERT_EQ(shownTopic(*f->tutorial_pop), "dayEnd");
    ASSERT_TRUE(f->zero_pop->visible);
    h.step(20);  // the notice has popped in
    h.shot(shotName("dayEnd_zero", GetParam()));
    auto& pop = dynamic_cast<Tutorial_pop&>(*f->tutorial_pop);
    expectClear(panelOf(pop, "dayEnd"), f->zero_pop->find("_panel")->getBounds(nullptr),
                "the notice");
}

// The duel that showed "battle": the seeker's card comes up and "battle2" points at it, then
// asks for a bet.
class DuelPage : public DuelTest, public ::testing::WithParamInterface<int> {
  protected:
    DuelPage() { screenHeight = GetParam(); }
};

TEST_P(DuelPage, TheSeekersCardTopicLiesClearOfTheSeekersCard) {
    auto pop2 = h->main().library().createAs<Tutorial_pop>("Tutorial_pop");
    ASSERT_TRUE(pop2);
    pop2->_init(h->main().services());
    h->stage->addChild(pop2);  // above the duel, as the front desk raises it
    call.battleRead = false;
    open({12, 13, 2});
    tapScreen();
    ASSERT_TRUE(call.topicClosed) << "the duel waits for \"battle\"";
    call.battleRead = true;  // read now: its close taps the duel on
    call.topicClosed();
    ASSERT_TRUE(h->waitFor([&] { return pop->currentFrame() == HighLow_pop::DUEL_FRAME; }, 30));
    ASSERT_TRUE(h->tap("highlow_pop.versusMC"));
    ASSERT_TRUE(h->waitFor([&] { return pop->high_btn->visible; }, 30));
    ASSERT_EQ(call.called, std::vector<std::string>{"battle2"});
    pop2->_call("battle2", {});
    h->step();
    h->shot(shotName("battle2", GetParam()));

    engine::Rect page = panelOf(*pop2, "battle2");
    auto view = std::dynamic_pointer_cast<engine::Container>(pop->view_container->getChildAt(0));
    ASSERT_TRUE(view);
    int seekerPlanes = 0;
    for (int i = 0; i < view->numChildren(); ++i) {
        auto plane = view->getChildAt(i);
        engine::Rect b = plane->getBounds(nullptr);
        if (!plane->visible || b.y + b.h / 2 > 480) continue;  // the player's card, lower
        ++seekerPlanes;
        expectClear(page, b, "the seeker's card");
    }
    EXPECT_EQ(seekerPlanes, 2) << "its face and its back";
    // Its second page asks for a side: the question and the two buttons stay in sight.
    for (const engine::DisplayPtr& o :
         std::vector<engine::DisplayPtr>{pop->keikokuMC, pop->high_btn, pop->low_btn})
        expectClear(page, o->getBounds(nullptr), o->name.c_str());
    pop2->_remove();
}

INSTANTIATE_TEST_SUITE_P(Screens, PagePlacement, ::testing::Values(960, 1136));
INSTANTIATE_TEST_SUITE_P(Screens, DuelPage, ::testing::Values(960, 1136));

}  // namespace
