#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/display/TextField.h"
#include "src/game/OfficeScene.h"
#include "src/shell/GameScene.h"
#include "src/shell/Tutorial_pop.h"
#include "support/FinishedTutorial.h"
#include "support/GameHarness.h"
#include "support/TutorialReader.h"

namespace {

void eachText(engine::DisplayObject& obj, const std::function<void(engine::TextField&)>& f) {
    if (auto* t = dynamic_cast<engine::TextField*>(&obj)) f(*t);
    if (auto* c = dynamic_cast<engine::Container*>(&obj))
        for (int i = 0; i < c->numChildren(); ++i) eachText(*c->getChildAt(i), f);
}

// Every page of every topic, with the game's real font: its texts stay inside their boxes
// (a page that overflows shows its last line over the page's foot or off the panel). Each
// page is left in $VELMORA_SHOTS as tutorial_<topic>_<page>.png for a developer to read.
TEST(TutorialPages, EveryPageOfEveryTopicFitsItsBoxes) {
    GameHarness h(newGameAfterOpenings());
    GameScene* game = h.enterGame();
    ASSERT_NE(game, nullptr);
    auto pop = std::dynamic_pointer_cast<Tutorial_pop>(game->officeScene->tutorial_pop);
    ASSERT_TRUE(pop);
    ASSERT_TRUE(h.waitFor([&] { return shownTopic(*pop) == "hello"; }, 150));
    engine::Clip& box = *pop->tutorialBox;
    int pages = 0;
    for (const engine::FrameLabel& label : box.labels()) {
        pop->_call(label.name, {});
        for (int page = 1; box.currentLabel() == label.name; ++page) {
            const int frame = box.currentFrame();
            if (frame >= box.totalFrames()) break;  // the spare frame is never shown
            h.step();
            ++pages;
            eachText(box, [&](engine::TextField& t) {
                if (!t.visible || t.text.empty()) return;
                const engine::TextLayout& l = t.layout();
                EXPECT_LE(l.textHeight + 2 * engine::kTextGutter, t.boxHeight + 0.5)
                    << label.name << " page " << page << " \"" << t.text << "\"";
                if (t.wordWrap) {
                    EXPECT_LE(l.textWidth + 2 * engine::kTextGutter, t.boxWidth + 0.5)
                        << label.name << " page " << page << " \"" << t.text << "\"";
                }
            });
            h.shot("tutorial_" + label.name + "_" + std::to_string(page) + ".png");
            box.gotoAndStop(frame + 1);
        }
    }
    EXPECT_GT(pages, 30);
}

}  // namespace
