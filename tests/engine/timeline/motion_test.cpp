#include <gtest/gtest.h>

#include <string>

#include "engine/display/Bitmap.h"
#include "engine/timeline/SymbolLibrary.h"

using namespace engine;

namespace {

// A 10-frame motion of two pieces: "_a" on frames 3..6 with a short x list, "_b" on 1..10.
const char* kTwoPieces = R"({"symbols": [{"name": "Fx", "frames": 10, "motion": [
  {"name": "_a", "picture": "dot", "at": [-5, -5], "pivot": [1, 2], "start": [100, 50],
   "from": 3, "length": 4,
   "tracks": {"x": [0, 10], "y": [0, 1, 2, 3], "rotationX": [0, 30, 60, 90],
              "alpha": [1, 0.5, 0.25, 0]}},
  {"name": "_b", "picture": "dot", "length": 10, "tracks": {"z": [0, 5, 10],
   "scaleX": [2], "rotationY": [0, 45], "rotationZ": [0, 0, 0, 12]}}
]}]})";

SymbolLibrary library(const char* json) {
    SymbolLibrary lib;
    auto dot = std::make_shared<Picture>();
    dot->name = "dot";
    dot->width = dot->height = 10;
    lib.setPictureResolver([dot](const std::string& n) { return n == "dot" ? dot : nullptr; });
    lib.loadString(json, "inline.json");
    return lib;
}

std::shared_ptr<Container> piece(Clip& c, const char* name) {
    return std::dynamic_pointer_cast<Container>(c.find(name));
}

}  // namespace

TEST(Motion, APieceFollowsItsTrackOnlyInsideItsWindow) {
    SymbolLibrary lib = library(kTwoPieces);
    ClipPtr fx = lib.create("Fx");
    auto a = piece(*fx, "_a");
    ASSERT_TRUE(a);
    // The picture hangs off the pivot: its top-left corner is `at`, the pivot sits at (0, 0).
    auto pic = std::dynamic_pointer_cast<Bitmap>(a->getChildAt(0));
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->x, -6);
    EXPECT_EQ(pic->y, -7);
    struct Row {
        int frame;
        bool shown;
        double x, y, rotationX, alpha;
    } rows[] = {
        {2, false, 0, 0, 0, 0},        // before its first frame
        {3, true, 100, 50, 0, 1},      // the first frame of its track
        {4, true, 110, 51, 30, 0.5},   //
        {5, true, 110, 52, 60, 0.25},  // the x list is over: it holds its last value
        {6, true, 110, 53, 90, 0},     // the last frame of the track: faded out
        {7, false, 0, 0, 0, 0},        // after it
    };
    for (const Row& r : rows) {
        fx->gotoAndStop(r.frame);
        EXPECT_EQ(a->visible, r.shown) << "frame " << r.frame;
        if (!r.shown) continue;
        EXPECT_DOUBLE_EQ(a->x, r.x) << "frame " << r.frame;
        EXPECT_DOUBLE_EQ(a->y, r.y) << "frame " << r.frame;
        EXPECT_DOUBLE_EQ(a->rotationX, r.rotationX) << "frame " << r.frame;
        EXPECT_DOUBLE_EQ(a->alpha, r.alpha) << "frame " << r.frame;
    }
    // Channels the file leaves out keep their neutral values; a one-value list holds.
    auto b = piece(*fx, "_b");
    fx->gotoAndStop(8);
    EXPECT_DOUBLE_EQ(b->z, 10);
    EXPECT_DOUBLE_EQ(b->scaleX, 2);
    EXPECT_DOUBLE_EQ(b->scaleY, 1);
    EXPECT_DOUBLE_EQ(b->rotationY, 45);
    EXPECT_DOUBLE_EQ(b->rotation, 12);
    EXPECT_DOUBLE_EQ(b->alpha, 1);
}

