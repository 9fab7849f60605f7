// Nothing the player must press or read lies under a banner strip. Each screen and dialog
// where a banner can show is brought up in the game on the three screen shapes, after the
// edge moves; every object a touch can reach there must be clear of the footer strip and of
// the header strip (made on a taller screen), and so must the texts the player has to read.
// Then, with the local AppServer's footer showing, taps at the centres of the controls a
// player cannot do without reach them and open no browser.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display/TextField.h"
#include "src/common/Ad.h"
#include "src/frontdesk/Bossyu_pop.h"
#include "src/frontdesk/CounterDesk.h"
#include "src/frontdesk/EffectClass.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/HighLow_pop.h"
#include "src/frontdesk/KyujinInterFace.h"
#include "src/frontdesk/KyujinMC.h"
#include "src/frontdesk/PhoneDesk.h"
#include "src/frontdesk/PoliceRaid.h"
#include "src/frontdesk/Police_pop.h"
#include "src/frontdesk/ResultAnimation.h"
#include "src/frontdesk/ResultMC.h"
#include "src/frontdesk/Service_pop.h"
#include "src/frontdesk/Shousai_pop.h"
#include "src/frontdesk/Tel_pop.h"
#include "src/game/Delete_pop.h"
#include "src/game/Hensai_pop.h"
#include "src/game/Ichiran_pop.h"
#include "src/game/Kaisou_Dialog.h"
#include "src/game/Kaisou_pop.h"
#include "src/game/Levelup_Pop.h"
#include "src/game/OfficeScene.h"
#include "src/game/Roulette.h"
#include "src/game/RouletteResult.h"
#include "src/game/Senden_pop.h"
#include "src/game/StockMC.h"
#include "src/game/Stock_pop.h"
#include "src/menu/DiaryScene.h"
#include "src/menu/Kyujin_pop.h"
#include "src/menu/SettingPanel.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "src/shell/Tutorial_pop.h"
#include "support/FinishedTutorial.h"
#include "support/FrontFigures.h"
#include "support/GameHarness.h"
#include "support/TouchTargets.h"
#include "support/desktop/NetworkHarness.h"
#include "tools/appserver/LocalAppServer.h"

using appserver::LocalAppServer;

