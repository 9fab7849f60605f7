#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "src/game/Hensai_pop.h"
#include "src/game/Levelup_Pop.h"
#include "src/game/OfficeScene.h"
#include "src/game/TalkBox.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "support/GameHarness.h"

// Master tables small enough to reason about: twelve instalments of 100 yen, and what each
// repaid level grants the adverts:
//   level      1    2    3    4    5    6..12
//   low, high  1,1  2,2  3,2  3,2  3,3  3,3
// so paying up to level 2 raises both and opens room 2, level 3 raises only the low advert
// (whose ranks stay E ~ D), level 5 raises the high advert and opens room 3, level 8 only
// opens room 4, and level 6 changes nothing.
inline TextMasta callTables() {
    return {
        {"payMasta", "100\r100\r100\r100\r100\r100\r100\r100\r100\r100\r100\r100"},
        {"paySendenLvMasta", "1,1\r2,2\r3,2\r3,2\r3,3\r3,3\r3,3\r3,3\r3,3\r3,3\r3,3\r3,3"},
        {"low_underMasta", "F\rE\rE"},
        {"low_overMasta", "E\rD\rD"},
        {"high_underMasta", "D\rC\rC"},
        {"high_overMasta", "B\rA\rS"},
        {"sendenCostLowMasta", "50\r50\r50\r50\r50\r50\r50\r50\r50\r50\r50\r50\r50"},
        {"sendenCostHighMasta", "90\r90\r90\r90\r90\r90\r90\r90\r90\r90\r90\r90\r90"},
    };
}

// A game entered from the title with its office open; the call is the office's own.
class CallTest : public ::testing::Test {
  protected:
    // smallTables: the tables above instead of the game's.
    void enter(engine::ValueRecord record, bool smallTables = true, int screenHeight = 960) {
        GameHarness::Setup s;
        s.screenHeight = screenHeight;
        record["dayCnt"] = 2;
        record.emplace("tutorialEndFlg", engine::Value(1));  // no overlay over the call
        s.record = std::move(record);
        h = std::make_unique<GameHarness>(s);
        ASSERT_TRUE(h->waitLoaded());
        if (smallTables) *h->main()._tables = Tables(callTables());
        h->main().toGame();
        ASSERT_TRUE(h->waitLoaded());
        game = h->main().gameScene.get();
        ASSERT_TRUE(game && game->officeScene);
        call = game->officeScene->findAs<Hensai_pop>("hensai_pop");
        ASSERT_TRUE(call);
        notice = call->lvup_pop;
        ASSERT_TRUE(notice);
    }
    static engine::ValueRecord record(double money, double paid, int low = 1, int high = 1) {
        engine::ValueRecord r;
        r["money"] = money;
        r["paid"] = paid;
        r["sendenLowLv"] = low;
        r["sendenHighLv"] = high;
        return r;
    }

    OfficeScene& office() { return *game->officeScene; }
    void open() { ASSERT_TRUE(office().openDialog("hensai_pop")); }
    // Opens the call and lets it ring until he answers (or it is cut off).
    void ringThrough() {
        open();
        h->step(Hensai_pop::RING_FRAMES);
    }
    // A press and a release on the centre of an object (two frames).
    void tapOn(const engine::DisplayPtr& obj) {
        ASSERT_TRUE(obj);
        engine::Rect b = obj->getBounds(nullptr);
        h->tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    }
    // A release on the call away from its buttons (the caller's name plate).
    void tapCall() { h->tap(engine::Point{320, 170}); }
    // Rings through, shows the instalment and answers yes.
    void payOnce() {
        ringThrough();
        tapCall();
        ASSERT_EQ(call->_step, Hensai_pop::FIRST_TALK + 1);
        tapOn(call->yes_btn);
    }
    std::string line() const { return call->_tb->talkNaiyou(); }
    std::string speaker() const { return call->_tb->charName(); }
    int sounds(const std::string& name) const { return h->soundsPlayed(name); }
    double saved(const char* key) const { return h->so().get(key).toNumber(); }
    bool closedCall() const { return !call->isOpen() && !call->visible; }

    std::unique_ptr<GameHarness> h;
    GameScene* game = nullptr;
    std::shared_ptr<Hensai_pop> call;
    std::shared_ptr<Levelup_Pop> notice;
};
