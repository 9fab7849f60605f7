#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/common/MyUtil.h"
#include "src/game/BoldTxt.h"
#include "src/game/Container3D.h"
#include "src/game/KaisouMC.h"
#include "src/game/Kaisou_Dialog.h"
#include "src/game/Kaisou_pop.h"
#include "src/game/OfficeScene.h"
#include "src/game/RoomPurchaseMC.h"
#include "src/services/Tables.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "support/GameHarness.h"

// The office of a later day (tutorial finished) with its renovation shop, on the game's own
// tables. repaidLevel sets the repaid total to exactly what that level needs.
class ShopTest : public ::testing::Test {
  protected:
    void enter(int repaidLevel, double money, engine::ValueRecord extra = {},
               int screenHeight = 960) {
        GameHarness::Setup s;
        s.screenHeight = screenHeight;
        s.record = std::move(extra);
        s.record["tutorialEndFlg"] = 1;
        s.record["dayCnt"] = 3;
        s.record["money"] = money;
        h = std::make_unique<GameHarness>(s);
        ASSERT_TRUE(h->waitLoaded());
        const Tables& t = *h->main()._tables;
        h->so().set("paid", engine::Value(static_cast<double>(t.getTotalVal(repaidLevel))));
        h->main().toGame();
        ASSERT_TRUE(h->waitLoaded());
        game = h->main().gameScene.get();
        ASSERT_TRUE(game && game->officeScene);
        ASSERT_EQ(t.getPaidLv(game->state.paid()), repaidLevel);
        shop = game->officeScene->findAs<Kaisou_pop>("kaisou_pop");
        ASSERT_TRUE(shop && shop->_container && shop->kakunin_pop && shop->completion);
        carousel = shop->_container;
        h->step(10);  // the office opens its PC (with its click) before the player goes on
    }
    void open() {
        ASSERT_TRUE(game->officeScene->openDialog("kaisou_pop"));
        h->step();
    }
    const Tables& tables() const { return *h->main()._tables; }
    double price(int room) const { return static_cast<double>(tables().getRoomCost(room)); }

    // A press and a release on the centre of an object (two frames).
    void tapOn(const engine::DisplayPtr& obj) {
        ASSERT_TRUE(obj);
        engine::Rect b = obj->getBounds(nullptr);
        h->tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    }
    // A turn by the arrows, waited out.
    void next() {
        tapOn(shop->next_btn);
        h->step(Turn);
    }
    void prev() {
        tapOn(shop->prev_btn);
        h->step(Turn);
    }
    // Buys room 2 (the level and the money already there): the turn, select, the dialog's buy.
    void buyRoomTwo() {
        next();
        tapOn(shop->select_btn);
        tapOn(shop->kakunin_pop->buy_btn);
    }
    // The card standing in a slot: the front (z 0), or a neighbour (z 100) left or right.
    std::shared_ptr<KaisouMC> at(double z, int side = 0) const {
        for (const auto& c : carousel->objArray)
            if (c->z == z && (side == 0 || (side < 0 ? c->x < 320 : c->x > 320))) return c;
        return nullptr;
    }
    std::shared_ptr<KaisouMC> card(int room) const { return carousel->objArray[room - 1]; }
    int sounds(const std::string& name) const { return h->soundsPlayed(name); }
    bool savedBought(int room) const { return h->so().get("room_kaihou").at(room).toInt() > 0; }

    static constexpr int Turn = 12;  // frames that cover a turn of 0.3 s and its refresh
    std::unique_ptr<GameHarness> h;
    GameScene* game = nullptr;
    std::shared_ptr<Kaisou_pop> shop;
    std::shared_ptr<Container3D> carousel;
};