namespace {

struct Screen {
    int width, height;
};
const Screen kScreens[] = {{640, 960}, {640, 1136}, {1280, 960}};

struct Strip {
    const char* name;
    engine::Rect area;
};

engine::Rect slotArea(const Ad& slot) {
    return {double(slot.adX), double(slot.adY), double(slot.adW), double(slot.adH)};
}

// Where the shell placed its strips: the footer always, the header on a taller screen.
std::vector<Strip> stripsOf(const Main& m) {
    std::vector<Strip> out;
    if (m.ad_fotter) out.push_back({"footer", slotArea(*m.ad_fotter)});
    if (m.ad_header) out.push_back({"header", slotArea(*m.ad_header)});
    return out;
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool coversStage(const TouchTarget& t) {
    return t.area.x <= 0 && t.area.y <= 0 && t.area.right() >= 640 && t.area.bottom() >= 960;
}

// What may reach under a strip, and why (docs/ads.md lists them too).
struct Allowed {
    const char* strip;  // "" for either
    std::function<bool(const TouchTarget&)> matches;
    const char* why;
};

// A screen that takes a tap anywhere: one on the banner goes to the banner, one anywhere else
// still goes on.
std::function<bool(const TouchTarget&)> tapAnywhere(std::string pathEnd) {
    return [pathEnd](const TouchTarget& t) { return endsWith(t.path, pathEnd) && coversStage(t); };
}

const std::vector<Allowed> kAllowed = {
    {"",
     [](const TouchTarget& t) {
         return dynamic_cast<const Tutorial_pop*>(t.object) != nullptr && coversStage(t);
     },
     "a tutorial page turns at a tap anywhere"},
    {"", tapAnywhere("officeScene.hensai_pop"), "the boss's talk goes on at a tap anywhere"},
    {"", tapAnywhere("frontScene.telpop"), "the company's talk goes on at a tap anywhere"},
    {"", tapAnywhere("telpop.highlow_pop"), "the duel's talk goes on at a tap anywhere"},
    {"", tapAnywhere("service_pop.charTalk"), "the seeker's talk goes on at a tap anywhere"},
    // The office and the front desk carry their header bars to the screen's top edge, where
    // the header slot's strip lies; that slot is never started, so nothing shows there.
    {"header", [](const TouchTarget& t) { return endsWith(t.path, "_header.setting_btn"); },
     "the header bar follows the screen's top edge"},
};

bool allowed(const TouchTarget& t, const std::string& strip) {
    for (const Allowed& a : kAllowed)
        if ((!*a.strip || strip == a.strip) && a.matches(t)) return true;
    return false;
}

// "the day's result at 640x960" -> "strips-the-day-s-result-at-640x960.png"
std::string fileName(const std::string& where) {
    std::string out = "strips-";
    for (char ch : where) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '-';
    return out + ".png";
}

std::string describe(const engine::Rect& r) {
    std::ostringstream o;
    o << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    return o.str();
}

// One game brought to one screen, as a player gets there.
struct Play {
    std::unique_ptr<GameHarness> h;
    GameScene* game = nullptr;

    OfficeScene& office() { return *game->officeScene; }
    FrontScene& front() { return *game->frontScene; }
    template <class T>
    std::shared_ptr<T> officeChild(const char* name) {
        return office().findAs<T>(name);
    }

    // A press and a release at the centre of what the object covers, a frame apart.
    void tap(const engine::DisplayPtr& obj) {
        ASSERT_TRUE(obj);
        engine::Rect b = obj->getBounds(nullptr);
        h->tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
        h->step();
    }
    bool waitFor(const std::function<bool()>& cond, int frames = 300) {
        return h->waitFor(cond, frames);
    }

    // --- the office ---
    // Opens an office dialog by its layout name and lets it come in.
    void openDialog(const char* name, int frames) {
        ASSERT_TRUE(office().openDialog(name));
        h->step(frames);
    }
    void openOrderCard() {
        auto senden = officeChild<Senden_pop>("senden_pop");
        openDialog("senden_pop", 20);
        tap(senden->low_btn);
        ASSERT_TRUE(waitFor([&] {
            return senden->shosai_pop->isStart() && senden->shosai_pop->close_btn->visible;
        }));
        h->step(20);
    }
    void openStockList(std::vector<OrderEntry> orders) {
        game->state.orderList = std::move(orders);
        openDialog("_stp", 20);
    }
    void openMenu() {
        tap(office().find("_header.setting_btn"));
        ASSERT_TRUE(waitFor([&] { return game->setting_pop->close_btn->visible; }, 40));
        h->step(20);
    }
    // The register or the catalogue, by the menu's button for it.
    void openFromMenu(const char* button, const char* page) {
        openMenu();
        SettingPanel& menu = *game->setting_pop;
        tap(menu.find(std::string("_container.") + button));
        h->step(30);
        ASSERT_TRUE(menu.find(page)->visible);
    }

    // --- the front desk ---
    // A business day, past its opening banner.
    void openDay(std::vector<OrderEntry> stock = kTwoOrders) {
        FrontScene* f = ::openDay(*h, *game, std::move(stock));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(waitFor([&] { return !f->_efMC->visible; }, 200));
    }
    // The phone rings for seeker 1's company 1.
    void ring() {
        PhoneDesk& phone = *front().part<PhoneDesk>();
        phone.tel_yoyakuArray = {{1, 1}};
        phone.phone_call();
        h->step(10);
    }
    Tel_pop& call() { return *front().part<PhoneDesk>()->telpop; }
    void answer() {
        ring();
        tap(front().phoneMC);
        ASSERT_TRUE(call().isCalling());
        ASSERT_TRUE(waitFor([&] { return call().yobidasu_btn->visible; }));
        h->step(30);
    }
    std::shared_ptr<HighLow_pop> duel() {
        return std::dynamic_pointer_cast<HighLow_pop>(call().highlow_pop);
    }
    // The seeker called in, the opening talk and the versus intro tapped through: HIGH and
    // LOW wait for the bet.
    void toBet() {
        answer();
        Tel_pop& tel = call();
        tap(tel.yobidasu_btn);
        ASSERT_TRUE(waitFor([&] { return tel.fading() == Tel_pop::Fade::CallInLift; }));
        ASSERT_TRUE(waitFor([&] { return tel.fading() == Tel_pop::Fade::None; }));
        ASSERT_TRUE(duel());
        h->tap(engine::Point{560, 560});  // the felt
        ASSERT_TRUE(waitFor([&] { return duel()->versusMC->visible; }, 60));
        h->step(20);
        tap(duel()->versusMC);
        ASSERT_TRUE(waitFor([&] { return duel()->high_btn->visible; }, 80));
        h->step(10);
    }
    // A seeker at the counter, the talk tapped on to the chooser.
    KyujinInterFace& chooser() { return *front().service_pop->kyujin_interface; }
    void openChooser() {
        FrontScene& f = front();
        auto c = placeFigure(*h, f, 2, "front_pt");
        f.counter().FRONT_STATUS = FrontScene::BUSY;
        f.service_start(c);
        h->step(30);
        h->tap(engine::Point{320, 300});
        ASSERT_TRUE(waitFor([&] { return chooser().visible; }, 60));
        h->step(30);
    }
    // The day ends in a raid: the officer walks in and speaks.
    void raid() {
        game->state.setRiskPoint(100);
        openDay();
        FrontScene& f = front();
        PoliceRaid& police = *f.part<PoliceRaid>();
        f.tobrelKigyouArray.push_back({5, 3});
        f._end();
        police.policeStandbyFlg = true;  // the raid comes, whatever the draw
        f.arrestFlg = false;
        ASSERT_TRUE(waitFor([&] { return police.police_pop && police.police_pop->visible; }, 600));
        h->step(30);
    }
    ResultMC& dayResult() {
        openDay();
        front()._end();
        ResultMC& rs = *front()._rsMC;
        EXPECT_TRUE(waitFor([&] { return rs.visible; }, 300)) << "the end banner is over";
        EXPECT_TRUE(waitFor([&] { return rs._animation->day_btn->visible; }, 600));
        h->step(30);
        return rs;
    }
};

struct Case {
    const char* name;
    std::function<void(GameHarness::Setup&)> record;
    std::function<void(Play&)> reach;
    // Texts the player has to read there.
    std::function<std::vector<engine::DisplayPtr>(Play&)> reads;
};

void noRecord(GameHarness::Setup&) {}

std::function<void(Play&)> opens(const char* dialog, int frames) {
    return [dialog, frames](Play& p) { p.openDialog(dialog, frames); };
}
// A business day with two orders, then a step of the player's there.
std::function<void(Play&)> inTheDay(void (Play::*then)()) {
    return [then](Play& p) {
        p.openDay();
        if (!::testing::Test::HasFatalFailure()) (p.*then)();
    };
}
void newGame(GameHarness::Setup& s) {
    s.record.erase("tutorialEndFlg");
    s.record["played_openningA"] = engine::Value(1);
    s.record["played_openningB"] = engine::Value(1);
}

// Every text shown on the open page of a tutorial overlay.
std::vector<engine::DisplayPtr> pageTexts(const engine::DisplayPtr& overlay) {
    std::vector<engine::DisplayPtr> out;
    std::function<void(const engine::DisplayPtr&)> walk = [&](const engine::DisplayPtr& d) {
        if (!d || !d->visible) return;
        if (std::dynamic_pointer_cast<engine::TextField>(d)) out.push_back(d);
        if (auto c = std::dynamic_pointer_cast<engine::Container>(d))
            for (const engine::DisplayPtr& child : c->children()) walk(child);
    };
    walk(overlay);
    return out;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"office", noRecord, [](Play& p) { p.h->step(60); }, {}},
        {"office with the PC closed",
         noRecord,
         [](Play& p) {
             p.h->step(60);
             p.tap(p.office().pcMenu->find("close_btn"));
             p.h->step(30);
             ASSERT_TRUE(p.office().junbi_icon->visible);
         },
         {}},
        {"advertising", noRecord, opens("senden_pop", 20), {}},
        {"the order card", noRecord, [](Play& p) { p.openOrderCard(); }, {}},
        {"the full stock list",
         noRecord,
         [](Play& p) {
             p.openStockList({{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 10}});
         },
         {}},
        {"the stock list's delete card",
         noRecord,
         [](Play& p) {
             p.openStockList({{2, 3}, {6, 9}, {1, 4}});
             auto stock = p.officeChild<Stock_pop>("_stp");
             p.tap(stock->rows[1]->dust_btn);
             p.h->step(30);
             ASSERT_TRUE(stock->delete_pop->visible);
         },
         {}},
        {"the repayment call", noRecord, opens("hensai_pop", 90), {}},
        {"the level-up notice",
         noRecord,
         [](Play& p) {
             p.openDialog("hensai_pop", 30);
             Levelup_Pop& notice = *p.officeChild<Hensai_pop>("hensai_pop")->lvup_pop;
             notice.notify_levelup(true, false, false);
             notice.call_levelup({});
             ASSERT_TRUE(p.waitFor([&] { return notice.close_btn->visible; }, 90));
         },
         {}},
        {"slush money", noRecord, opens("_kp", 30), {}},
        {"renovation", noRecord, opens("kaisou_pop", 30), {}},
        {"the renovation's purchase dialog",
         noRecord,
         [](Play& p) {
             auto shop = p.officeChild<Kaisou_pop>("kaisou_pop");
             p.openDialog("kaisou_pop", 30);
             p.tap(shop->select_btn);
             p.h->step(20);
             ASSERT_TRUE(shop->kakunin_pop->visible);
         },
         {}},
        {"the roulette",
         [](GameHarness::Setup& s) { s.record["tutorialRouletteFlg"] = engine::Value(1); },
         opens("roulette_pop", 60),
         [](Play& p) {
             return std::vector<engine::DisplayPtr>{p.office().find("roulette_pop._legend")};
         }},
        {"the roulette's result",
         [](GameHarness::Setup& s) { s.record["tutorialRouletteFlg"] = engine::Value(1); },
         [](Play& p) {
             auto roulette = p.officeChild<Roulette>("roulette_pop");
             p.openDialog("roulette_pop", 60);
             p.h->press({100, 400});
             p.h->release({560, 420});
             ASSERT_TRUE(p.waitFor([&] { return roulette->_result->close_btn->visible; }, 900));
         },
         {}},
        {"the no-openings warning", noRecord, opens("warning_pop", 30), {}},
        {"the review prompt",
         [](GameHarness::Setup& s) { s.record["dayCnt"] = engine::Value(4); },
         [](Play& p) {
             ASSERT_TRUE(p.office().review_pop);
             p.h->step(30);
         },
         {}},
        {"the office's tutorial page", newGame,
         [](Play& p) {
             ASSERT_TRUE(p.waitFor([&] {
                 auto t = p.office().tutorial_pop;
                 return t && t->view()->visible;
             }));
             p.h->step(40);
         },
         [](Play& p) { return pageTexts(p.office().tutorial_pop->view()); }},
        {"the menu", noRecord, [](Play& p) { p.openMenu(); }, {}},
        {"the register", noRecord, [](Play& p) { p.openFromMenu("list_btn", "zukan_pop"); }, {}},
        {"the catalogue",
         noRecord,
         [](Play& p) { p.openFromMenu("kyujin_btn", "kyujin_pop"); },
         {}},
        {"the front desk", noRecord, [](Play& p) { p.openDay(); }, {}},
        {"the front desk without openings",
         noRecord,
         [](Play& p) {
             p.openDay({{3, 0}});
             p.front().zero_pop_start();
             p.h->step(40);
             ASSERT_TRUE(p.front().skip_btn->visible);
         },
         {}},
        {"the ringing phone", noRecord, inTheDay(&Play::ring), {}},
        {"the company call", noRecord, inTheDay(&Play::answer), {}},
        {"the duel's bet", noRecord, inTheDay(&Play::toBet), {}},
        {"the counter", noRecord, inTheDay(&Play::openChooser), {}},
        {"the counter with a card chosen",
         noRecord,
         [](Play& p) {
             p.openDay({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}});
             p.openChooser();
             KyujinInterFace& k = p.chooser();
             ASSERT_TRUE(k.next_btn->visible);
             p.tap(k.kyujin[1]);
             p.h->step(20);
             ASSERT_TRUE(k.tobrel_btn->visible);
         },
         {}},
        {"the officer's talk", noRecord, [](Play& p) { p.raid(); }, {}},
        {"the confiscation",
         noRecord,
         [](Play& p) {
             p.raid();
             Police_pop& police = *p.front().part<PoliceRaid>()->police_pop;
             p.tap(police.police_talk);
             ASSERT_TRUE(p.waitFor([&] { return police.bosshu_pop->_window->visible; }, 90));
             p.h->step(30);
         },
         {}},
        {"the day's result", noRecord, [](Play& p) { p.dayResult(); }, {}},
        {"the day's result details",
         noRecord,
         [](Play& p) {
             ResultMC& rs = p.dayResult();
             p.tap(rs._animation->shousai_btn);
             ASSERT_TRUE(p.waitFor([&] { return rs.shousai_pop->close_btn->visible; }, 60));
             p.h->step(30);
         },
         {}},
        {"the front desk's tutorial page", newGame,
         [](Play& p) {
             ASSERT_NE(::openDay(*p.h, *p.game, kTwoOrders), nullptr);
             p.h->step(60);
             p.ring();  // the phone's topic
             ASSERT_TRUE(p.front().tutorial_pop && p.front().tutorial_pop->view()->visible);
             p.h->step(40);
         },
         [](Play& p) { return pageTexts(p.front().tutorial_pop->view()); }},
    };
    return all;
}

