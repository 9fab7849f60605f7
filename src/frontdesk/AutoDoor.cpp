/*
 * Steps the door clip by hand: the sensor picks a motion and its goal, and each timeline tick
 * moves the frame towards it. mystatus stays 1 while the door stands open, until _close clears it.
 */
#include "src/frontdesk/AutoDoor.h"

#include <algorithm>

#include "src/frontdesk/Customer.h"
#include "src/services/MainSound.h"
#include "src/services/SymbolClasses.h"

VELMORA_SYMBOL_CLASS(AutoDoor);

AutoDoor::AutoDoor(const engine::ClipContent& content) : Clip(content) {
    setTouchable(false);
    // The scene moves it; its own timeline never runs on.
    gotoAndStop(1);
}

// Without a label the middle frame counts as open: 21 frames give 11, 20 give 10.
int AutoDoor::openFrame() const {
    int f = firstLabelFrame();
    return f > 0 ? f : std::max(1, (totalFrames() + 1) / 2);
}

bool AutoDoor::isClosed() const {
    return currentFrame() == 1 || currentFrame() == totalFrames();
}

// Also true on the last frame once closed, so _sensor has to ask isClosed() first; otherwise a
// shut door would run backwards to open.
bool AutoDoor::isClosing() const {
    return currentFrame() > openFrame() && !isOpenning();
}

void AutoDoor::_open() {
    mystatus = 1;
    // A door that has closed stands on its last frame, so the opening starts over from frame 1.
    gotoAndStop(1);
    motion_ = Motion::Open;
}

void AutoDoor::_close() {
    mystatus = 0;
    gotoAndStop(openFrame());
    motion_ = Motion::Close;
}

void AutoDoor::cancelOpen() {
    mystatus = 1;
    motion_ = Motion::Back;
}

void AutoDoor::_sensor(bool someoneOnSensor, MainSound* sound) {
    if (someoneOnSensor) {
        // Frame 1 while opening is the start of an opening, not a closed door.
        if (isClosed() && !isOpenning()) {
            _open();
            if (sound) sound->autoDoorSE();
        } else if (isClosing()) {
            cancelOpen();
            if (sound) sound->autoDoorSE();
        }
    } else if (currentFrame() == openFrame()) {
        _close();
    }
}

void AutoDoor::advanceTimeline() {
    Clip::advanceTimeline();
    const int step = KSK_MODE ? 2 : 1;
    const int open = openFrame();
    switch (motion_) {
        case Motion::None:
            return;
        case Motion::Open:
        case Motion::Close: {
            const int goal = motion_ == Motion::Open ? open : totalFrames();
            // Stopped at the goal, since _sensor closes the door only on exactly the open frame.
            // With that frame 10, fast mode goes 1, 3, 5, 7, 9, 10.
            const int to = std::min(goal, currentFrame() + step);
            if (to != currentFrame()) gotoAndStop(to);
            if (to >= goal) motion_ = Motion::None;
            return;
        }
        case Motion::Back: {
            const int to = std::max(open, currentFrame() - step);
            if (to != currentFrame()) gotoAndStop(to);
            if (to <= open) motion_ = Motion::None;
            return;
        }
    }
}

bool anyoneOnSensor(const std::vector<std::shared_ptr<Customer>>& figures,
                    const engine::DisplayObject& sensorArea) {
    for (const auto& f : figures)
        if (f && f->visible && f->hitsArea(sensorArea)) return true;
    return false;
}
