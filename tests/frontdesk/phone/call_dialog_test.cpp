// The call dialog: the event, the reward, refusing, calling the seeker in through the curtain
// to a stand-in duel, and the end after a win or a loss.
#include "frontdesk/phone/PhoneFixture.h"
#include "src/frontdesk/EventLines.h"

namespace {

using Fade = Tel_pop::Fade;

class CallDialog : public PhoneDay {
  protected:
    void SetUp() override {
        PhoneDay::SetUp();
        openDay({});
        tel->setDuelScreen(&duel);
    }
    // Plays a duel to its closing talk and its tap; waits for the fade to black to begin.
    void duelEnds(bool won) {
        callInAndDeal();
        duel.finish(won);
        ASSERT_EQ(tel->fading(), Fade::AfterDark);
    }
    bool waitFade(Fade f, int maxFrames = 150) {
        return h->waitFor([&] { return tel->fading() == f; }, maxFrames);
    }
    void skip() { h->tap(engine::Point{320, 480}); }
};

TEST_F(CallDialog, TheCallShowsTheEventThePhotoThePhonePictureAndTheReward) {
    front().boostLv = 1;
    draws = {1};  // the event
    answer(1, 1);
    const Services& s = h->main().services();
    EXPECT_EQ(tel->talkBox->charName(), "笑脸客服");
    EXPECT_EQ(line(), "陈小明在叹气\r请开导一下");
    auto photo = std::dynamic_pointer_cast<engine::Bitmap>(tel->targetContainer->getChildAt(0));
    auto picture = std::dynamic_pointer_cast<engine::Bitmap>(tel->kigyoContainer->getChildAt(0));
    ASSERT_TRUE(photo && picture);
    EXPECT_EQ(photo->picture, s.bitmaps.getPhotoImg(1));
    EXPECT_EQ(picture->picture, s.bitmaps.getTelephoneImg(1, "F"));
    EXPECT_EQ(tel->reward(), 150000);
    EXPECT_EQ(tel->hosyu_txt->text, "成功报酬　" + yen(150000) + "円");
    EXPECT_TRUE(tel->deny_btn->visible);
    EXPECT_TRUE(tel->yobidasu_btn->visible);
}

TEST_F(CallDialog, TheEventFollowsTheCompanysGenre) {
    struct Case {
        int company, event;
        std::string line, rank;
        int genre;
    } cases[] = {
        {2, 1, "林美玲举起叉车", "F", 2},
        {2, 2, "V2 林美玲", "C", 2},
        {3, 5, "B5 林美玲", "S", 3},
    };
    for (const Case& c : cases) {
        draws = {c.event};
        answer(2, c.company);
        EXPECT_EQ(line(), c.line);
        auto picture =
            std::dynamic_pointer_cast<engine::Bitmap>(tel->kigyoContainer->getChildAt(0));
        EXPECT_EQ(picture->picture, h->main().services().bitmaps.getTelephoneImg(c.genre, c.rank));
        tap(tel->deny_btn);
    }
}

TEST_F(CallDialog, WithoutADuelOnlyTheRefusalIsOffered) {
    tel->setDuelScreen(nullptr);
    answer(1, 1);
    EXPECT_FALSE(tel->yobidasu_btn->visible);
    EXPECT_TRUE(tel->deny_btn->visible);
}

TEST_F(CallDialog, RefusingEndsTheCallAndChangesNothing) {
    answer(1, 1);
    const double money = game->state.money();
    const int risk = game->state.risk_point();
    const int clicks = sounds("ClickSound");
    tap(tel->deny_btn);
    EXPECT_EQ(sounds("ClickSound"), clicks + 1);
    EXPECT_FALSE(tel->isCalling());
    EXPECT_FALSE(tel->visible);
    EXPECT_EQ(tel->x, Popup::PARK_X);
    EXPECT_FALSE(phone->isTelling);
    EXPECT_FALSE(front().isHeld());
    EXPECT_EQ(game->state.money(), money);
    EXPECT_EQ(game->state.risk_point(), risk);
    EXPECT_EQ(front().battleBonus, 0);
    EXPECT_TRUE(duel.started.empty());
}

TEST_F(CallDialog, CallingInFadesToBlackOpensTheDuelFadesBackAndDeals) {
    h->step(60);  // the start banner is over
    answer(3, 3);
    tap(tel->yobidasu_btn);
    EXPECT_FALSE(tel->yobidasu_btn->visible);
    EXPECT_FALSE(tel->deny_btn->visible);
    EXPECT_EQ(tel->fading(), Fade::CallInDark);
    EXPECT_EQ(tel->tenkanMC->x, 320);
    EXPECT_EQ(tel->tenkanMC->y, 480);
    h->step(29);  // half way
    EXPECT_GT(tel->tenkanMC->alpha, 0.4);
    EXPECT_LT(tel->tenkanMC->alpha, 0.6);
    EXPECT_TRUE(h->shot("22-curtain-half.png"));
    EXPECT_TRUE(duel.started.empty());
    ASSERT_TRUE(waitFade(Fade::CallInLift, 40));
    EXPECT_EQ(duel.started, std::vector<int>{3});
    EXPECT_EQ(duel.dealt, 0);
    ASSERT_TRUE(h->waitFor([&] { return duel.dealt == 1; }, 65));
    EXPECT_FALSE(tel->tenkanMC->visible);
    EXPECT_EQ(tel->tenkanMC->x, Popup::PARK_X);
    EXPECT_TRUE(tel->isCalling());
}

TEST_F(CallDialog, ALossEndsTheCallAtTheDarkPointAndCostsFivePointsUpTo100) {
    for (int start : {40, 98}) {
        game->state.setRiskPoint(start);
        answer(1, 1);
        duelEnds(false);
        ASSERT_TRUE(h->waitFor([&] { return !tel->isCalling(); }, 40));
        EXPECT_EQ(duel.ended, start == 40 ? 1 : 2);
        EXPECT_EQ(game->state.risk_point(), std::min(start + 5, 100));
        EXPECT_FALSE(tel->visible);
        EXPECT_FALSE(phone->isTelling);
        h->step(60);
        EXPECT_EQ(game->state.risk_point(), std::min(start + 5, 100));
        EXPECT_EQ(front().battleBonus, 0);
    }
}

TEST_F(CallDialog, AWinCreditsTheRewardOnceAndThanksWithTheSameAmount) {
    front().boostLv = 2;
    draws = {1};
    answer(1, 1);
    const int64_t shown = tel->reward();
    ASSERT_EQ(shown, 225000);
    duelEnds(true);
    ASSERT_TRUE(waitFade(Fade::AfterLift, 40));
    EXPECT_EQ(duel.ended, 1);
    EXPECT_EQ(line(), "陈小明打起精神了\r谢谢") << "the thank-you line at the dark point";
    EXPECT_EQ(front().battleBonus, 0);
    ASSERT_TRUE(h->waitFor([&] { return front().battleBonus > 0; }, 40));
    EXPECT_EQ(front().battleBonus, shown);
    EXPECT_EQ(tel->fading(), Fade::None);
    EXPECT_FALSE(tel->tenkanMC->visible);

    h->step(30);
    tapAnywhere();  // the first release goes by
    tapAnywhere();
    EXPECT_EQ(line(), "谢礼金" + yen(double(shown)) + "円收取了");
    h->step(30);
    tapAnywhere();
    EXPECT_FALSE(tel->isCalling());
    EXPECT_FALSE(phone->isTelling);
    EXPECT_EQ(front().battleBonus, shown);
}

// The thank-you talk takes a release only 28 frames after the reward or the last accepted
// release, lets the first one go by and never counts one on the share button.
TEST_F(CallDialog, TheThankYouTalkWaitsForItsGaps) {
    answer(1, 1);
    duelEnds(true);
    ASSERT_TRUE(h->waitFor([&] { return front().battleBonus > 0; }, 80));
    const std::string thanks = line();
    const int hensai = sounds("Hensai1Sound");
    // Releases at the given frames after the reward (each tap's release is its second frame).
    int at = 0;
    auto releaseAt = [&](int frame, const engine::DisplayPtr& on = nullptr) {
        h->step(frame - at - 2);
        if (on)
            tap(on);
        else
            tapAnywhere();
        at = frame;
    };
    releaseAt(40);  // the first release goes by, however late
    EXPECT_EQ(line(), thanks);
    releaseAt(50);  // at least 28 frames after the reward: the thank-you amount
    EXPECT_EQ(line(), "谢礼金" + yen(double(tel->reward())) + "円收取了");
    EXPECT_EQ(sounds("Hensai1Sound"), hensai + 1);
    releaseAt(70);                        // 20 after the accepted one
    releaseAt(90, tel->talkBox->tw_btn);  // on the share button
    EXPECT_TRUE(tel->isCalling());
    releaseAt(100);  // 50 after the accepted one
    EXPECT_FALSE(tel->isCalling());
}

TEST_F(CallDialog, AReleaseSoonAfterTheRewardIsNotTakenEvenWhenTheFirstHasGoneBy) {
    answer(1, 1);
    duelEnds(true);
    ASSERT_TRUE(h->waitFor([&] { return front().battleBonus > 0; }, 80));
    const std::string thanks = line();
    tapAnywhere();  // the first: goes by
    h->step(10);
    tapAnywhere();  // 14 frames after the reward
    EXPECT_EQ(line(), thanks);
    h->step(14);
    tapAnywhere();  // 30 frames after it
    EXPECT_NE(line(), thanks);
}

// A release on the curtain skips the fade that runs; each step of it still runs once, and the
// skipping release is the first release of the thank-you talk.
TEST_F(CallDialog, ASkipAtEachFadeRunsEachOfItsStepsOnce) {
    struct Case {
        Fade at;
        bool won;
    } cases[] = {
        {Fade::CallInDark, true}, {Fade::CallInLift, true}, {Fade::AfterDark, true},
        {Fade::AfterLift, true},  {Fade::AfterDark, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.at));
        duel = DuelDouble{};
        tel->setDuelScreen(nullptr);
        tel->setDuelScreen(&duel);
        front().battleBonus = 0;
        game->state.setRiskPoint(0);
        answer(1, 1);
        const bool callIn = c.at == Fade::CallInDark || c.at == Fade::CallInLift;
        tap(tel->yobidasu_btn);
        if (callIn) {
            ASSERT_TRUE(waitFade(c.at));
            h->step(10);
            skip();
            EXPECT_FALSE(tel->tenkanMC->visible);
            EXPECT_EQ(tel->fading(), Fade::None);
            EXPECT_EQ(duel.started, std::vector<int>{1});
            EXPECT_EQ(duel.dealt, 1);
            h->step(150);  // the stopped fade never ends by itself
            EXPECT_EQ(duel.started.size(), 1u);
            EXPECT_EQ(duel.dealt, 1);
            // The rest runs without a skip.
            duel.finish(true);
            ASSERT_TRUE(h->waitFor([&] { return front().battleBonus > 0; }, 80));
            EXPECT_EQ(front().battleBonus, 75000);
            tapAnywhere();
            h->step(30);
            tapAnywhere();
            h->step(30);
            tapAnywhere();
            EXPECT_FALSE(tel->isCalling());
            continue;
        }
        ASSERT_TRUE(h->waitFor([&] { return duel.dealt > 0; }, 150));
        duel.finish(c.won);
        ASSERT_TRUE(waitFade(c.at, 40));
        h->step(10);
        skip();
        if (c.won) {
            EXPECT_EQ(front().battleBonus, 75000);
            EXPECT_EQ(line(), "陈小明打起精神了\r谢谢");
            EXPECT_EQ(duel.ended, 1);
            h->step(60);  // the fade's own end time passes
            EXPECT_EQ(front().battleBonus, 75000);
            EXPECT_EQ(duel.ended, 1);
            tapAnywhere();  // 30 frames after the reward: taken, so the skip went by
            EXPECT_EQ(line(), "谢礼金" + yen(75000) + "円收取了");
            h->step(30);
            tapAnywhere();
        } else {
            EXPECT_EQ(game->state.risk_point(), 5);
            h->step(60);
            EXPECT_EQ(game->state.risk_point(), 5);
            EXPECT_EQ(duel.ended, 1);
        }
        EXPECT_FALSE(tel->isCalling());
        EXPECT_FALSE(phone->isTelling);
    }
}

TEST_F(CallDialog, AnEventRowWithoutAThankYouLineGivesAnEmptyOneAndTheWinStillPays) {
    draws = {3};  // mental event 3 has an opening line only
    answer(1, 1);
    EXPECT_EQ(line(), "陈小明只说了一句");
    duelEnds(true);
    ASSERT_TRUE(waitFade(Fade::AfterLift, 40));
    EXPECT_EQ(line(), "");
    EXPECT_EQ(tel->talkBox->charName(), "笑脸客服");
    ASSERT_TRUE(h->waitFor([&] { return front().battleBonus > 0; }, 40));
    EXPECT_EQ(front().battleBonus, 75000);
}

TEST(EventLines, LinesAreTakenFromTheFrontSkippingEmptyOnesAndEndInEmptyTexts) {
    EventLines lines({"", "AAAA说AAAA", "", "再见"});
    EXPECT_EQ(lines.take("小明"), "小明说AAAA");
    EXPECT_EQ(lines.take("小明"), "再见");
    EXPECT_EQ(lines.take("小明"), "");
    EXPECT_EQ(lines.take("小明"), "");
    EXPECT_EQ(EventLines().take("小明"), "");
}

}  // namespace
