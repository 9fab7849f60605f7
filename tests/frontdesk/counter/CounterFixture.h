#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/TextField.h"
#include "src/common/MyUtil.h"
#include "src/frontdesk/CharTalk.h"
#include "src/frontdesk/Customer.h"
#include "src/frontdesk/KyujinInterFace.h"
#include "src/frontdesk/KyujinMC.h"
#include "src/frontdesk/Pitfall.h"
#include "src/frontdesk/PitfallDrop.h"
#include "src/frontdesk/Service_pop.h"
#include "src/game/TalkBox.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "support/GameHarness.h"

// Seekers: 1 精神系 V5 M5, 2 体力系 V3 M8, 3 黑心系 V1 M1.
// Companies 1..7: genre 1 1 2 3 2 3 1; requirements (5,5) (9,9) (9,1) (5,5) (9,9) (1,1) (1,1);
// fees 100000, 123456, 200000, 300000, 400000, 500000, 600000.
inline TextMasta counterTables() {
    return {
        {"nameMasta", "陈小明\r林美玲\r王大福"},
        {"skinMasta", "1\r2\r3"},
        {"char_status", "精神系,5,5\r体力系,3,8\r黑心系,1,1"},
        {"reasonMasta", "公司倒闭了。@想重新开始。\r腰不好，辞职了。\r手里有点门路。"},
        {"DesiredJobTypeMasta", "不用说话的工作。\r能活动身体的工作！\r有油水的工作。"},
        {"afterMasta",
         "做不来……,先试试看。,太好了！\r不行……,还行吧。,正合我意！\r没钱赚。,凑合。,最在行！"},
        {"kigyouMasta", "笑脸客服\r快乐便当\r街角传单\r银河电子\r绿山建设\r金田投资\r青木商事"},
        {"shokugyouMasta", "客服\r配送员\r发传单\r组装工\r搬运工\r推销员\r文员"},
        {"detailMasta", "接电话\r送便当\r发传单\r组装电路板\r搬建材\r推销理财\r整理文件"},
        {"kyuryoMasta",
         "时薪1000円\r日薪8000円\r日结5000円\r时薪1200円\r日薪9000円\r提成\r月薪20万円"},
        {"otherMasta", "无\r自行车借用\r不要问\r无尘服\r包午饭\r自备西装\r无"},
        {"osusumeMasta", "坐着就行\r边运动边赚\r现金结算\r空调开放\r包吃\r高提成\r准时下班"},
        {"rankMasta", "F\rE\rD\rC\rB\rA\rS"},
        {"houshuMasta", "100000\r123456\r200000\r300000\r400000\r500000\r600000"},
        {"bonusSeikakuMasta", "1\r1\r2\r3\r2\r3\r1"},
        {"mustStatusMasta", "5,5\r9,9\r9,1\r5,5\r9,9\r1,1\r1,1"},
        {"payMasta", "100\r100\r100"},
    };
}

// A game in its office with the counter dialog, the trap door and a clerk on a floor of
// their own; the test stands in for the front desk, recording what the dialog reports and
// doing on a refusal what the front desk does.
class CounterTest : public ::testing::Test, public CustomerHost {
  protected:
    struct End {
        std::shared_ptr<Customer> tg;
        int index;
        int response;
    };

    void SetUp() override {
        GameHarness::Setup s;
        s.screenHeight = screenHeight;
        s.record["tutorialEndFlg"] = engine::Value(1);
        h = std::make_unique<GameHarness>(s);
        ASSERT_TRUE(h->waitLoaded());
        *h->main()._tables = Tables(counterTables());
        h->main().toGame();
        ASSERT_TRUE(h->waitLoaded());
        game = h->main().gameScene.get();
        ASSERT_NE(game, nullptr);
        build();
    }

    void TearDown() override {
        if (pop) pop->_remove();
        if (hole) hole->_remove();
        for (auto& c : figures) c->_remove();
        if (floor) floor->removeFromParent();
    }

