#include <set>

#include "AdvertFixture.h"
#include "engine/desktop/Offscreen.h"
#include "src/game/Delete_pop.h"
#include "src/game/StockMC.h"
#include "support/ScratchDir.h"

// Renders the dialogs over the office and checks each picture is drawn (not one flat colour).
// With VELMORA_SHOTS set, the PNGs go there for a look.
class AdvertScreens : public AdvertTest {
  protected:
    void shoot(const std::string& file) {
        engine::OffscreenRenderer r(640, 960);
        r.render(*h->stage);
        std::set<uint32_t> colours;
        engine::PixelBuffer px = r.pixels();
        for (size_t i = 0; i < px.argb.size(); i += 97) colours.insert(px.argb[i]);
        EXPECT_GT(colours.size(), 20u) << file;
        const char* dir = std::getenv("VELMORA_SHOTS");
        std::string path = (dir ? std::string(dir) : scratch.path()) + "/" + file;
        std::string err;
        EXPECT_TRUE(r.savePng(path, &err)) << err;
    }
    ScratchDir scratch;
};

TEST_F(AdvertScreens, WindowCardAndListWithThreeOrders) {
    engine::ValueRecord r;
    r["orderList"] = stockValue({{2, 3}, {6, 9}});
    r["kigyou_kaihou"] = engine::Value::list(engine::ValueList(51, engine::Value(0)));
    r["sendenLowLv"] = engine::Value(2);
    enter(r);
    openSenden();
    shoot("advert_window.png");

    tap(senden->low_btn);
    h->step(20);
    shoot("advert_sending.png");
    ASSERT_TRUE(waitCard());
    shoot("advert_card.png");

    tap(senden->shosai_pop->list_btn);
    h->step(20);
    ASSERT_EQ(game->state.orderList.size(), 3u);
    shoot("advert_stock.png");

    tap(stock->rows[1]->dust_btn);
    h->step(30);
    shoot("advert_delete.png");

    game->state.orderList = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 10}};
    stock->delete_pop->visible = false;
    stock->_reload();
    shoot("advert_stock_full.png");
    game->state.orderList.clear();
    stock->_reload();
    shoot("advert_stock_empty.png");

    tap(stock->close_btn);
    openSenden();
    game->state.orderList = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 10}};
    senden->refresh();
    senden->buy(1);
    h->step(8);
    shoot("advert_full_notice.png");
}

// The full-stock notice is a solid panel: what the window shows beneath it does not come
// through. Drawn with the window and without it, the panel's inside is the same picture.
TEST_F(AdvertScreens, TheFullStockNoticeHidesTheWindowBeneathIt) {
    engine::ValueRecord r;
    r["orderList"] = stockValue({{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 10}});
    enter(r);
    openSenden();
    tap(senden->low_btn);
    ASSERT_TRUE(senden->cantMC->visible);
    h->step(20);  // at rest, fully shown
    ASSERT_TRUE(senden->cantMC->visible);

    auto draw = [&] {
        engine::OffscreenRenderer out(640, 960);
        out.render(*h->stage);
        return out.pixels();
    };
    engine::PixelBuffer over = draw();
    senden->_window->visible = false;
    engine::PixelBuffer bare = draw();
    senden->_window->visible = true;

    engine::Rect box = senden->cantMC->find("_in._box")->getBounds(nullptr);
    int differ = 0;
    for (int y = int(box.y) + 6; y < int(box.bottom()) - 6; y += 2)
        for (int x = int(box.x) + 12; x < int(box.right()) - 12; x += 2)
            if (over.argb[y * 640 + x] != bare.argb[y * 640 + x]) ++differ;
    EXPECT_EQ(differ, 0) << "points where the window shows through the notice";
}
