/*
 * Checks the rule that scores a reply, then takes the counter's service dialog through its whole
 * course. A service opens on the talk; a tap turns it to the wish and brings the chooser, where
 * the player introduces a company or refuses. An introduction uses an opening and runs the talk
 * back to a reply, which the next tap ends, while a refusal ends the service at once. Results
 * gather in the fixture's ends list, which tests running several services clear before each one.
 */
#include "CounterFixture.h"

namespace {

// Seven entries at three to a page fill three chooser pages, the last with a single entry.
const std::vector<OrderEntry> kSeven = {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}};

}  // namespace

// A genre match gives two points and each requirement met gives one, equality being enough. No
// points make reply 0, one or two make 1, three or four make 2. In the third case 3 falls short of
// 9 but 8 meets 1, so 2 + 1 = 3 points give reply 2.
TEST(ReplyRule, ScoresRequirementsAndGenre) {
    struct Case {
        int v, m, rv, rm;
        bool match;
        int reply;
    } cases[] = {
        {5, 5, 5, 5, false, 1},  // both met exactly, no match: 2
        {1, 1, 5, 5, true, 1},   // a match alone: 2
        {3, 8, 9, 1, true, 2},   // a match and one requirement: 3
        {5, 5, 5, 5, true, 2},   // everything: 4
        {1, 1, 5, 5, false, 0},  // nothing
        {5, 1, 5, 5, false, 1},  // one requirement: 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharTalk::replyFor(c.v, c.m, c.rv, c.rm, c.match), c.reply)
            << c.v << "," << c.m << " vs " << c.rv << "," << c.rm << " match " << c.match;
}

TEST_F(CounterTest, TheTalkSaysTheReasonThenTheWishAndOpensTheChooser) {
    open(1, kSeven);
    EXPECT_TRUE(pop->isServicing());
    EXPECT_FALSE(chooser().visible);
    EXPECT_DOUBLE_EQ(chooser().x, Popup::PARK_X);
    EXPECT_EQ(talk().talkBox->charName(), "陈小明");
    EXPECT_EQ(talk().talkBox->talkNaiyou(), "公司倒闭了。\r想重新开始。");
    EXPECT_EQ(talk().faceContainer->numChildren(), 1);
    screenshot("counter_talk.png");

    h->audio->clearEvents();
    h->tap(engine::Point{320, 300});
    EXPECT_EQ(talk().talkBox->talkNaiyou(), "") << "the fields clear as the talk turns";
    EXPECT_TRUE(talk().isPlaying());
    // The chooser arrives together with the talk's last frame: seven steps are one too few, the
    // eighth brings both.
    h->step(7);
    EXPECT_FALSE(chooser().visible);
    h->step(1);
    EXPECT_EQ(talk().currentFrame(), CharTalk::LAST_FRAME);
    EXPECT_TRUE(chooser().visible);
    EXPECT_DOUBLE_EQ(chooser().x, 0);
    EXPECT_EQ(talk().talkBox->talkNaiyou(), "不用说话的工作。");
    EXPECT_EQ(textOf(*chooser().hopeMC, "naiyou_txt"), "不用说话的工作。");
    EXPECT_EQ(textOf(*chooser().hopeMC, "name_txt"), "陈小明");
    EXPECT_EQ(sounds("ClickSound"), 0) << "talk taps make no sound";
    EXPECT_FALSE(chooser().tobrel_btn->visible);
}

TEST_F(CounterTest, TalkTapsOnTheShareButtonNeverCountEvenWhenItIsHidden) {
    open(1, kSeven);
    engine::DisplayPtr share = talk().talkBox->tw_btn;
    for (bool shown : {true, false}) {
        share->visible = shown;
        engine::Rect b = share->getBounds(nullptr);
        // Released on the share button after a press elsewhere: no tap guard, so only the
        // bounds keep it from counting.
        h->press(engine::Point{320, 300});
        h->release(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
        // Twelve frames are more than the talk needs to turn, so a release that counted would show
        // here.
        h->step(12);
        EXPECT_EQ(talk().currentFrame(), 1) << shown;
        EXPECT_FALSE(chooser().visible) << shown;
    }
    // A release far from its press still counts: the talk has no tap guard.
    h->press(engine::Point{40, 100});
    h->step(20);
    h->release(engine::Point{600, 900});
    ASSERT_TRUE(h->waitFor([&] { return chooser().visible; }, 30));
}

TEST_F(CounterTest, TheReplyFollowsTheRuleAndTheNextTapEndsTheService) {
    struct Case {
        int seeker, company, reply, face;
        std::string line;
    } cases[] = {
        {1, 1, 2, 3, "太好了！"},    // both requirements exactly, and a match
        {1, 2, 1, 3, "先试试看。"},  // a match alone
        {2, 3, 2, 3, "正合我意！"},  // a match and one requirement
        {1, 4, 1, 3, "先试试看。"},  // both requirements, no match
        {1, 5, 0, 1, "做不来……"},    // nothing
    };
    for (const Case& c : cases) {
        // The list keeps earlier services, and ends[0] below has to be this round's.
        ends.clear();
        auto tg = open(c.seeker, {{c.company, 3}});
        toChooser();
        zoom(1);
        // The chooser counts its selection from 1, while the reported index counts from 0.
        ASSERT_EQ(chooser().selectNo(), 1);
        introduce();
        EXPECT_EQ(game->state.orderList[0].openings, 2) << "one opening used at once";
        EXPECT_FALSE(chooser().visible);
        EXPECT_EQ(talk().response, c.reply) << c.seeker << "/" << c.company;
        EXPECT_EQ(talk().talkBox->talkNaiyou(), c.line);
        auto face = std::dynamic_pointer_cast<engine::Bitmap>(talk().faceContainer->getChildAt(0));
        // The cast gives null when the child is not a bitmap, and the picture is read through it
        // next.
        ASSERT_TRUE(face);
        int skin = h->main()._tables->getSkinNo(c.seeker);
        // Replies 1 and 2 show the same face, 3, so the face alone does not tell them apart; the
        // line and the response do.
        EXPECT_EQ(face->picture, (*h->main()._bitmapMasta->getFaces(skin))[c.face]);
        EXPECT_TRUE(pop->isServicing());
        EXPECT_TRUE(ends.empty());
        if (c.seeker == 2) screenshot("counter_reply.png");

        h->tap(engine::Point{320, 300});
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].tg, tg);
        EXPECT_EQ(ends[0].index, 0);
        EXPECT_EQ(ends[0].response, c.reply);
        EXPECT_FALSE(pop->isServicing());
        EXPECT_FALSE(talk().visible);
        EXPECT_EQ(pop->targetMC, nullptr);
        h->step(3);
    }
}

