#pragma once

#include <memory>
#include <vector>

#include "engine/display/Clip.h"

class Customer;
class MainSound;

// The shop's automatic door (the layout child `_autoDoor`). Its clip is closed on frame 1,
// open on the frame of its first label and closed again on its last frame. The scene's door
// sensor opens, closes or reverses it; the door then moves itself one frame per tick (two in
// fast mode) in the timeline phase, until it reaches its goal.
class AutoDoor : public engine::Clip {
  public:
    explicit AutoDoor(const engine::ClipContent& content);

    // 0 closing (or at rest), 1 opening.
    int mystatus = 0;
    bool KSK_MODE = false;
    bool isOpenning() const { return mystatus == 1; }

    // From frame 1 forward to the open frame.
    void _open();
    // From the open frame forward to the last frame.
    void _close();
    // From where it stands back to the open frame.
    void cancelOpen();

    int openFrame() const;
    bool isClosed() const;
    bool isClosing() const;

    // The sensor, once a frame before the rest of the scene's loop: opens the door, or
    // reverses it while it closes, with the door sound, when someone stands on the sensor;
    // closes an open door when nobody does. sound may be null (silent).
    void _sensor(bool someoneOnSensor, MainSound* sound);

    void advanceTimeline() override;

  private:
    enum class Motion { None, Open, Close, Back };
    Motion motion_ = Motion::None;
};

// Whether any visible figure's body overlaps the sensor area (null entries are skipped).
bool anyoneOnSensor(const std::vector<std::shared_ptr<Customer>>& figures,
                    const engine::DisplayObject& sensorArea);