    void build() {
        Main& m = h->main();
        const engine::SymbolLibrary& lib = m.library();
        floor = std::make_shared<engine::Clip>();
        h->stage->addChild(floor);
        if (auto bg = m._bitmapMasta->getHaikeiImg(1)) {
            auto room = std::make_shared<engine::Bitmap>(bg);
            room->y = -100;  // the room reaches into the bands of a taller screen
            floor->addChild(room);
        }
        hole = lib.createAs<Pitfall>("Pitfall");
        ASSERT_TRUE(hole);
        hole->x = 146;
        hole->y = 772;
        floor->addChild(hole);
        staff = lib.create("FrontStaff");
        staff->x = 326;
        staff->y = 704;
        floor->addChild(staff);
        if (auto counter = m._bitmapMasta->getFrontImg(1)) {
            auto b = std::make_shared<engine::Bitmap>(counter);
            b->x = 240;
            b->y = 700;
            floor->addChild(b);
        }
        pop = lib.createAs<Service_pop>("Service_pop");
        ASSERT_TRUE(pop);
        pop->visible = false;
        floor->addChild(pop);
        drop = std::make_unique<PitfallDrop>(*hole, staff, m.services(), [this] { busy = false; });
        hole->_init(*drop, m.services());
        hole->setSkin(1);
        ServiceOwner owner;
        owner.state = &game->state;
        owner.services = &game->main.services();
        owner.boostLv = [this] { return boost; };
        owner.service_end = [this](std::shared_ptr<Customer> tg, int index, int response) {
            ends.push_back({tg, index, response});
            pop->visible = false;
            if (index < 0)
                drop->fall_start(tg);
            else
                busy = false;
        };
        pop->_init(owner);
    }

    // A seeker standing before the counter, drawn behind the counter dialog.
    std::shared_ptr<Customer> seeker(int tableNo) {
        auto c = h->main().library().createWith<Customer>("Customer", *this, h->main().services());
        c->setTableNo(tableNo);
        c->x = 236;
        c->y = 806;
        floor->addChildAt(c, floor->getChildIndex(staff.get()));
        figures.push_back(c);
        return c;
    }

    // Opens a service as the front desk does: shows the dialog, then starts it.
    std::shared_ptr<Customer> open(int tableNo, std::vector<OrderEntry> stock) {
        game->state.orderList = std::move(stock);
        auto c = seeker(tableNo);
        busy = true;
        pop->visible = true;
        pop->_start(c);
        return c;
    }

    KyujinInterFace& chooser() { return *pop->kyujin_interface; }
    CharTalk& talk() { return *pop->charTalk; }

    // A tap on the talk (no guard needed) and the wait for the chooser.
    void toChooser() {
        h->tap(engine::Point{320, 300});
        ASSERT_TRUE(h->waitFor([&] { return chooser().visible; }, 30));
    }

    // A tap on the centre of a display object, pressed and released a frame apart.
    void tap(const engine::DisplayPtr& obj) {
        ASSERT_TRUE(obj);
        engine::Rect b = obj->getBounds(nullptr);
        h->tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
        h->step();
    }
    void tapCard(int slot) { tap(chooser().kyujin[static_cast<size_t>(slot - 1)]); }
    // Zooms a card and waits for the zoom to end.
    void zoom(int slot) {
        tapCard(slot);
        h->step(8);
    }

    // Introduces the zoomed card and waits for the reply.
    void introduce() {
        tap(chooser().tobrel_btn);
        ASSERT_TRUE(h->waitFor([&] { return talk().endFlg; }, 30));
    }

    int sounds(const std::string& name) const { return h->soundsPlayed(name); }

    static std::string textOf(const engine::Container& c, const std::string& path) {
        auto t = c.findAs<engine::TextField>(path);
        return t ? t->text : "<missing " + path + ">";
    }

    void screenshot(const std::string& file) { EXPECT_TRUE(h->shot(file)); }

    // CustomerHost: nothing walks here; a fall ends at the trap door.
    bool isHitDoor(Customer&) override { return false; }
    void arriveFront(Customer&) override {}
    void arriveEXIT(Customer&) override {}
    void arrivePOLICE() override {}
    void anyFallen() override { drop->anyFallen(); }

    int screenHeight = 960;  // set before SetUp for a taller screen
    std::unique_ptr<GameHarness> h;
    GameScene* game = nullptr;
    engine::ClipPtr floor, staff;
    std::shared_ptr<Pitfall> hole;
    std::shared_ptr<Service_pop> pop;
    std::unique_ptr<PitfallDrop> drop;
    std::vector<std::shared_ptr<Customer>> figures;
    std::vector<End> ends;
    int boost = 0;
    bool busy = false;
};
