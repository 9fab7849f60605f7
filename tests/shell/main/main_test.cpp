/*
 * Checks how the game starts, switches scenes and passes the loading gate, which holds a new scene
 * back until frames run fast enough. A GameHarness normally starts the game at once; tests that
 * must set the frame rate or load assets ahead ask for one not yet started. The gate counts frames
 * in windows and sceneInLoading() stays non-null until one passes, so the tests step until it
 * turns null. Start-up also writes the save record, which is checked in memory and on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/platform/ValueJson.h"
#include "src/services/SaveData.h"
#include "src/shell/GameScene.h"
#include "src/shell/TitleScene.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

using engine::Point;

namespace {

// For tests that act between building the game and starting it; they call app->start() themselves.
GameHarness::Setup notStarted() {
    GameHarness::Setup s;
    s.start = false;
    return s;
}

// Frames until the loading gate has started the scene, counting from the switch.
int framesUntilLoaded(GameHarness& h) {
    int n = 0;
    // The cap keeps a gate that does not open from hanging the test; a result of 200 then means it
    // gave up.
    while (h.main().sceneInLoading() && n < 200) {
        h.step();
        ++n;
    }
    return n;
}

}  // namespace

// At 30 fps the limit is 30 / 2 x 0.7 = 10.5, passed in the 11th frame; at 28 fps it is 9.8,
// passed in the 10th.
TEST(LoadingGate, ClosesItsWindowAtHalfTheFrameRateTimesSevenTenths) {
    struct Case {
        double rate;
        int frames;
    } cases[] = {{30, 11}, {28, 10}};
    for (const Case& c : cases) {
        GameHarness h(notStarted());
        // Set before start(), because DEFAULT_FPS is taken from the stage there and the length of
        // the gate's window follows from it.
        h.stage->nominalFrameRate = h.stage->frameRate = c.rate;
        ASSERT_TRUE(h.app->start());
        EXPECT_EQ(h.main().DEFAULT_FPS, static_cast<int>(c.rate));
        ASSERT_NE(h.main().sceneInLoading(), nullptr);
        EXPECT_TRUE(h.main().loading->visible);
        EXPECT_EQ(framesUntilLoaded(h), c.frames) << c.rate << " fps";
        EXPECT_FALSE(h.main().loading->visible);
        EXPECT_EQ(h.main().INIT_STEP, 0);
        EXPECT_EQ(h.main().infoDialogFlg, 1);
    }
}

// Five slow windows are counted; the sixth sets the counter back to 0 and the quality to low, but
// the scene still waits, as lower quality is no pass in itself. The last window takes 11 x 40 =
// 440 ms, which is fast enough where 550 ms was not.
TEST(LoadingGate, SlowWindowsRestartTheCountAndTheSixthInARowLowersQuality) {
    GameHarness h;
    h.stage->quality = "high";
    // Each window of 11 frames at 50 ms a frame takes 550 ms: too slow.
    for (int window = 1; window <= 5; ++window) {
        h.stepTaking(11, 50);
        EXPECT_EQ(h.main().fpsRetryCnt, window);
        // A frame count back at zero keeps the next window in line with the 11 frames stepped
        // here.
        EXPECT_EQ(h.main().fpsCnt, 0);
        EXPECT_EQ(h.stage->quality, "high");
    }
    h.stepTaking(11, 50);
    EXPECT_EQ(h.main().fpsRetryCnt, 0);
    EXPECT_EQ(h.stage->quality, "low");
    ASSERT_NE(h.main().sceneInLoading(), nullptr);
    // A device that catches up passes at the next fast window.
    h.stepTaking(11, 40);
    EXPECT_EQ(h.main().sceneInLoading(), nullptr);
}

// Three frames of the title's window have passed at the switch. The game still needs 11 and not 8,
// so the count starts over with the new scene.
TEST(SceneSwitch, ASwitchDuringALoadingDropsTheSceneBeingLoaded) {
    GameHarness h;
    h.step(3);
    // Holding the title here keeps it alive after Main drops it, so its parent can still be
    // checked.
    std::shared_ptr<TopScene> title = h.main().titleScene;
    ASSERT_NE(title, nullptr);
    h.main().toGame();
    EXPECT_EQ(h.main().titleScene, nullptr);
    ASSERT_NE(h.main().gameScene, nullptr);
    EXPECT_EQ(title->parent(), nullptr);
    EXPECT_EQ(h.main().sceneInLoading(), h.main().gameScene.get());
    EXPECT_EQ(framesUntilLoaded(h), 11);
    EXPECT_EQ(h.main().infoDialogFlg, 1);
    // Only the loading clip and the one scene remain under Main.
    int scenes = 0;
    for (const auto& c : h.main().children())
        if (dynamic_cast<TopScene*>(c.get())) ++scenes;
    EXPECT_EQ(scenes, 1);
}

// 49 frames are one tick and 24 over; the 50th completes the second tick and sets frmCnt back to
// 0. Frames spent behind the loading gate count as well.
TEST(PlayTime, OneTickEveryTwentyFiveFrames) {
    GameHarness h;
    h.step(49);
    EXPECT_EQ(h.main().timerCnt, 1);
    EXPECT_EQ(h.main().frmCnt, 24);
    h.step(1);
    EXPECT_EQ(h.main().timerCnt, 2);
    EXPECT_EQ(h.main().frmCnt, 0);
}

TEST(StartUp, DeviceGeometryComesFromTheScreen) {
    GameHarness::Setup s;
    s.screenWidth = 640;
    s.screenHeight = 1136;
    GameHarness h(s);
    EXPECT_EQ(h.main().displayWidth, 640);
    EXPECT_EQ(h.main().displaynHeight, 1136);
}

TEST(StartUp, AFreshRecordOnDiskHoldsOnlyTheSwitchesUntilALaterFlush) {
    ScratchDir dir;
    GameHarness::Setup s;
    s.saveDir = dir.path();
    {
        GameHarness h(s);
        // Long enough to get past the loading gate, so a flush made on the way to the title would
        // show up in the file too.
        h.step(60);
        auto onDisk = engine::valuejson::decode(ScratchDir::read(dir.file("tobrel.json")));
        ASSERT_TRUE(onDisk.has_value());
        auto rec = onDisk->asRecord();
        ASSERT_TRUE(rec);
        // The two switches, written back and flushed at start-up, and nothing else.
        EXPECT_EQ(rec->size(), 2u);
        EXPECT_EQ(onDisk->get("pushNg"), engine::Value(0));
        EXPECT_EQ(onDisk->get("soundNg"), engine::Value(0));
        // The defaults are in the record in memory; a later writer's flush stores them.
        ASSERT_TRUE(h.so().flush());
    }
    auto onDisk = engine::valuejson::decode(ScratchDir::read(dir.file("tobrel.json")));
    ASSERT_TRUE(onDisk.has_value());
    for (const std::string& key : SaveData::defaultKeys()) {
        engine::Value v = onDisk->get(key);
        EXPECT_FALSE(v.isNull()) << key;
        // The kind has to survive the trip through JSON text: a default kept as a double must not
        // come back as an int, nor an int as a double.
        switch (SaveData::defaultKind(key)) {
            case SaveData::Kind::Int:
                EXPECT_TRUE(v.isInt()) << key;
                break;
            case SaveData::Kind::Number:
                EXPECT_TRUE(v.isDouble()) << key;
                break;
            case SaveData::Kind::List:
                EXPECT_TRUE(v.isList()) << key;
                break;
        }
    }
}

// The window runner loads the layouts and texts on a thread while its window opens.
TEST(StartUp, AssetsLoadedAheadStartTheGameAsAnyOther) {
    GameHarness h(notStarted());
    h.app->loadAhead();
    ASSERT_TRUE(h.app->start());
    // framesUntilLoaded() gives 200 when it gave up, so a lower number means the title came.
    EXPECT_LT(framesUntilLoaded(h), 200);
    EXPECT_TRUE(h.main().titleScene);
}

// The layout is cut off in the middle of a list. Loaded ahead, it fails before start() is called,
// yet start() has to return false and log the same text, naming the file.
TEST(StartUp, ABrokenLayoutIsToldByStartWhetherLoadedAheadOrNot) {
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "loaded ahead" : "loaded at start");
        ScratchDir dir;
        std::filesystem::create_directories(dir.file("layouts"));
        ScratchDir::write(dir.file("layouts/broken.json"), R"({"symbols": [)");
        engine::Stage stage;
        engine::Platform platform;
        GameAppSettings settings;
        settings.assetDir = dir.path();
        LogCapture log;
        // Declared last and so destroyed first, before the stage, platform and folder it was
        // given.
        GameApp app(stage, platform, settings);
        if (ahead) app.loadAhead();
        EXPECT_FALSE(app.start());
        EXPECT_FALSE(app.started());
        std::string said = log.take();
        EXPECT_NE(said.find("cannot load the game's assets"), std::string::npos) << said;
        EXPECT_NE(said.find("broken.json"), std::string::npos) << said;
    }
}

// Nothing is expected outright: the test passes if reset() comes back and the process goes on.
TEST(StartUp, AGameLetGoBeforeItsStartWaitsForTheAssetsLoadingAhead) {
    engine::Stage stage;
    engine::Platform platform;
    auto app = std::make_unique<GameApp>(stage, platform);
    app->loadAhead();
    app.reset();  // a window that did not open: the thread is joined, not left running
}

// A stored value is first brought to an int and then compared with 1, so 1.5 counts as 1, while 2
// and null become 0. The plain int is written back, and the record then no longer holds the string
// or the fraction.
TEST(StartUp, SwitchesReadAsOneOnlyForTheIntegerOne) {
    struct Case {
        engine::Value stored;
        int expect;
    } cases[] = {{engine::Value(1), 1}, {engine::Value(1.0), 1}, {engine::Value("1"), 1},
                 {engine::Value(2), 0}, {engine::Value(), 0},    {engine::Value(1.5), 1}};
    for (const Case& c : cases) {
        GameHarness::Setup s;
        s.record["pushNg"] = c.stored;
        s.record["soundNg"] = c.stored;
        GameHarness h(s);
        EXPECT_EQ(h.main().pushNg, c.expect) << c.stored.toString();
        EXPECT_EQ(h.so().get("pushNg"), engine::Value(c.expect));
        EXPECT_EQ(h.main().soundNg, c.expect) << c.stored.toString();
        EXPECT_EQ(h.so().get("soundNg"), engine::Value(c.expect));
        EXPECT_GE(h.memoryStore->flushCount, 1);
    }
}