TEST(Motion, ThePiecesFollowTheClipsFrameWhateverMovesIt) {
    SymbolLibrary lib = library(kTwoPieces);
    ClipPtr fx = lib.create("Fx");
    auto b = piece(*fx, "_b");
    // In place from creation, on frame 1.
    EXPECT_TRUE(b->visible);
    EXPECT_DOUBLE_EQ(b->z, 0);
    fx->advanceTimeline();  // the first tick enters frame 1 without moving
    fx->advanceTimeline();
    EXPECT_EQ(fx->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(b->z, 5);
    // A stop freezes every piece, however many ticks pass.
    fx->stop();
    for (int i = 0; i < 5; ++i) fx->advanceTimeline();
    EXPECT_DOUBLE_EQ(b->z, 5);
    // A continue goes on from the frame where it stopped.
    fx->play();
    fx->advanceTimeline();
    EXPECT_EQ(fx->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(b->z, 10);
    EXPECT_TRUE(piece(*fx, "_a")->visible);
    // Playing from frame 1 starts every track again.
    fx->gotoAndPlay(1);
    EXPECT_DOUBLE_EQ(b->z, 0);
    EXPECT_FALSE(piece(*fx, "_a")->visible);
    // Past the last frame a playing clip loops and the tracks start again.
    fx->gotoAndPlay(10);
    fx->advanceTimeline();
    EXPECT_EQ(fx->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(b->z, 0);
    // A frame script's jump moves the pieces too.
    fx->addFrameScript(4, [](Clip& c) { c.gotoAndStop(9); });
    fx->gotoAndPlay(3);
    fx->advanceTimeline();
    EXPECT_EQ(fx->currentFrame(), 9);
    EXPECT_DOUBLE_EQ(b->rotation, 12);
}

TEST(Motion, EveryInstanceOfASymbolMovesOnItsOwn) {
    SymbolLibrary lib = library(kTwoPieces);
    ClipPtr one = lib.create("Fx"), two = lib.create("Fx");
    one->gotoAndStop(3);
    EXPECT_DOUBLE_EQ(piece(*one, "_b")->z, 10);
    EXPECT_DOUBLE_EQ(piece(*two, "_b")->z, 0);
}

TEST(Motion, BadTracksAreClearErrors) {
    struct Case {
        const char* motion;
        const char* field;
        const char* says;
    } cases[] = {
        {R"([{"name": "_a", "picture": "dot", "length": 3, "tracks": {"x": [0, 1, 2, 3]}}])",
         "motion[0].tracks.x", "more values"},
        {R"([{"name": "_a", "picture": "dot", "from": 4, "length": 3}])", "motion[0].length",
         "end on frame 5"},
        {R"([{"name": "_a", "picture": "dot", "from": 6, "length": 1}])", "motion[0].from",
         "outside"},
        {R"([{"name": "_a", "picture": "dot", "length": 2, "tracks": {"skewX": [0, 3]}}])",
         "motion[0].tracks.skewX[1]", "never skewed"},
        {R"([{"name": "_a", "picture": "dot", "length": 2, "tracks": {"rotation": [1]}}])",
         "motion[0].tracks.rotation", "unknown field"},
        {R"([{"name": "_a", "picture": "dot", "length": 2, "pivot": [1]}])", "motion[0].pivot",
         "[x, y]"},
        {R"([{"name": "_a", "picture": "dot", "length": 2}, {"name": "_a", "picture": "dot",
             "length": 2}])",
         "motion[1].name", "used twice"},
        {R"([{"name": "_a", "picture": "nope", "length": 2}])", "motion[0].picture", "no picture"},
        {R"([{"name": "_a", "picture": "dot"}])", "motion[0].length", "missing"},
    };
    for (const Case& k : cases) {
        std::string json = std::string(R"({"symbols": [{"name": "Fx", "frames": 5, "motion": )") +
                           k.motion + "}]}";
        try {
            library(json.c_str());
            ADD_FAILURE() << k.motion << " loaded";
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.field(), k.field) << e.what();
            EXPECT_NE(std::string(e.what()).find(k.says), std::string::npos) << e.what();
        }
    }
}
