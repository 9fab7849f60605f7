#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/TextField.h"
#include "src/game/Ichiran_pop.h"
#include "src/game/OfficeScene.h"
#include "src/game/SendMC.h"
#include "src/game/Senden_pop.h"
#include "src/game/Stock_pop.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "support/GameHarness.h"

// Master tables small enough to reason about:
//   companies 1..7, ranks F E D C B A S, fees 100000 * n, genres 1 2 3 1 2 3 1;
//   three instalments of 100 yen; low advert 50000 / 60000 / 80000, high 300000 / 400000 /
//   600000 by repaid level; the low advert at level 1 always draws company 1, at level 2
//   company 7; the high advert always draws company 3.
inline TextMasta advertTables() {
    return {
        {"kigyouMasta", "青木商事\r白石物流\r黑川金融\r赤井食品\r绿山建设\r金田投资\r银河电子"},
        {"detailMasta",
         "整理仓库货物\r开车运送包裹\r上门催收欠款\r包装便当\r搬运建材\r推销理财产品\r组装电路板"},
        {"rankMasta", "F\rE\rD\rC\rB\rA\rS"},
        {"houshuMasta", "100000\r200000\r300000\r400000\r500000\r600000\r700000"},
        {"bonusSeikakuMasta", "1\r2\r3\r1\r2\r3\r1"},
        {"payMasta", "100\r100\r100"},
        {"sendenCostLowMasta", "50000\r60000\r80000"},
        {"sendenCostHighMasta", "300000\r400000\r600000"},
        {"lowMasta", "1,1\r7,7"},
        {"highMasta", "3,3"},
        {"low_underMasta", "F\rE"},
        {"low_overMasta", "E\rE"},
        {"high_underMasta", "D"},
        {"high_overMasta", "B"},
    };
}

// Stands in for the office: records what the dialogs report.
struct OfficeDouble {
    int sendenCloses = 0;
    int childCloses = 0;
    int stockOpens = 0;
    std::vector<std::string> topics;
};

// A game entered from the title, its office open, with the advertising window and the stock
// list placed on the office and wired to a recording owner.
class AdvertTest : public ::testing::Test {
  protected:
    // smallTables: the tables above instead of the game's; realOffice: the dialogs report to
    // the office itself instead of the recording double.
    void enter(engine::ValueRecord record = {}, bool smallTables = true, bool realOffice = false) {
        realOffice_ = realOffice;
        GameHarness::Setup s;
        record.emplace("tutorialEndFlg", engine::Value(1));  // no overlay over the dialogs
        s.record = std::move(record);
        h = std::make_unique<GameHarness>(s);
        ASSERT_TRUE(h->waitLoaded());
        if (smallTables) {
            *h->main()._tables = Tables(advertTables());
        }
        h->main().toGame();
        ASSERT_TRUE(h->waitLoaded());
        game = h->main().gameScene.get();
        ASSERT_TRUE(game && game->officeScene);
        place();
    }

    void place() {
        const engine::SymbolLibrary& lib = h->main().library();
        senden = lib.createAs<Senden_pop>("Senden_pop");
        stock = lib.createAs<Stock_pop>("Stock_pop");
        ASSERT_TRUE(senden && stock);
        senden->name = "senden_pop";
        stock->name = "_stp";
        game->officeScene->addChild(senden);
        game->officeScene->addChild(stock);
        AdvertOwner owner;
        owner.state = &game->state;
        owner.services = &game->main.services();
        owner.payMoney = [this](double price) { game->officeScene->payMoney(price); };
        owner.check_tutorial = [this](const std::string& t, std::function<void()>) {
            office.topics.push_back(t);
            return true;
        };
        owner.sendenClose = [this] { ++office.sendenCloses; };
        owner.childClose = [this] { ++office.childCloses; };
        owner.openStockList = [this] {
            ++office.stockOpens;
            stock->_start();
        };
        if (realOffice_) {
            OfficeScene* o = game->officeScene.get();
            owner.check_tutorial = [o](const std::string& t, std::function<void()> f) {
                return o->check_tutorial(t, std::move(f));
            };
            owner.sendenClose = [this, o] {
                ++office.sendenCloses;
                o->sendenClose();
            };
            owner.childClose = [this, o] {
                ++office.childCloses;
                o->childClose();
            };
        }
        senden->_init(owner);
        stock->_init(owner);
    }

    // Opens the window and waits until it has opened.
    void openSenden() {
        senden->_start();
        h->step(20);
    }

    // A tap on the centre of a display object, pressed and released a frame apart.
    void tap(const engine::DisplayPtr& obj) {
        ASSERT_TRUE(obj);
        engine::Rect b = obj->getBounds(nullptr);
        h->tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
        h->step();
    }

    // Waits until the sending has ended and the card's buttons are up.
    bool waitCard() {
        return h->waitFor(
            [&] { return senden->shosai_pop->isStart() && senden->shosai_pop->close_btn->visible; },
            200);
    }

    int sounds(const std::string& name) const {
        const auto& ev = h->audio->events();
        return static_cast<int>(std::count_if(ev.begin(), ev.end(), [&](const auto& e) {
            return e.kind == engine::HeadlessAudio::Event::Kind::Play && e.name == name;
        }));
    }

    std::string textOf(const engine::Container& c, const std::string& path) const {
        auto t = c.findAs<engine::TextField>(path);
        return t ? t->text : "<missing " + path + ">";
    }

    // The record's stock as [company, openings] pairs.
    std::vector<OrderEntry> savedStock() {
        std::vector<OrderEntry> out;
        engine::Value v = h->so().get("orderList");
        if (!v.isList()) return out;
        for (const engine::Value& e : *v.asList()) {
            const auto& pair = *e.asList();
            out.push_back({pair[0].toInt(), pair[1].toInt()});
        }
        return out;
    }

    static engine::Value stockValue(const std::vector<OrderEntry>& entries) {
        engine::ValueList list;
        for (const OrderEntry& e : entries)
            list.push_back(GameState::intPair(e.kigyouNo, e.openings));
        return engine::Value::list(std::move(list));
    }

    void screenshot(const std::string& file) { EXPECT_TRUE(h->shot(file)); }

    std::unique_ptr<GameHarness> h;
    GameScene* game = nullptr;
    std::shared_ptr<Senden_pop> senden;
    std::shared_ptr<Stock_pop> stock;
    OfficeDouble office;
    bool realOffice_ = false;
};
