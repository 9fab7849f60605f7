// A business day after one with placements, played through taps on the real game data: a
// company calls, the seeker is called in through the curtain, the duel is won and thanked
// for, a second call's duel is lost, and the day's end pays the reward.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/HighLow_pop.h"
#include "src/frontdesk/KigyoTalkBox.h"
#include "src/frontdesk/PhoneDesk.h"
#include "src/frontdesk/Service_pop.h"
#include "src/frontdesk/Tel_pop.h"
#include "src/shell/GameScene.h"
#include "src/shell/Main.h"
#include "support/FrontFigures.h"
#include "support/GameHarness.h"
#include "support/PlacementsDay.h"

namespace {

class DuelPlay : public PlacementsDayTest {
  protected:
    void SetUp() override {
        PlacementsDayTest::SetUp();
        front = openDay(h, *game, {{3, 4}, {7, 2}});
        ASSERT_NE(front, nullptr);
        phone = front->part<PhoneDesk>();
        ASSERT_NE(phone, nullptr);
        tel = phone->telpop.get();
        ASSERT_NE(tel, nullptr);
        duel = dynamic_cast<HighLow_pop*>(tel->highlow_pop.get());
        ASSERT_NE(duel, nullptr) << "the call's highlow_pop is the duel";
        duel->setDraw([this](int lowest, int highest) {
            if (draws.empty()) return lowest == 1 && highest == 52 ? 2 : lowest;
            int d = draws.front();
            draws.pop_front();
            return d;
        });
    }
    // A tap on the duel's felt, clear of its buttons and its share button.
    void tapFelt() { h.tap(engine::Point{560, 560}); }

    // Answers the next ring and calls the seeker in; the curtain lifts on the dealt cards.
    void answerAndCallIn(bool shots = false) {
        ASSERT_TRUE(h.waitFor([&] { return phone->PHONE_STATUS == PhoneDesk::RINGING; }, 2000));
        tap(front->phoneMC);
        ASSERT_TRUE(tel->isCalling());
        ASSERT_TRUE(tel->yobidasu_btn->visible);
        tap(tel->yobidasu_btn);
        ASSERT_TRUE(h.waitFor([&] { return tel->fading() == Tel_pop::Fade::CallInLift; }, 80));
        EXPECT_TRUE(duel->startFlg);
        h.step(30);
        if (shots) {
            EXPECT_TRUE(h.shot("23-play-curtain.png"));
        }
        ASSERT_TRUE(h.waitFor([&] { return tel->fading() == Tel_pop::Fade::None; }, 80));
        EXPECT_NE(duel->enemyCard, 0);
    }
    // Plays the duel on HIGH from its opening talk to the tap on its closing talk, leaving
    // pictures of its moments under the given prefix (none when empty).
    void playDuel(const std::string& shots = "") {
        auto shot = [&](const char* moment) {
            if (!shots.empty()) {
                EXPECT_TRUE(h.shot(shots + moment + ".png"));
            }
        };
        shot("opening");
        tapFelt();
        ASSERT_TRUE(h.waitFor([&] { return duel->versusMC->visible; }, 30));
        h.step(20);
        shot("versus");
        tap(duel->versusMC);
        const CardView& cards = duel->cardView();
        ASSERT_TRUE(
            h.waitFor([&] { return cards.card(CardView::SEEKER).face.rotationY == -60; }, 30));
        shot("turning");
        ASSERT_TRUE(h.waitFor([&] { return duel->high_btn->visible; }, 40));
        tap(duel->high_btn);
        ASSERT_TRUE(h.waitFor([&] { return !duel->JUDGEMENT.empty(); }, 60));
        h.step(24);
        shot("result");
        ASSERT_TRUE(h.waitFor([&] { return duel->judgeEndFlg; }, 100));
        tapFelt();
        ASSERT_TRUE(h.waitFor([&] { return duel->currentFrame() == duel->totalFrames(); }, 30));
        shot("closing");
        tapFelt();
        ASSERT_EQ(tel->fading(), Tel_pop::Fade::AfterDark);
    }

    FrontScene* front = nullptr;
    PhoneDesk* phone = nullptr;
    Tel_pop* tel = nullptr;
    HighLow_pop* duel = nullptr;
    std::deque<int> draws;
};

TEST_F(DuelPlay, AWonDuelIsThankedForAndPaidAtTheDayEndAndALostOneCostsFivePoints) {
    ASSERT_GE(phone->tel_yoyakuArray.size(), 2u) << "this seed queues two calls";
    const int company = phone->tel_yoyakuArray.front()[1];
    const int64_t reward = phone->getGumbleReward(company);
    const int risk = game->state.risk_point();

    draws = {6, 9, 2};  // 9 against 6: HIGH wins
    answerAndCallIn(true);
    playDuel("23-play-");
    EXPECT_EQ(duel->JUDGEMENT, "WIN");
    ASSERT_TRUE(h.waitFor([&] { return tel->fading() == Tel_pop::Fade::None; }, 80));
    EXPECT_FALSE(duel->visible);
    EXPECT_EQ(front->battleBonus, double(reward));
    // The thank-you talk: the first release goes by, the next (28 frames on) shows the
    // reward, and one more ends the call; the day goes on.
    tapFelt();
    h.step(30);
    tapFelt();
    EXPECT_NE(tel->talkBox->talkNaiyou().find("谢礼金"), std::string::npos);
    EXPECT_TRUE(h.shot("23-play-thanks.png"));
    h.step(30);
    tapFelt();
    EXPECT_FALSE(tel->isCalling());
    EXPECT_FALSE(tel->visible);
    EXPECT_FALSE(front->isHeld());

    draws = {6, 2, 2};  // 2 against 6: HIGH loses
    answerAndCallIn();
    playDuel();
    EXPECT_EQ(duel->JUDGEMENT, "LOSE");
    ASSERT_TRUE(h.waitFor([&] { return !tel->isCalling(); }, 40));
    EXPECT_EQ(game->state.risk_point(), risk + 5);
    EXPECT_EQ(front->battleBonus, double(reward)) << "a loss pays nothing";

    const double money = game->state.money(), total = game->state.totalReward;
    front->_end();
    EXPECT_EQ(game->state.money(), money + double(reward));
    EXPECT_EQ(game->state.totalReward, total + double(reward));
}

}  // namespace
