#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/menu/DiaryScene.h"
#include "src/menu/Kyujin_pop.h"
#include "src/menu/SettingPanel.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "support/FinishedTutorial.h"
#include "support/GameHarness.h"

// The game entered into the office from a record with the tutorial read, and the way to the
// menu, the register and the catalogue as a player goes.
struct MenuGame {
    static constexpr const char* PANEL = "main.GameScene._setting.";
    static constexpr const char* REGISTER = "main.GameScene._setting.zukan_pop.";
    static constexpr const char* CATALOGUE = "main.GameScene._setting.kyujin_pop.";

    // A list of 51 zeros with 1 at the given numbers.
    static engine::Value marks(const std::vector<int>& on, size_t size = 51) {
        engine::ValueList l(size, engine::Value(0));
        for (int i : on) l.at(static_cast<size_t>(i)) = engine::Value(1);
        return engine::Value(l);
    }
    static GameHarness::Setup setup(engine::ValueRecord extra = {}) {
        GameHarness::Setup s;
        s.record["tutorialEndFlg"] = engine::Value(1);
        s.domain = "app.example.test";
        for (auto& [k, v] : extra) s.record[k] = v;
        return s;
    }

    explicit MenuGame(engine::ValueRecord extra = {}, int screenHeight = 960)
        : h(onScreen(setup(std::move(extra)), screenHeight)) {
        game = h.enterGame();
        EXPECT_TRUE(game);
    }

    SettingPanel& panel() { return *game->setting_pop; }
    DiaryScene& book() { return *panel().zukan_pop; }
    Kyujin_pop& catalogue() { return *panel().kyujin_pop; }

    // Opens the menu from the office header and waits until it has dropped in.
    void openMenu() {
        ASSERT_TRUE(h.tap("main.GameScene.officeScene._header.setting_btn"));
        ASSERT_TRUE(h.waitFor([&] { return panel().close_btn->visible; }, 40));
    }
    void openRegister() {
        openMenu();
        ASSERT_TRUE(h.tap(std::string(PANEL) + "_container.list_btn"));
        h.step(12);  // faded in
    }
    void openCatalogue() {
        openMenu();
        ASSERT_TRUE(h.tap(std::string(PANEL) + "_container.kyujin_btn"));
    }
    // A horizontal swipe across the middle of the screen (dx < 0: to the left).
    void swipe(double dx) {
        const double from = dx < 0 ? 420 : 220;
        h.press({from, 450});
        h.release({from + dx, 450});
    }

    GameHarness h;
    GameScene* game = nullptr;
};
