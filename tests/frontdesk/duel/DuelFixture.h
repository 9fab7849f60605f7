#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/timeline/SymbolLibrary.h"
#include "src/frontdesk/DuelCaller.h"
#include "src/frontdesk/HighLow_pop.h"
#include "src/shell/Main.h"
#include "support/GameHarness.h"

// The phone call as the duel sees it: records what the duel asks for. With runFade on, an
// after-duel curtain runs at once the way the call runs it: the duel closes, then the dark
// step, then the after step.
struct CallDouble : DuelCaller {
    HighLow_pop* duel = nullptr;
    bool runFade = true;
    bool battleRead = true;
    int fades = 0;
    std::vector<std::string> steps;   // after_win, after_win_standby, after_lose in order
    std::vector<std::string> asked;   // topics asked through check_tutorial
    std::vector<std::string> called;  // topics shown without the read test
    std::function<void()> topicClosed;

    void battleEndFadeOut(std::function<void()> after, std::function<void()> dark) override {
        ++fades;
        if (!runFade) return;
        if (duel) duel->_end();
        if (dark) dark();
        if (after) after();
    }
    void after_win() override { steps.push_back("after_win"); }
    void after_win_standby() override { steps.push_back("after_win_standby"); }
    void after_lose() override { steps.push_back("after_lose"); }
    bool check_tutorial(const std::string& topic, std::function<void()> endFunc) override {
        asked.push_back(topic);
        if (topic == "battle" && !battleRead) {
            topicClosed = std::move(endFunc);
            return false;
        }
        return true;
    }
    void call_tutorial(const std::string& topic) override { called.push_back(topic); }
};

// The duel screen on a stage of its own, wired to the double, its draws scripted.
class DuelTest : public ::testing::Test {
  protected:
    static constexpr int SEEKER = 1;

    void SetUp() override {
        GameHarness::Setup setup;
        setup.screenHeight = screenHeight;
        h = std::make_unique<GameHarness>(setup);
        ASSERT_TRUE(h->waitLoaded());
        Main& m = h->main();
        pop = m.library().createAs<HighLow_pop>("HighLow_pop");
        ASSERT_TRUE(pop);
        pop->name = "highlow_pop";
        pop->park();
        h->stage->addChild(pop);
        call.duel = pop.get();
        pop->setDraw([this](int lowest, int highest) {
            int v = draws.empty() ? (lowest == 1 && highest == 52 ? 2 : lowest) : draws.front();
            if (!draws.empty()) draws.pop_front();
            EXPECT_GE(v, lowest);
            EXPECT_LE(v, highest);
            return v;
        });
        pop->_init(call, m.services(), m.services().edgeShift());
    }

    void TearDown() override {
        if (pop) pop->_remove();
    }

    // Opens the duel as the call does (the opening, then the deal after the curtain), with the
    // draws of the deal: the seeker's card, the player's, the joker draw.
    void open(std::deque<int> dealDraws) {
        draws = std::move(dealDraws);
        pop->_start(SEEKER);
        pop->duel_start();
        h->step();
    }
    // Taps the opening talk on to the duel and skips the versus intro: the duel loop runs.
    void toDuelLoop() {
        tapScreen();
        ASSERT_TRUE(h->waitFor([&] { return pop->currentFrame() == HighLow_pop::DUEL_FRAME; }, 30));
        ASSERT_TRUE(pop->versusMC->visible);
        ASSERT_TRUE(h->tap("highlow_pop.versusMC"));
        ASSERT_TRUE(h->waitFor([&] { return pop->duelLoopRunning(); }, 10));
    }
    // A tap on an empty part of the screen (the felt between the cards and the face).
    void tapScreen() { h->tap(engine::Point{560, 560}); }
    bool seekerUp() { return pop->reverseEndFlg || !pop->JUDGEMENT.empty(); }
    void bet(const char* button) { ASSERT_TRUE(h->tap(std::string("highlow_pop.") + button)); }
    // Plays a duel to its result with a bet on HIGH.
    void playToResult() {
        toDuelLoop();
        ASSERT_TRUE(h->waitFor([&] { return pop->high_btn->visible; }, 30));
        bet("high_btn");
        ASSERT_TRUE(h->waitFor([&] { return !pop->JUDGEMENT.empty(); }, 60));
    }
    void toClosingTalkEnd() {
        ASSERT_TRUE(h->waitFor([&] { return pop->judgeEndFlg; }, 60));
        tapScreen();
        ASSERT_TRUE(h->waitFor([&] { return pop->currentFrame() == pop->totalFrames(); }, 30));
    }
    int renders() const { return pop->cardView().renders(); }
    int faceAngle(CardView::Side side) const { return pop->cardView().card(side).face.rotationY; }

    int screenHeight = 960;
    std::unique_ptr<GameHarness> h;
    std::shared_ptr<HighLow_pop> pop;
    CallDouble call;
    std::deque<int> draws;
};