TEST_F(CounterTest, TheTalkRunsBackOneFramePerFrameAndIgnoresTapsMeanwhile) {
    open(1, {{1, 3}});
    toChooser();
    zoom(1);
    tap(chooser().tobrel_btn);  // pressed a frame before, released now; stepped once more
    EXPECT_TRUE(talk().reverseFlg);
    int before = talk().currentFrame();
    EXPECT_LT(before, CharTalk::LAST_FRAME);
    h->tap(engine::Point{320, 300});  // while running back
    EXPECT_TRUE(ends.empty());
    ASSERT_TRUE(h->waitFor([&] { return talk().endFlg; }, 12));
    EXPECT_EQ(talk().currentFrame(), 1);
    // A tap during the run back is dropped, not kept for later: the service is still open once the
    // talk has arrived.
    EXPECT_TRUE(ends.empty()) << "the tap made while running back did not end it";
}

TEST_F(CounterTest, ARefusalGivesANegativeIndexOnEveryPage) {
    for (int page : {1, 2, 3}) {
        ends.clear();
        auto tg = open(1, kSeven);
        toChooser();
        chooser().pageNo(page);
        // Without the page turn the index below would be page 1's and the case would test nothing
        // new.
        ASSERT_EQ(chooser().pageNo(), page);
        h->audio->clearEvents();
        tap(chooser().deny_btn);
        ASSERT_EQ(ends.size(), 1u) << page;
        EXPECT_LT(ends[0].index, 0) << page;
        // The page's offset stays in the number: pages 1, 2 and 3 give -100, -97 and -94. A
        // receiver must therefore test the sign, not compare with one fixed value.
        EXPECT_EQ(ends[0].index, (page - 1) * 3 - 100);
        EXPECT_EQ(ends[0].tg, tg);
        EXPECT_EQ(pop->selectNo, Service_pop::DENIED);
        EXPECT_EQ(sounds("ClickSound"), 1);
        EXPECT_FALSE(pop->isServicing());
        for (const OrderEntry& e : game->state.orderList) EXPECT_EQ(e.openings, 5);
        // Each refusal drops its figure through the trap door, which keeps the counter busy; the
        // next service has to wait for that to finish.
        ASSERT_TRUE(h->waitFor([&] { return !busy; }, 120));
    }
}

// A refusal makes no reply of its own, so the response it carries is left over from the service
// before. It says nothing about the refused company, and only the index tells how the service
// ended.
TEST_F(CounterTest, TheRefusalAfterAReplyCarriesTheLastReply) {
    open(1, {{5, 3}});  // reply 0
    toChooser();
    zoom(1);
    introduce();
    h->tap(engine::Point{320, 300});
    ASSERT_EQ(ends.size(), 1u);
    open(1, {{5, 3}});
    toChooser();
    tap(chooser().deny_btn);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1].response, 0);
    EXPECT_LT(ends[1].index, 0);
}

TEST_F(CounterTest, AReleaseFailingTheTapGuardDoesNothingOnTheRefuseButton) {
    open(1, {{1, 3}});
    toChooser();
    zoom(1);
    // A release far from its press fails the tap guard: nothing on the guarded buttons.
    engine::Rect b = chooser().deny_btn->getBounds(nullptr);
    // The press lands away from the button and the release on its middle, so the distance between
    // them is what stops the refusal.
    h->press(engine::Point{320, 700});
    h->step(2);
    h->release(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    h->step(2);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(chooser().visible);
}
