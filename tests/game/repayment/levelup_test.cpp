/*
 * Pays one instalment at several starting levels and follows the notice pages from the end of the
 * call to the last close button. Every Payment gives the record to start from and the pages
 * expected, in order. The helpers that count frames also advance the game, so each count starts
 * where the previous step stopped, and moving a check that steps would shift the later numbers. A
 * page's start is recognised by its opening sound, not by its visibility.
 */
#include "CallFixture.h"

#include <vector>

namespace {

constexpr uint32_t kGreen = 0x00FF00, kWhite = 0xFFFFFF;

// The digit says which box shows the rank: 0 is box1, the state before, and 1 is box2, the state
// after. KAIHOU pages leave all four empty because checkRankPage is not run for them.
struct RankPage {
    std::string under0, over0, under1, over1;  // before and after
};
struct Page {
    std::string kind;  // "LOW", "HIGH" or "KAIHOU"
    RankPage ranks;
};
struct Payment {
    const char* what;
    double paid;
    int low, high;
    std::vector<Page> pages;
};

class LevelUpNotice : public CallTest, public ::testing::WithParamInterface<Payment> {
  protected:
    std::string text(const engine::Container& c, const char* path) {
        auto t = c.findAs<engine::TextField>(path);
        return t ? t->text : "<none>";
    }
    // The mask keeps the 24 colour bits, so whatever stands in the top byte cannot upset the
    // comparison with kGreen or kWhite.
    uint32_t colour(const engine::Container& c, const char* path) {
        return c.findAs<engine::TextField>(path)->format.color & 0xFFFFFF;
    }
    std::string templateText(const char* name) {
        return notice->findAs<engine::TextField>(name)->text;
    }
    static std::string replaced(std::string s, const std::string& token, const std::string& v) {
        size_t at = s.find(token);
        if (at != std::string::npos) s.replace(at, token.size(), v);
        return s;
    }
    // Steps frame by frame until the next page starts (its opening sound); the frames taken.
    int framesToNextPage(int limit) {
        // Read before the first step, so the sound of the page already open is not taken for the
        // next one.
        int before = sounds("HoshuViewSound");
        for (int n = 1; n <= limit; ++n) {
            h->step();
            if (sounds("HoshuViewSound") > before) return n;
        }
        return -1;
    }
    // Steps before it tests, so a condition that already holds still costs a frame and returns 1;
    // -1 means the limit ran out.
    int framesUntil(const std::function<bool()>& cond, int limit) {
        for (int n = 1; n <= limit; ++n) {
            h->step();
            if (cond()) return n;
        }
        return -1;
    }
    void checkRankPage(const Page& p) {
        const RankPage& r = p.ranks;
        bool low = p.kind == "LOW";
        EXPECT_TRUE(notice->_animation->visible);
        EXPECT_FALSE(notice->kaihouMC->visible);
        for (const auto& box : {notice->box1, notice->box2}) {
            EXPECT_EQ(box->findAs<engine::Clip>("_boxImg")->currentFrame(), low ? 1 : 2);
            EXPECT_EQ(text(*box, "mail_txt"), low ? "100通" : "5000通");
        }
        EXPECT_EQ(text(*notice->box1, "under_txt"), r.under0);
        EXPECT_EQ(text(*notice->box1, "over_txt"), r.over0);
        EXPECT_EQ(colour(*notice->box1, "under_txt"), kWhite);
        EXPECT_EQ(colour(*notice->box1, "over_txt"), kWhite);
        EXPECT_EQ(text(*notice->box2, "under_txt"), r.under1);
        EXPECT_EQ(text(*notice->box2, "over_txt"), r.over1);
        // Each end of the range is judged on its own: from C, A to C, S the lower rank stays white
        // and only the upper turns green.
        EXPECT_EQ(colour(*notice->box2, "under_txt"), r.under0 != r.under1 ? kGreen : kWhite);
        EXPECT_EQ(colour(*notice->box2, "over_txt"), r.over0 != r.over1 ? kGreen : kWhite);
        // One changed end is enough for the rank-up wording: C, A to C, S puts C for XX and S for
        // VV. With E, D on both sides the power-up template is used, and only VV is filled, with
        // D.
        std::string expected =
            r.under0 != r.under1 || r.over0 != r.over1
                ? replaced(replaced(templateText("notice_tmp_rankup"), "XX", r.under1), "VV",
                           r.over1)
                : replaced(templateText("notice_tmp_powerup1"), "VV", r.over1);
        EXPECT_EQ(notice->notice_txt->text, expected);
    }
};

TEST_P(LevelUpNotice, ShowsThePagesOfWhatRoseInOrderThenEndsTheCall) {
    const Payment& pay = GetParam();
    enter(record(1000, pay.paid, pay.low, pay.high));
    payOnce();
    ASSERT_TRUE(notice->isStandby());
    EXPECT_EQ(line(), "做了各种各样的协商\r");

    // He hangs up once the reply has stood its time; the face closes and 50 frames later
    // the first page starts.
    ASSERT_TRUE(h->waitFor([&] { return call->_step == Hensai_pop::PHONE_FINISH; }, 80));
    // The wait stops on the very frame the face reaches 22, which is what makes the exact count of
    // 50 below meaningful.
    ASSERT_GE(framesUntil([&] { return call->shachoImg->currentFrame() == 22; }, 30), 0);
    EXPECT_FALSE(call->shachoImg->visible);
    EXPECT_EQ(framesToNextPage(80), 50);

    for (size_t i = 0; i < pay.pages.size(); ++i) {
        const Page& p = pay.pages[i];
        SCOPED_TRACE(p.kind);
        EXPECT_TRUE(notice->isShowing());
        EXPECT_FALSE(notice->isStandby());
        EXPECT_EQ(notice->STANDBY, p.kind);
        engine::DisplayPtr close;
        if (p.kind == "KAIHOU") {
            EXPECT_FALSE(notice->_animation->visible);
            EXPECT_FALSE(notice->close_btn->visible);
            EXPECT_TRUE(notice->kaihouMC->visible);
            close = notice->kaihouClose_btn;
            EXPECT_EQ(framesUntil([&] { return close->visible; }, 40), 21);  // its frame 22
        } else {
            checkRankPage(p);
            close = notice->close_btn;
            int shown = sounds("HoshuAfterSound");
            // checkRankPage steps no frames, so this count still runs from the page's opening
            // sound.
            EXPECT_EQ(framesUntil([&] { return close->visible; }, 60), Levelup_Pop::RANKUP_FRAMES);
            EXPECT_EQ(sounds("HoshuAfterSound"), shown + 1);
        }
        tapOn(close);
        if (i + 1 < pay.pages.size()) {
            // Through black: 0.2 s in, the next page built, 0.2 s out.
            EXPECT_TRUE(notice->blackMC->visible);
            tapOn(close);  // ignored while it fades
            int frames = framesToNextPage(30);
            EXPECT_GE(frames, 9);
            EXPECT_LE(frames, 10);
            EXPECT_FALSE(notice->blackMC->visible);
            EXPECT_EQ(notice->STANDBY, pay.pages[i + 1].kind) << "built once, not twice";
        }
    }
    EXPECT_FALSE(notice->isShowing());
    EXPECT_EQ(call->_step, Hensai_pop::PHONE_FINISH + 1);
    ASSERT_TRUE(h->waitFor([&] { return closedCall(); }, 30));
    // The total catches a page opened twice or one too many, which the checks inside the loop
    // could miss.
    EXPECT_EQ(sounds("HoshuViewSound"), static_cast<int>(pay.pages.size()));
}

// The cases cover all three kinds in a row, a start at HIGH, a room with no rank page before it,
// and a rank page whose letters stay the same. The first member becomes the test's name, so it
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Payments, LevelUpNotice,
    ::testing::Values(
        Payment{"LowHighAndRoom",
                100,
                1,
                1,
                {{"LOW", {"F", "E", "E", "D"}}, {"HIGH", {"D", "B", "C", "A"}}, {"KAIHOU", {}}}},
        Payment{"HighAndRoom", 400, 3, 2, {{"HIGH", {"C", "A", "C", "S"}}, {"KAIHOU", {}}}},
        Payment{"RoomAlone", 700, 3, 3, {{"KAIHOU", {}}}},
        Payment{"RanksUnchanged", 200, 2, 2, {{"LOW", {"E", "D", "E", "D"}}}}),
    [](const ::testing::TestParamInfo<Payment>& i) { return std::string(i.param.what); });

}  // namespace
