#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "src/common/MyUtil.h"
#include "src/frontdesk/CounterDesk.h"
#include "src/frontdesk/DuelScreen.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/KigyoTalkBox.h"
#include "src/frontdesk/PhoneDesk.h"
#include "src/frontdesk/Service_pop.h"
#include "src/frontdesk/Tel_pop.h"
#include "src/services/Tables.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "support/FrontFigures.h"
#include "support/GameHarness.h"

// Seekers: 1 陈小明 精神系 V5 M5, 2 林美玲 体力系 V3 M8, 3 王大福 黑心系 V1 M1.
// Companies: 1 笑脸客服 genre 1, needs (5,5), fee 30,000; 2 快乐便当 genre 2, needs (9,9),
// fee 10,500; 3 街角传单 genre 3, needs (1,1), fee 100,000.
// Mental event 3 has an opening line only. No room has seekers, so the floor stays empty.
inline TextMasta phoneTables() {
    return {
        {"nameMasta", "陈小明\r林美玲\r王大福"},
        {"skinMasta", "1\r2\r3"},
        {"char_status", "精神系,5,5\r体力系,3,8\r黑心系,1,1"},
        {"reasonMasta", "公司倒闭了。\r腰不好。\r有门路。"},
        {"DesiredJobTypeMasta", "坐着的工作。\r动身体的工作。\r有油水的工作。"},
        {"afterMasta", "不行,还行,太好了\r不行,还行,太好了\r不行,还行,太好了"},
        {"kigyouMasta", "笑脸客服\r快乐便当\r街角传单"},
        {"rankMasta", "F\rE\rD"},
        {"houshuMasta", "30000\r10500\r100000"},
        {"bonusSeikakuMasta", "1\r2\r3"},
        {"mustStatusMasta", "5,5\r9,9\r1,1"},
        {"mentalEventMasta",
         "AAAA在叹气@请开导一下,AAAA打起精神了＠谢谢\rAAAA要辞职,AAAA留下了\r"
         "AAAA只说了一句\rAAAA吵架了,AAAA道歉了\rAAAA累了,AAAA睡醒了"},
        {"vitalEventMasta",
         "AAAA举起叉车,AAAA放下叉车\rV2 AAAA,T2 AAAA\rV3 AAAA,T3 AAAA\r"
         "V4 AAAA,T4 AAAA\rV5 AAAA,T5 AAAA"},
        {"blackEventMasta",
         "AAAA跑了,AAAA回来了\rB2 AAAA,T2 AAAA\rB3 AAAA,T3 AAAA\r"
         "B4 AAAA,T4 AAAA\rB5 AAAA,T5 AAAA"},
        {"mentalEventImgMasta", "F\rE\rD\rA\rS"},
        {"vitalEventImgMasta", "F\rC\rA\rE\rB"},
        {"blackEventImgMasta", "F\rD\rA\rB\rS"},
        {"payMasta", "100\r100\r100"},
    };
}

// A stand-in for the card duel: it records what the call dialog asks of it.
struct DuelDouble : DuelScreen {
    void _init(DuelCaller& pop, Services&) override {
        ++inits;
        telPop = &pop;
    }
    void _start(int seeker) override { started.push_back(seeker); }
    void duel_start() override { ++dealt; }
    void _end() override { ++ended; }

    // The closing talk's tap, as the duel asks for it after a win or a loss.
    void finish(bool won) {
        DuelCaller& t = *telPop;
        if (won)
            t.battleEndFadeOut([&t] { t.after_win(); }, [&t] { t.after_win_standby(); });
        else
            t.battleEndFadeOut({}, [&t] { t.after_lose(); });
    }

    DuelCaller* telPop = nullptr;
    int inits = 0, dealt = 0, ended = 0;
    std::vector<int> started;
};

// The whole game on the tables above, brought to a business day with nobody walking in. The
// phone's draws come from `draws` while it holds any, else the lowest value.
class PhoneDay : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHarness::Setup s;
        s.record["tutorialEndFlg"] = engine::Value(1);
        h = std::make_unique<GameHarness>(s);
        ASSERT_TRUE(h->waitLoaded());
        *h->main()._tables = Tables(phoneTables());
        game = h->enterGame();
        ASSERT_NE(game, nullptr);
    }

    // Opens the day after one with these placements; the phone's draws are stubbed from then
    // on and its queue is drawn again with them.
    FrontScene& openDay(std::vector<std::vector<int>> yesterday, int boost = 0) {
        std::vector<engine::Value> pairs;
        for (auto& p : yesterday) {
            std::vector<engine::Value> pair;
            for (int v : p) pair.emplace_back(v);
            pairs.push_back(engine::Value::list(std::move(pair)));
        }
        game->state.lendArray = engine::Value::list(std::move(pairs)).asList();
        FrontScene* f = ::openDay(*h, *game, {{1, 5}}, boost);
        EXPECT_NE(f, nullptr) << "the day did not start";
        phone = f->part<PhoneDesk>();
        EXPECT_NE(phone, nullptr);
        phone->draw = [this](int lowest, int highest) {
            drawsAsked.push_back({lowest, highest});
            if (draws.empty()) return lowest;
            int d = draws.front();
            draws.pop_front();
            return d;
        };
        tel = phone->telpop.get();
        return *f;
    }
    FrontScene& front() { return *game->frontScene; }

    // Steps until the phone rings; false when it did not within maxFrames.
    bool waitRing(int maxFrames = 2000) {
        return h->waitFor([&] { return phone->PHONE_STATUS == PhoneDesk::RINGING; }, maxFrames);
    }
    // Rings now for one call and answers it with a tap on the phone.
    void answer(int seeker, int company) {
        phone->tel_yoyakuArray = {{seeker, company}};
        phone->phone_call();
        tap(front().phoneMC);
        ASSERT_TRUE(tel->isCalling());
    }
    // Calls the seeker in and waits until the cards are dealt.
    void callInAndDeal() {
        const int dealt = duel.dealt;
        tap(tel->yobidasu_btn);
        ASSERT_TRUE(h->waitFor([&] { return duel.dealt > dealt; }, 150));
    }

    // A tap on the centre of a display object (press and release a frame apart).
    void tap(const engine::DisplayPtr& obj) {
        ASSERT_TRUE(obj);
        engine::Rect b = obj->getBounds(nullptr);
        h->tap(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    }
    void tapAnywhere() { h->tap(engine::Point{320, 300}); }

    // Whether the phone's ring sounds now.
    bool ringSounds() const {
        for (engine::SoundHandle s : h->audio->playing())
            if (auto* p = h->audio->playback(s); p && p->name == "PhoneSound") return true;
        return false;
    }
    int sounds(const std::string& name) const { return h->soundsPlayed(name); }
    std::string line() const { return tel->talkBox->talkNaiyou(); }
    std::string yen(double v) const { return MyUtil::converYenString(v); }

    std::unique_ptr<GameHarness> h;
    GameScene* game = nullptr;
    PhoneDesk* phone = nullptr;
    Tel_pop* tel = nullptr;
    DuelDouble duel;
    std::deque<int> draws;
    std::vector<std::pair<int, int>> drawsAsked;
};
