#pragma once

#include <memory>

#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/display/Picture.h"

class BoldTxt;

// The completion shown after a room is bought or switched to: the room's picture and name
// over confetti. It plays the renovation sound on frame 13, offers its close button from
// frame 34 and loops from "loopFrame" after frame 75.
class RoomPurchaseMC : public engine::Clip {
  public:
    explicit RoomPurchaseMC(const engine::ClipContent& layout);

    // Shows the room: its picture in the holder and its name in the outlined label.
    void show(engine::PicturePtr picture, const std::string& name);
    // Plays from frame 1 with the close button hidden and the confetti going on from where it
    // stopped.
    void start();
    // Holds still, the confetti hidden and stopped.
    void hold();

    std::shared_ptr<engine::Container> _img;  // _mc._img
    std::shared_ptr<BoldTxt> nameMC;
    std::shared_ptr<engine::Clip> _blizzard;
    engine::DisplayPtr close_btn;

  private:
    engine::BitmapPtr picture_;  // the one bitmap in _mc._img
};
