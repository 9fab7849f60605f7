#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Geometry.h"
#include "engine/display/Picture.h"

namespace engine {

// The per-frame values a piece of a motion carries, in the order the layout file lists them.
enum class MotionChannel {
    X,  // offset from the start position
    Y,
    Z,
    ScaleX,
    ScaleY,
    SkewX,
    SkewY,
    RotationX,  // degrees
    RotationY,
    RotationZ,
    Alpha,  // opacity multiplier
};
constexpr int kMotionChannels = 11;

// The layout file's name of a channel ("rotationX"), and its value where the file gives none.
std::string_view motionChannelName(MotionChannel c);
double motionChannelDefault(MotionChannel c);

// One picture of a motion, moved along its own track of per-frame values.
struct MotionPiece {
    std::string name;  // instance name of the piece's holder
    std::string pictureName;
    PicturePtr picture;
    Point at;     // the picture's top-left corner in the piece's own space
    Point pivot;  // the point it turns and scales about, in the same space
    Point start;  // where the pivot stands on the track's first frame
    int first = 1;
    int length = 1;
    std::array<std::vector<double>, kMotionChannels> values;

    int last() const { return first + length - 1; }
    bool onShow(int frame) const { return frame >= first && frame <= last(); }
    // The value on the n-th frame of the track (1-based); a short list holds its last value.
    double value(MotionChannel c, int trackFrame) const;
};

using MotionPieces = std::shared_ptr<const std::vector<MotionPiece>>;

// Puts a motion's pieces into a clip and moves them to a frame of the clip. Each piece is a
// container at its track position holding the picture; the 3D rotations and the depth make
// the renderer draw it through the stage's one projection.
class MotionPlayer {
  public:
    // Adds one holder per piece on top of the owner's children.
    MotionPlayer(Container& owner, MotionPieces pieces);

    // Every piece as it stands on the owner's frame: outside its track it is hidden.
    void show(int frame);

    const std::vector<MotionPiece>& pieces() const { return *pieces_; }
    const std::vector<std::shared_ptr<Container>>& holders() const { return holders_; }

  private:
    MotionPieces pieces_;
    std::vector<std::shared_ptr<Container>> holders_;
};

}  // namespace engine
