/*
 * Checks the automatic door frame by frame, first by calling its sensor method directly, then
 * through the floor's loop with figures standing on the sensor. The clip opens from frame 1 to 24
 * and closes from 24 to 48. A reversal while closing plays back towards 24 and sounds again.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/GameHarness.h"
#include "tests/frontdesk/walkers/WalkerFloor.h"

namespace {

class DoorTest : public ::testing::Test {
  protected:
    GameHarness h;
    // Must follow the harness: the floor is built on it and still uses it while being destroyed.
    WalkerFloor f{h};

    // Counts over the whole recorded log, so the expected numbers are running totals for the test.
    int doorSounds() const {
        int n = 0;
        for (const auto& e : h.audio->events())
            n += e.kind == engine::HeadlessAudio::Event::Kind::Play && e.name == "AutoDoorSound";
        return n;
    }
};

TEST_F(DoorTest, OpensClosesAndReversesFrameByFrame) {
    AutoDoor& d = *f.door;
    ASSERT_EQ(d.openFrame(), 24);
    EXPECT_EQ(d.currentFrame(), 1);
    EXPECT_TRUE(d.isClosed());
    d._sensor(true, &h.main());
    EXPECT_EQ(doorSounds(), 1);
    EXPECT_TRUE(d.isOpenning());
    h.step(1);
    EXPECT_EQ(d.currentFrame(), 2);
    d._sensor(true, &h.main());  // opening: nothing new
    EXPECT_EQ(doorSounds(), 1);
    // Far more steps than the 22 frames left, to show that the door halts at 24.
    h.step(40);
    EXPECT_EQ(d.currentFrame(), 24);
    d._sensor(true, &h.main());  // open, someone there: stays open
    h.step(3);
    EXPECT_EQ(d.currentFrame(), 24);

    d._sensor(false, &h.main());
    EXPECT_FALSE(d.isOpenning());
    h.step(10);
    EXPECT_EQ(d.currentFrame(), 34);
    EXPECT_TRUE(d.isClosing());
    // Someone steps on while it closes: back to open from where it stands, with the sound.
    d._sensor(true, &h.main());
    EXPECT_EQ(doorSounds(), 2);
    EXPECT_TRUE(d.isOpenning());
    // Closing had reached 34, and four ticks backwards give 30.
    h.step(4);
    EXPECT_EQ(d.currentFrame(), 30);
    h.step(20);
    EXPECT_EQ(d.currentFrame(), 24);
    d._sensor(false, &h.main());
    h.step(30);
    // A door that has closed rests on 48 and does not return to 1; both frames count as closed.
    EXPECT_EQ(d.currentFrame(), 48);
    EXPECT_TRUE(d.isClosed());
    d._sensor(false, &h.main());
    h.step(3);
    EXPECT_EQ(d.currentFrame(), 48);
    EXPECT_EQ(doorSounds(), 2);
}

TEST_F(DoorTest, FastModeMovesTwoFramesATick) {
    AutoDoor& d = *f.door;
    d.KSK_MODE = true;
    d._sensor(true, nullptr);
    // Two frames a tick: 1 + 5 * 2 = 11. Ten more ticks would reach 31 but for the stop at 24.
    h.step(5);
    EXPECT_EQ(d.currentFrame(), 11);
    h.step(10);
    EXPECT_EQ(d.currentFrame(), 24);  // never past the open frame
    d._sensor(false, nullptr);
    h.step(3);
    EXPECT_EQ(d.currentFrame(), 30);
    d._sensor(true, nullptr);
    // From 30, two ticks back at double speed give 26.
    h.step(2);
    EXPECT_EQ(d.currentFrame(), 26);
}

TEST_F(DoorTest, AFigureOnTheSensorOpensTheDoorAndWalkingAwayClosesIt) {
    f.runLoop();
    auto c = f.make(3);
    f.place(*c, "floor_0");
    c->visible = false;
    h.step(3);
    EXPECT_EQ(f.door->currentFrame(), 1) << "a hidden figure does not count";
    EXPECT_EQ(doorSounds(), 0);

    f.go(*c, "front_pt");  // shows it
    h.step(2);
    EXPECT_TRUE(f.door->isOpenning());
    EXPECT_EQ(doorSounds(), 1);
    h.step(f.frames(1.0) - 2);
    EXPECT_EQ(f.door->currentFrame(), 24) << "open by the end of the wait";
    f.framesUntil([&] { return !f.arrivals.empty(); }, 3000);
    h.step(30);
    EXPECT_EQ(f.door->currentFrame(), 48);
}

TEST_F(DoorTest, SteppingOnWhileItClosesReopensWithTheSound) {
    f.runLoop();
    auto out = f.make(3);
    f.place(*out, "floor_0");
    out->visible = true;
    h.step(30);
    ASSERT_EQ(f.door->currentFrame(), 24);
    out->visible = false;  // gone out of the door
    h.step(8);
    ASSERT_TRUE(f.door->isClosing());
    const int frame = f.door->currentFrame();
    auto in = f.make(4);
    f.place(*in, "floor_0");
    h.step(1);
    EXPECT_EQ(doorSounds(), 2);
    EXPECT_TRUE(f.door->isOpenning());
    // The door may advance one more closing frame within the step in which the sensor notices the
    // figure. The next step takes that frame back.
    EXPECT_LE(f.door->currentFrame(), frame + 1);
    h.step(1);
    EXPECT_EQ(f.door->currentFrame(), frame);
    h.step(20);
    EXPECT_EQ(f.door->currentFrame(), 24);
}

}  // namespace
