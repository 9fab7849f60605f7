#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/Offscreen.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/ResultMC.h"
#include "src/shell/GameScene.h"
#include "support/FrontFigures.h"
#include "support/GameHarness.h"

inline DayResultRow resultRow(int seeker, const char* judge, double fee, int company) {
    DayResultRow r;
    r.tableNo = seeker;
    r.judge = judge;
    r.chukai = fee;
    r.kigyou = company;
    return r;
}

// The whole game brought to a front desk that holds still (paused), with a result screen of
// its own made from the library and wired to that front desk, as the front desk will.
class ResultScreen : public ::testing::Test {
  protected:
    static GameHarness::Setup setup(double maxResult, int height, bool shareDialog) {
        GameHarness::Setup s;
        s.shareDialog = shareDialog;
        if (shareDialog) s.domain = "appserver.test";  // so the post carries its download link
        s.record["tutorialEndFlg"] = engine::Value(1);
        s.record["maxResult"] = engine::Value(maxResult);
        s.screenHeight = height;
        return s;
    }

    explicit ResultScreen(double maxResult = 0, int height = 960, bool shareDialog = false)
        : h(setup(maxResult, height, shareDialog)) {}

    void SetUp() override {
        game = h.enterGame();
        ASSERT_NE(game, nullptr);
        front = openDay(h, *game, {{3, 4}, {7, 2}});
        ASSERT_NE(front, nullptr);
        front->_pause();  // the day's clock stands still under the result

        rs = h.main().library().createAs<ResultMC>("ResultMC");
        ASSERT_NE(rs, nullptr);
        rs->x = 3000;
        rs->visible = false;
        front->addChild(rs);
        rs->_init(*front);
        a = rs->_animation.get();
        ASSERT_NE(a, nullptr);
        pop = rs->shousai_pop.get();
        ASSERT_NE(pop, nullptr);
    }

    // What the end banner's callback does.
    void show() {
        rs->x = 0;
        rs->y = 0;
        rs->visible = true;
        rs->animation_start();
    }

    // Frames from the start to the end of the reveal (step 10 at 35 + 200 frames).
    static constexpr int kRevealFrames = 235;

    int plays(const std::string& name) const {
        const auto& ev = h.audio->events();
        return static_cast<int>(std::count_if(ev.begin(), ev.end(), [&](const auto& e) {
            return e.kind == engine::HeadlessAudio::Event::Kind::Play && e.name == name;
        }));
    }

    bool shown(const engine::DisplayPtr& o) const { return o && o->visible; }

    int marksShown() const {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            if (shown(a->tobrelIcons->find("_h" + std::to_string(i)))) ++n;
        return n;
    }

    // Press and release on the centre of an object as the player would.
    void tapOn(const engine::DisplayPtr& o) {
        engine::Rect r = o->getBounds(h.stage.get());
        h.tap(engine::Point{r.x + r.w / 2, r.y + r.h / 2});
    }

    // The harness draws at the device size, so a tall screen gives a tall picture.
    void screenshot(const std::string& file, int /*height*/ = 960) { EXPECT_TRUE(h.shot(file)); }

    GameHarness h;
    GameScene* game = nullptr;
    FrontScene* front = nullptr;
    std::shared_ptr<ResultMC> rs;
    ResultAnimation* a = nullptr;
    Shousai_pop* pop = nullptr;
};
