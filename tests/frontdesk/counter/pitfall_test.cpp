/*
 * Follows the counter's trap door by frame number, first picture by picture with the clip set by
 * hand, then through drops in which the harness steps the scene one frame at a time. A drop begins
 * with a refusal in the dialog or a direct fall_start, and goes through opening, waiting, falling
 * and closing. The tests read these stages from the hole's frame and counting flag, the figure's
 * position and visibility, and the fixture's busy flag, which the end of the drop clears.
 */
#include "CounterFixture.h"

namespace {

// Which holder shows (0 closed .. 3 open); -1 when none or several do.
int shownPicture(const Pitfall& p) {
    int shown = -1;
    for (int i = 0; i < Pitfall::HOLDERS; ++i) {
        if (!p.open[static_cast<size_t>(i)]->visible) continue;
        if (shown != -1) return -1;
        shown = i;
    }
    return shown;
}

}  // namespace

TEST_F(CounterTest, TheTrapDoorClipShowsOnePicturePerFrame) {
    // The frames lie on both sides of each change, so a clip shifted by one frame fails: 22 is
    // still closed and 23 is not, 38 is still open and 39 is not.
    const std::pair<int, int> table[] = {{1, 0},  {22, 0}, {23, 1}, {24, 2}, {25, 3},
                                         {30, 3}, {38, 3}, {39, 2}, {40, 1}, {41, 0}};
    for (auto [frame, picture] : table) {
        hole->gotoAndStop(frame);
        EXPECT_EQ(shownPicture(*hole), picture) << "frame " << frame;
    }
    EXPECT_FALSE(hole->find("_fallMask")->visible) << "the fall's clip is never drawn";
    auto skin = h->main()._bitmapMasta->getHoleSkin(1);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(hole->bmpArray[i]->picture, (*skin)[i]);
    hole->setSkin(9);  // rooms above 6 use room 6's pictures
    EXPECT_EQ(hole->bmpArray[3]->picture, (*h->main()._bitmapMasta->getHoleSkin(6))[3]);
}

TEST_F(CounterTest, FromTheRefusalToTheFreeCounter) {
    auto tg = open(2, {{1, 3}});
    toChooser();
    engine::Rect b = chooser().deny_btn->getBounds(nullptr);
    h->press(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    h->step();
    h->audio->clearEvents();
    // The refusal is handled in the frame the release is dispatched in: frame 0 here.
    h->release(engine::Point{b.x + b.w / 2, b.y + b.h / 2});
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_LT(ends[0].index, 0);
    EXPECT_EQ(drop->fallenTarget, tg);
    EXPECT_EQ(tg->muki, Customer::Muki::Falling) << "the falling picture from the start";
    EXPECT_TRUE(tg->pictures().fall->visible);
    EXPECT_TRUE(staff->isPlaying());
    EXPECT_EQ(staff->currentFrame(), 3) << "played from 2, one frame on";
    EXPECT_TRUE(busy);

    struct Mark {
        int frame;
        std::string what;
    };
    std::vector<Mark> marks;
    int opened = -1, fallStart = -1, fallen = -1, closedAt41 = -1, freed = -1;
    const double y0 = tg->y;
    // The state is read before the step, so what is seen at n was made in frame n - 1: a wait
    // first seen at n = 25 is marked 24. Without a free counter the loop ends at 120 and freed
    // stays -1.
    for (int n = 1; n < 120 && freed < 0; ++n) {
        if (opened < 0 && hole->counting) opened = n - 1;
        if (fallStart < 0 && tg->y > y0) fallStart = n - 1;
        if (fallen < 0 && !tg->visible) fallen = n - 1;
        if (closedAt41 < 0 && hole->currentFrame() == 41) closedAt41 = n - 1;
        if (!busy) freed = n - 1;
        if (n == 30) {
            EXPECT_EQ(hole->currentFrame(), Pitfall::OPEN_FRAME);
            EXPECT_EQ(tg->muki, Customer::Muki::Falling);
            EXPECT_TRUE(tg->_pauseFlg) << "frozen in the falling picture until the drop";
            screenshot("counter_trapdoor_open.png");
        }
        if (fallStart >= 0 && fallen < 0 && n == fallStart + 4)
            screenshot("counter_trapdoor_fall.png");
        h->step();
    }
    // Opening: frames 2..25 in frames 0..23; the stop is noticed in frame 24.
    EXPECT_EQ(opened, 24);
    // 20 frames of waiting, then the drop (moving in the same frame).
    EXPECT_EQ(fallStart, 44);
    // 0.2 s of falling.
    EXPECT_EQ(fallen, 44 + static_cast<int>(0.2 * h->stage->frameRate + 0.5) - 1);
    // Four frames of closing (38..41), one tick to notice.
    EXPECT_EQ(closedAt41, fallen + 4);
    // At 30 frames a second the fall takes int(6.5) = 6 frames, 44 to 49; the clip is at 41 in
    // frame 53 and the counter is free in frame 54.
    EXPECT_EQ(freed, closedAt41 + 1);
    EXPECT_TRUE(tg->isDead());
    EXPECT_EQ(tg->mask, nullptr) << "a reused figure is drawn whole";
    EXPECT_EQ(drop->fallenTarget, nullptr);
    EXPECT_FALSE(hole->processing);
    EXPECT_EQ(sounds("PitfallSound"), 1);
    EXPECT_EQ(sounds("FallSound"), 1);
    EXPECT_TRUE(game->state.orderList[0].openings == 3) << "a refusal uses no opening";
}

TEST_F(CounterTest, TheDoorSoundPlaysOnFrame23AndTheFallSoundAtTheDrop) {
    auto tg = seeker(1);
    // Set by hand because no service ran before; otherwise the check that busy ends up false would
    // prove nothing.
    busy = true;
    h->audio->clearEvents();
    drop->fall_start(tg);  // before the frame's timelines: frame 2 is entered in this frame
    int pitAt = -1, fallAt = -1;
    for (int n = 0; n < 80; ++n) {
        h->step();
        if (pitAt < 0 && sounds("PitfallSound") == 1) {
            pitAt = n;
            EXPECT_EQ(hole->currentFrame(), 23);
        }
        if (fallAt < 0 && sounds("FallSound") == 1) {
            fallAt = n;
            EXPECT_FALSE(hole->counting);
            EXPECT_EQ(hole->currentFrame(), Pitfall::OPEN_FRAME);
        }
    }
    EXPECT_GE(pitAt, 0);
    // Also fails when the fall sound never came, since fallAt is then still -1.
    EXPECT_GT(fallAt, pitAt);
    EXPECT_FALSE(busy);
}

TEST_F(CounterTest, RemovingTheTrapDoorStopsTheWaitSoNothingFalls) {
    auto tg = seeker(1);
    busy = true;
    drop->fall_start(tg);
    // Thirty frames end inside the wait, which runs from frame 24 to 44.
    h->step(30);
    ASSERT_TRUE(hole->counting);
    hole->_remove();
    h->step(60);
    EXPECT_TRUE(tg->visible);
    EXPECT_FALSE(tg->isDead());
    // The drop's end is not reported either, so the counter stays taken.
    EXPECT_TRUE(busy);
}