Play enter(GameHarness::Setup setup) {
    Play p;
    p.h = std::make_unique<GameHarness>(setup);
    EXPECT_TRUE(p.h->waitLoaded());
    p.h->main().checkOKFlg = 1;  // the footer has shown a good page in this run
    p.game = p.h->enterGame();
    return p;
}

// One test per screen shape, so that the three run side by side.
class Strips : public ::testing::TestWithParam<Screen> {};

TEST_P(Strips, NothingToPressOrReadLiesUnderABannerStrip) {
    const Screen screen = GetParam();
    for (const Case& c : cases()) {
        const std::string where = std::string(c.name) + " at " + std::to_string(screen.width) +
                                  "x" + std::to_string(screen.height);
        SCOPED_TRACE(where);
        GameHarness::Setup setup = finishedTutorial();
        setup.screenWidth = screen.width;
        setup.screenHeight = screen.height;
        setup.record["money"] = engine::Value(5000000);
        c.record(setup);
        Play p = enter(setup);
        ASSERT_NE(p.game, nullptr);
        c.reach(p);
        if (::testing::Test::HasFatalFailure()) return;
        p.h->shot(fileName(where));

        std::vector<Strip> strips = stripsOf(p.h->main());
        for (const TouchTarget& t : touchTargets(*p.game)) {
            for (const Strip& s : strips) {
                engine::Rect over = overlapOf(t.area, s.area);
                if (over.empty() || allowed(t, s.name)) continue;
                ADD_FAILURE() << t.path << " " << describe(t.area) << " reaches under the "
                              << s.name << " strip by " << over.w << " x " << over.h;
            }
        }
        if (!c.reads) continue;
        std::vector<engine::DisplayPtr> texts = c.reads(p);
        EXPECT_FALSE(texts.empty());
        for (const engine::DisplayPtr& text : texts) {
            ASSERT_TRUE(text);
            engine::Rect area = shownArea(*text);
            for (const Strip& s : strips)
                EXPECT_TRUE(overlapOf(area, s.area).empty())
                    << pathOf(*text) << " " << describe(area) << " lies under the " << s.name
                    << " strip";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Strips, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// --- against the local AppServer ---

// The game on a phone of the given height, its footer showing the server's good page.
struct Served {
    LocalAppServer server;
    Play p;
    explicit Served(int height) {
        server.setStatus(LocalAppServer::kFullScreen, 404);  // no full-screen ad over the title
        GameHarness::Setup setup = finishedTutorial();
        setup.screenHeight = height;
        setup.record["money"] = engine::Value(5000000);
        setup.record["dayCnt"] = engine::Value(2);
        setup.record["roulette_span"] = engine::Value(3);  // no roulette before the day
        p.h = networkHarness(server.hostPort(), setup);
        p.game = p.h->enterGame();
    }
    Ad& footer() { return *p.h->main().ad_fotter; }
    // The footer holds its good page on the screen.
    bool footerUp() {
        return p.h->settle([&] { return footer().compFlg == 1; }) && footer().webView->shown();
    }
    // A tap at the centre of what the control shows, as a player aims.
    void tapCentre(const engine::DisplayPtr& control) {
        engine::Rect b = shownArea(*control);
        p.h->tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
        p.h->step();
    }
    bool noBrowser() const { return p.h->browser->opened.empty(); }
};

constexpr int kPhones[] = {960, 1136};

TEST(StripsPlay, TheStartButtonsCentreStartsTheDay) {
    for (int height : kPhones) {
        SCOPED_TRACE(height);
        Served s(height);
        ASSERT_NE(s.p.game, nullptr);
        s.p.game->state.orderList = kTwoOrders;
        ASSERT_TRUE(s.footerUp());
        s.p.h->step(30);  // the PC has opened
        s.tapCentre(s.p.office().eigyou_btn);
        EXPECT_TRUE(s.noBrowser());
        EXPECT_TRUE(s.p.waitFor([&] { return s.p.game->frontScene != nullptr; }, 120));
    }
}

TEST(StripsPlay, TheOrderCardsAndTheStockListsClosesCloseThem) {
    for (int height : kPhones) {
        SCOPED_TRACE(height);
        Served s(height);
        ASSERT_NE(s.p.game, nullptr);
        ASSERT_TRUE(s.footerUp());
        s.p.openOrderCard();
        Ichiran_pop& card = *s.p.officeChild<Senden_pop>("senden_pop")->shosai_pop;
        s.tapCentre(card.close_btn);
        EXPECT_TRUE(s.noBrowser());
        EXPECT_TRUE(s.p.waitFor([&] { return !card.isStart(); }, 60)) << "the card closed";

        auto stock = s.p.officeChild<Stock_pop>("_stp");
        s.p.openStockList({{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 10}});
        ASSERT_TRUE(stock->visible);
        s.tapCentre(stock->close_btn);
        EXPECT_TRUE(s.noBrowser());
        EXPECT_FALSE(stock->visible) << "the list closed";
    }
}

TEST(StripsPlay, HighAndLowTakeABetAtTheirCentres) {
    for (int height : kPhones) {
        for (const char* bet : {"HIGH", "LOW"}) {
            SCOPED_TRACE(std::to_string(height) + " " + bet);
            Served s(height);
            ASSERT_NE(s.p.game, nullptr);
            s.p.openDay();
            s.p.toBet();
            ASSERT_TRUE(s.footerUp());
            HighLow_pop& duel = *s.p.duel();
            s.tapCentre(std::string(bet) == "HIGH" ? duel.high_btn : duel.low_btn);
            EXPECT_TRUE(s.noBrowser());
            EXPECT_EQ(duel.SELECT_BUTTON, bet);
        }
    }
}

}  // namespace
