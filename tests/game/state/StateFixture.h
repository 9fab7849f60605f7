#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "src/game/GameState.h"
#include "src/services/SaveData.h"
#include "src/services/Tables.h"
#include "src/shell/GameScene.h"
#include "support/GameHarness.h"

// Small master tables whose numbers the tests can reason about.
//   seekers:   1 mental V2 M5 | 2 vital V4 M5 | 3 mental V0 M0
//   companies: 1 needs 4/5, vital, fee 123456 | 2 needs 4/5, mental, fee 999
//              3 needs 20/20, black, fee 50000 | 4 needs 2/5, mental, fee 999
//              ten companies in the company table (5 to 10 have no other rows)
//   eight instalments of 100 yen; low advert level 1 draws company 1, level 2 company 2;
//   the high advert level 1 draws company 3.
inline TextMasta stateTables() {
    return {
        {"char_status", "精神系,2,5\r体力系,4,5\r精神系,0,0"},
        {"kigyouMasta", "甲社\r乙社\r丙社\r丁社\r戊社\r己社\r庚社\r辛社\r壬社\r癸社"},
        {"mustStatusMasta", "4,5\r4,5\r20,20\r2,5"},
        {"bonusSeikakuMasta", "2\r1\r3\r1"},
        {"houshuMasta", "123456\r999\r50000\r999"},
        {"payMasta", "100\r100\r100\r100\r100\r100\r100\r100"},
        {"lowMasta", "1,1\r2,2"},
        {"highMasta", "3,3"},
    };
}

// A game scene made from a preset save record, on the headless game, with the loading gate
// not yet run (no office exists unless a test steps the frames).
class GameStateTest : public ::testing::Test {
  protected:
    GameScene& makeGame(engine::ValueRecord record = {}) {
        GameHarness::Setup s;
        s.record = std::move(record);
        h = std::make_unique<GameHarness>(s);
        *h->main()._tables = Tables(stateTables());
        h->main().toGame();
        return *h->main().gameScene;
    }

    engine::Value stored(const std::string& key) { return h->so().get(key); }

    std::unique_ptr<Tables> realTables;
    std::unique_ptr<GameHarness> h;
};

// A game state on its own, without a scene: a record in memory filled as the shell fills it
// at start-up, the small tables and a seeded random source.
class BareStateTest : public ::testing::Test {
  protected:
    GameState& makeState(engine::ValueRecord record = {}) {
        state.reset();
        so.reset();
        store = std::make_unique<engine::MemoryStore>();
        store->stored["tobrel"] = std::move(record);
        so = store->open("tobrel");
        SaveData::writeDefaults(*so);
        state = std::make_unique<GameState>(*so, tables, random);
        return *state;
    }

    // Reseeds the state's random source with the first seed whose next `count` percent draws
    // (1 to 100) all exceed `above`, so a low success rate surely misses.
    void seedDrawsAbove(int count, int above) {
        for (uint64_t seed = 1; seed < 10000; ++seed) {
            engine::RandomSource peek(seed);
            bool ok = true;
            for (int i = 0; i < count && ok; ++i)
                ok = static_cast<int>(peek.next() * 100) + 1 > above;
            if (ok) {
                random.seed(seed);
                return;
            }
        }
        FAIL() << "no seed found";
    }

    engine::Value stored(const std::string& key) { return so->get(key); }

    Tables tables{stateTables()};
    engine::RandomSource random{1};
    std::unique_ptr<engine::MemoryStore> store;
    std::shared_ptr<engine::KeyValueRecord> so;
    std::unique_ptr<GameState> state;
};
