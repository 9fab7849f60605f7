#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/HeaderMC.h"
#include "src/game/OfficeScene.h"
#include "src/game/Roulette.h"
#include "src/game/RouletteResult.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "support/GameHarness.h"

// The office of a later day (tutorial finished, an order with openings) with the roulette due.
class RouletteTest : public ::testing::Test {
  protected:
    void enter(int hintAnswered = 0, int screenHeight = 960) {
        GameHarness::Setup s;
        s.screenHeight = screenHeight;
        s.record["tutorialEndFlg"] = 1;
        s.record["tutorialRouletteFlg"] = hintAnswered;
        s.record["dayCnt"] = 3;
        s.record["money"] = 100000;
        s.record["orderList"] = engine::ValueList{GameState::intPair(1, 3)};
        roulette = nullptr;  // a second game in one test: the last one's objects go first
        result = nullptr;
        h = std::make_unique<GameHarness>(s);
        ASSERT_TRUE(h->waitLoaded());
        h->main().toGame();
        ASSERT_TRUE(h->waitLoaded());
        game = h->main().gameScene.get();
        ASSERT_TRUE(game && game->officeScene);
        roulette = game->officeScene->findAs<Roulette>("roulette_pop");
        ASSERT_TRUE(roulette && roulette->_result);
        result = roulette->_result;
        h->step(10);  // the office opens its PC
    }
    // What the start button does when the roulette is due.
    void open() {
        ASSERT_TRUE(game->officeScene->rouletteFlg);
        game->officeScene->rouletteOrDay();
        h->step();
    }
    void swipe(engine::Point from, engine::Point to) {
        h->press(from);
        h->release(to);
    }
    // Lets the spin run out (the longest spin of a 640-unit swipe takes about 21 s).
    bool spinOut() {
        return h->waitFor([&] { return !roulette->rollTw->isPlaying(); }, 30 * 25);
    }
    bool spinning() const { return roulette->rollTw && roulette->rollTw->isPlaying(); }
    double wheel() const { return roulette->_roulette->rotation; }
    int sounds(const std::string& name) const { return h->soundsPlayed(name); }
    bool playing(const std::string& name) const {
        for (engine::SoundHandle s : h->audio->playing())
            if (h->audio->playback(s)->name == name) return true;
        return false;
    }
    void tapOn(const engine::DisplayPtr& obj) {
        ASSERT_TRUE(obj);
        engine::Rect b = obj->getBounds(nullptr);
        h->tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    }

    std::unique_ptr<GameHarness> h;
    GameScene* game = nullptr;
    std::shared_ptr<Roulette> roulette;
    std::shared_ptr<RouletteResult> result;
};
