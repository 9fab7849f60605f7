/*
 * Builds the three effect clips through the game's symbol library and checks the motion data
 * behind them, then the clips as they play. Most tests take the same path: make() creates a clip,
 * piecesOf() gives its pieces, and track() unrolls one channel of a piece into a value per frame.
 * The kEffects table holds the expected make-up and drives the tests that apply to all three
 * effects alike. Three further tests check one effect each against ranges for its drift, turns and
 * fades. The last two step a clip through its final frame and put it over a button to see which
 * object a touch reaches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/display/Shape.h"
#include "engine/input/InputDispatcher.h"
#include "engine/timeline/SymbolLibrary.h"
#include "src/effects/BillShowerMC.h"
#include "src/effects/Blizzard.h"
#include "src/effects/SpentBillsMC.h"
#include "src/services/Services.h"
#include "support/GameHarness.h"

using engine::MotionChannel;
using engine::MotionPiece;

namespace {

// The game's own library, as the layouts load it.
class EffectsTest : public ::testing::Test {
  protected:
    // A new fixture is built for each test, so no clip or library state carries over from one test
    // to the next.
    GameHarness h;
    const engine::SymbolLibrary& lib() { return h.main().services().library; }
    engine::ClipPtr make(const std::string& name) { return lib().create(name); }
};

// A clip without motion gives the static empty list, which outlives the call, so the returned
// reference has something to bind to. Loops over an empty list check nothing; the comparison of
// piece counts in the first test is what catches an effect that lost its motion.
const std::vector<MotionPiece>& piecesOf(const engine::Clip& c) {
    static const std::vector<MotionPiece> none;
    return c.motion() ? c.motion()->pieces() : none;
}

// Frames count from 1 and the vector from 0, so v[n - 1] holds frame n. Each frame is asked for
// through value(), not read from the stored list, so a list that is shorter than the track still
// gives p.length values.
std::vector<double> track(const MotionPiece& p, MotionChannel c) {
    std::vector<double> v;
    for (int n = 1; n <= p.length; ++n) v.push_back(p.value(c, n));
    return v;
}

// The list must not be empty: max_element would then return end(), which may not be dereferenced.
// The same holds for minOf.
double maxOf(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}
double minOf(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

// The piece starts in the box x0..x1, y0..y1 from the effect's origin and ends its track
// between fallLo and fallHi below its start.
void expectStartAndFall(const MotionPiece& p, double x0, double x1, double y0, double y1,
                        double fallLo, double fallHi) {
    EXPECT_GE(p.start.x, x0);
    EXPECT_LE(p.start.x, x1);
    EXPECT_GE(p.start.y, y0);
    EXPECT_LE(p.start.y, y1);
    // The Y channel is an offset from the start, so its last value is the whole fall. A piece that
    // starts at -20 with a last value of 600 ends at 580.
    double fall = p.value(MotionChannel::Y, p.length);
    EXPECT_GE(fall, fallLo);
    EXPECT_LE(fall, fallHi);
}

// The expected make-up of one effect. Pivot and scale are single values because the pieces of an
// effect share them.
struct MakeUp {
    const char* name;
    int frames;
    // Parallel lists with one entry per piece, in the order in which the clip lists its pieces.
    std::vector<int> starts, lengths;
    engine::Point pivot;
    double scale;
};

// The frame count equals the last frame of the piece that ends latest: 11 + 71 - 1 = 81 for
// Blizzard, 45 + 85 - 1 = 129 for BillShowerMC and 1 + 27 - 1 = 27 for SpentBillsMC. A change to a
// start or length may therefore need a new count too.
const MakeUp kEffects[] = {
    {"Blizzard", 81, {1, 1, 1, 5, 5, 5, 11, 11}, {72, 71, 71, 72, 71, 71, 71, 71}, {17, 14}, 1},
    {"BillShowerMC", 129, {1, 1, 13, 13, 29, 45}, {77, 86, 85, 94, 94, 85}, {-6.05, -17.35}, 0.93},
    {"SpentBillsMC", 27, {1, 1, 1}, {27, 27, 27}, {22, 20}, 1},
};

}  // namespace

TEST_F(EffectsTest, EachEffectHasItsPiecesTimingPivotAndScale) {
    for (const MakeUp& m : kEffects) {
        SCOPED_TRACE(m.name);
        engine::ClipPtr fx = make(m.name);
        EXPECT_EQ(fx->totalFrames(), m.frames);
        const auto& pieces = piecesOf(*fx);
        // Has to be an assertion that ends the test, since the loop below uses the piece index on
        // starts and lengths.
        ASSERT_EQ(pieces.size(), m.starts.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            const MotionPiece& p = pieces[i];
            EXPECT_EQ(p.first, m.starts[i]) << p.name;
            EXPECT_EQ(p.length, m.lengths[i]) << p.name;
            EXPECT_DOUBLE_EQ(p.pivot.x, m.pivot.x) << p.name;
            EXPECT_DOUBLE_EQ(p.pivot.y, m.pivot.y) << p.name;
            // The pivot lies on the picture.
            EXPECT_TRUE((engine::Rect{p.at.x, p.at.y, p.picture->width, p.picture->height})
                            .contains(p.pivot))
                << p.name;
            // The scale is checked on each frame of the track, not just the first, so a piece that
            // grows or shrinks on its way fails.
            for (MotionChannel c : {MotionChannel::ScaleX, MotionChannel::ScaleY})
                for (double v : track(p, c)) EXPECT_DOUBLE_EQ(v, m.scale) << p.name;
            for (MotionChannel c : {MotionChannel::Z, MotionChannel::SkewX, MotionChannel::SkewY})
                for (double v : track(p, c)) EXPECT_EQ(v, 0) << p.name;
        }
    }
    // The cast gives null unless the library built the effect's own class, so a plain clip with
    // the right motion data would not pass.
    EXPECT_TRUE(std::dynamic_pointer_cast<Blizzard>(make("Blizzard")));
    EXPECT_TRUE(std::dynamic_pointer_cast<BillShowerMC>(make("BillShowerMC")));
    EXPECT_TRUE(std::dynamic_pointer_cast<SpentBillsMC>(make("SpentBillsMC")));
}

TEST_F(EffectsTest, ThePiecesShowOnlyOnTheirOwnFramesAndEndFadedOut) {
    for (const MakeUp& m : kEffects) {
        engine::ClipPtr fx = make(m.name);
        for (const MotionPiece& p : piecesOf(*fx)) {
            SCOPED_TRACE(std::string(m.name) + "." + p.name);
            // The holder is looked up once, before the clip moves, and read again after each jump.
            // The test thus relies on the clip keeping the same object for a piece while it is
            // hidden.
            auto holder = fx->find(p.name);
            ASSERT_TRUE(holder);
            struct Row {
                int frame;
                bool shown;
            } rows[] = {
                {p.first - 1, false}, {p.first, true}, {p.last(), true}, {p.last() + 1, false}};
            for (const Row& r : rows) {
                // The frames just outside a piece may not exist in the clip. A Blizzard piece on
                // frames 11 to 81 has rows 10, 11, 81 and 82, and 82 is skipped; for one that
                // starts on frame 1 it is row 0.
                if (r.frame < 1 || r.frame > m.frames) continue;
                fx->gotoAndStop(r.frame);
                EXPECT_EQ(holder->visible, r.shown) << "frame " << r.frame;
            }
            // The rows may have left the clip one frame past the piece, so it goes back to the
            // last frame before the holder is read.
            fx->gotoAndStop(p.last());
            EXPECT_EQ(holder->alpha, 0);
            // Every list shorter than the track holds its last value to the end.
            for (int c = 0; c < engine::kMotionChannels; ++c) {
                const std::vector<double>& v = p.values[c];
                // An empty list has no last value to compare, and a list as long as the track has
                // nothing to hold.
                if (v.empty() || static_cast<int>(v.size()) >= p.length) continue;
                EXPECT_EQ(p.value(MotionChannel(c), p.length), v.back());
            }
            // The holder shows the data: the rotation about x on the last frame, for one.
            EXPECT_DOUBLE_EQ(holder->rotationX, p.value(MotionChannel::RotationX, p.length));
        }
    }
}

TEST_F(EffectsTest, TheConfettiFlutterFallsAndFadesInItsForms) {
    engine::ClipPtr fx = make("Blizzard");
    for (const MotionPiece& p : piecesOf(*fx)) {
        SCOPED_TRACE(p.name);
        expectStartAndFall(p, 111, 712, -32, -14, 530, 704);
        auto x = track(p, MotionChannel::X);
        // The greatest drift to either side: offsets from -200 to 50 give 200.
        EXPECT_LE(std::max(maxOf(x), -minOf(x)), 210.5);
        auto rx = track(p, MotionChannel::RotationX);
        auto peak = std::max_element(rx.begin(), rx.end());
        EXPECT_GE(*peak, 172);
        EXPECT_LE(*peak, 174);
        // From index to frame number: a peak at index 21 is on frame 22.
        int peakAt = static_cast<int>(peak - rx.begin()) + 1;
        EXPECT_GE(peakAt, 21);
        EXPECT_LE(peakAt, 23);
        // back to about 10 degrees by the 42nd to 49th frame
        int backAt = 0;
        // The search starts at the peak because the angle may also pass 10 degrees on the way up.
        // If it never comes back, backAt stays 0 and fails the lower bound.
        for (int n = peakAt; n <= p.length && !backAt; ++n)
            if (std::abs(rx[n - 1] - 10) < 0.5) backAt = n;
        EXPECT_GE(backAt, 42);
        EXPECT_LE(backAt, 49);
        auto ry = track(p, MotionChannel::RotationY);
        EXPECT_LE(ry.back(), -307);
        EXPECT_GE(ry.back(), -325);
        // Read from the last frame to the first the angles must not fall, so in playing order they
        // never rise. Equal neighbours are allowed.
        EXPECT_TRUE(std::is_sorted(ry.rbegin(), ry.rend())) << "a steady turn one way";
        auto rz = track(p, MotionChannel::RotationZ);
        EXPECT_GE(maxOf(rz), 48);
        EXPECT_LE(maxOf(rz), 68);
        EXPECT_LE(minOf(rz), -221);
        EXPECT_GE(minOf(rz), -254);
        EXPECT_TRUE(rz.back() == 0 || rz.back() == 35) << rz.back();
        // Opacity 1, then down to 0: in fifths on a 72-frame track, in sixths on a 71-frame one.
        auto a = track(p, MotionChannel::Alpha);
        int steps = p.length == 72 ? 5 : 6;
        for (int n = 1; n <= p.length; ++n) {
            // On a 72-frame track frames 1 to 67 want 1, frame 68 wants 4/5 and frame 72 wants 0.
            // On a 71-frame track the fade starts on frame 66 with 5/6. The tolerance lets values
            // rounded to two decimals pass, such as 0.83 for 5/6.
            double want = n <= p.length - steps ? 1 : double(p.length - n) / steps;
            EXPECT_NEAR(a[n - 1], want, 0.006) << "frame " << n;
        }
    }
}

TEST_F(EffectsTest, TheWadsTumbleWithoutTurningAboutYAndFadeInAndOut) {
    engine::ClipPtr fx = make("BillShowerMC");
    for (const MotionPiece& p : piecesOf(*fx)) {
        SCOPED_TRACE(p.name);
        expectStartAndFall(p, -257, 195, -583, -336, 844, 896);
        // The sum of start and offset is the place of the wad on that frame, so the bounds hold
        // for the whole path and not just its ends.
        for (double x : track(p, MotionChannel::X)) {
            EXPECT_GE(p.start.x + x, -233);
            EXPECT_LE(p.start.x + x, 350);
        }
        for (double v : track(p, MotionChannel::RotationY)) EXPECT_EQ(v, 0);
        double tumble = track(p, MotionChannel::RotationX).back();
        // Two end angles are allowed, -183 and -193; adding the size of the angle brings the right
        // one close to 0.
        EXPECT_TRUE(std::abs(tumble + 183) < 0.01 || std::abs(tumble + 193) < 0.01) << tumble;
        auto rz = track(p, MotionChannel::RotationZ);
        EXPECT_NEAR(maxOf(rz), 32, 0.01);
        EXPECT_TRUE(std::abs(minOf(rz) + 81) < 0.01 || std::abs(minOf(rz) + 23) < 0.01);
        auto a = track(p, MotionChannel::Alpha);
        // The piece that starts on frame 45 fades in over six frames, in fifths; the others take
        // five frames, in quarters.
        std::vector<double> in = p.first == 45 ? std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1}
                                               : std::vector<double>{0, 0.25, 0.5, 0.75, 1};
        for (size_t n = 0; n < in.size(); ++n) EXPECT_NEAR(a[n], in[n], 1e-9) << "frame " << n + 1;
        // falls evenly to 0 over the last 28 or 29 frames
        int out = 0;
        while (out < p.length && a[p.length - 1 - out] < 1) ++out;
        // Counted from the end backwards up to the first full opacity, so the low values of the
        // fade-in are not included.
        EXPECT_TRUE(out == 28 || out == 29) << out;
        // Here k counts back from the last frame: k = 0 wants 0, and with 28 fading frames k = 27
        // wants 27/28.
        for (int k = 0; k < out; ++k) EXPECT_NEAR(a[p.length - 1 - k], double(k) / out, 0.006);
    }
}

TEST_F(EffectsTest, TheSpentBillsRiseFallOutwardsSpinThenFade) {
    engine::ClipPtr fx = make("SpentBillsMC");
    const auto& pieces = piecesOf(*fx);
    std::vector<double> outwards;
    // The largest turn about each axis over the three bills together, without its sign. No single
    // bill has to reach all three.
    double spin[3] = {0, 0, 0};
    for (const MotionPiece& p : pieces) {
        SCOPED_TRACE(p.name);
        expectStartAndFall(p, -65, 46, 64, 95, 72, 86);
        auto y = track(p, MotionChannel::Y);
        auto top = std::min_element(y.begin(), y.end());
        // Up is negative, so the smallest offset is the top of the rise and its negation the
        // height.
        EXPECT_GE(-*top, 17);
        EXPECT_LE(-*top, 24);
        int topAt = static_cast<int>(top - y.begin()) + 1;
        EXPECT_TRUE(topAt == 7 || topAt == 8) << topAt;
        outwards.push_back(track(p, MotionChannel::X).back());
        MotionChannel axes[] = {MotionChannel::RotationX, MotionChannel::RotationY,
                                MotionChannel::RotationZ};
        for (int k = 0; k < 3; ++k) {
            auto r = track(p, axes[k]);
            // Index 21 is frame 22, where the spin must have stopped. The fixed indexes need a
            // track of 27 frames, which the kEffects row states.
            for (int n = 23; n <= 27; ++n) EXPECT_EQ(r[n - 1], r[21]) << "holds after frame 22";
            spin[k] = std::max(spin[k], std::abs(r[21]));
        }
        auto a = track(p, MotionChannel::Alpha);
        // The six values of frames 22 to 27: still 1 on frame 22, then down in fifths.
        std::vector<double> tail(a.begin() + 21, a.end());
        EXPECT_EQ(tail, (std::vector<double>{1, 0.8, 0.6, 0.4, 0.2, 0}));
        EXPECT_EQ(minOf(std::vector<double>(a.begin(), a.begin() + 22)), 1);
    }
    // Sorted because the order of the pieces does not matter here: two bills drift left and one
    // right.
    std::sort(outwards.begin(), outwards.end());
    EXPECT_EQ(outwards, (std::vector<double>{-87, -67, 41}));
    EXPECT_NEAR(spin[0], 339, 0.01);
    EXPECT_NEAR(spin[1], 319, 0.01);
    EXPECT_NEAR(spin[2], 331, 0.01);
}

TEST_F(EffectsTest, TheLoopingEffectsStartEveryTrackAgainAfterTheirLastFrame) {
    for (const char* name : {"Blizzard", "BillShowerMC"}) {
        SCOPED_TRACE(name);
        engine::ClipPtr fx = make(name);
        // The first piece starts on frame 1 in both effects, so after the wrap its holder must
        // show the first values of its track.
        const MotionPiece& first = piecesOf(*fx).front();
        auto holder = fx->find(first.name);
        fx->gotoAndPlay(fx->totalFrames());
        fx->advanceTimeline();
        EXPECT_EQ(fx->currentFrame(), 1);
        EXPECT_TRUE(fx->isPlaying());
        EXPECT_TRUE(holder->visible);
        EXPECT_DOUBLE_EQ(holder->y, first.start.y);
        EXPECT_DOUBLE_EQ(holder->alpha, first.value(MotionChannel::Alpha, 1));
    }
    // The spent bills run once: frame 27 hides and stops them.
    engine::ClipPtr bills = make("SpentBillsMC");
    // Starts one frame early so that the step below enters frame 27, as it does in play.
    bills->gotoAndPlay(26);
    bills->advanceTimeline();
    EXPECT_EQ(bills->currentFrame(), 27);
    EXPECT_FALSE(bills->visible);
    EXPECT_FALSE(bills->isPlaying());
    bills->advanceTimeline();
    EXPECT_EQ(bills->currentFrame(), 27);
}

// The confetti falls over close buttons; a release on a piece goes to the button under it.
TEST_F(EffectsTest, NoEffectTakesATouch) {
    for (const MakeUp& m : kEffects) {
        SCOPED_TRACE(m.name);
        auto stage = std::make_shared<engine::Stage>();
        auto button = std::make_shared<engine::Shape>();
        // Reaches from -2000 to 3000 both ways, so the point taken from a piece lies over the
        // button wherever the piece is.
        button->addRect({-2000, -2000, 5000, 5000}, 0xFF336699);
        stage->addChild(button);
        engine::ClipPtr fx = make(m.name);
        fx->x = 200;
        fx->y = 300;
        // Added after the button and so in front of it; the other way round the first check would
        // prove nothing.
        stage->addChild(fx);
        const MotionPiece& p = piecesOf(*fx).front();
        // Three frames in, the wad has an opacity of 0.75; on its first frame it would still be 0.
        fx->gotoAndStop(p.first + 3);
        auto holder = std::dynamic_pointer_cast<engine::Container>(fx->find(p.name));
        ASSERT_TRUE(holder);
        engine::Point onPiece = holder->localToGlobal({0, 0});
        engine::InputDispatcher input(*stage);
        EXPECT_EQ(input.hitTarget(onPiece), button.get());
        // (Were it touchable, the piece would be hit there.)
        fx->setTouchable(true);
        EXPECT_NE(input.hitTarget(onPiece), button.get());
    }
}
