/*
 * Moves each piece of a motion by its own lists of per-frame values. The constructor builds one
 * container per piece with a bitmap inside; show then turns a clip frame into a frame of each
 * piece's track, reads the channel values and writes them to the container. holders_ and pieces_
 * keep the same order, so one index picks both.
 */
#include "engine/display/Motion.h"

#include "engine/display/Bitmap.h"

namespace engine {

std::string_view motionChannelName(MotionChannel c) {
    // Indexed by the enum's value, so the order must stay that of MotionChannel.
    static constexpr std::string_view names[kMotionChannels] = {
        "x",     "y",         "z",         "scaleX",    "scaleY", "skewX",
        "skewY", "rotationX", "rotationY", "rotationZ", "alpha"};
    return names[static_cast<int>(c)];
}

double motionChannelDefault(MotionChannel c) {
    switch (c) {
        case MotionChannel::ScaleX:
        case MotionChannel::ScaleY:
        case MotionChannel::Alpha:
            return 1;
        default:
            return 0;
    }
}

double MotionPiece::value(MotionChannel c, int trackFrame) const {
    const std::vector<double>& v = values[static_cast<int>(c)];
    if (v.empty()) return motionChannelDefault(c);
    // Frames below 1 read the first value. With three values, frame 2 reads index 1 and frame 5
    // holds the third.
    size_t i = trackFrame < 1 ? 0 : static_cast<size_t>(trackFrame - 1);
    return i < v.size() ? v[i] : v.back();
}

MotionPlayer::MotionPlayer(Container& owner, MotionPieces pieces) : pieces_(std::move(pieces)) {
    for (const MotionPiece& p : *pieces_) {
        auto holder = std::make_shared<Container>();
        holder->name = p.name;
        auto pic = std::make_shared<Bitmap>(p.picture);
        // Puts the pivot on the holder's origin, so the holder turns and scales about it: at.x 10
        // with pivot.x 30 places the picture at -20.
        pic->x = p.at.x - p.pivot.x;
        pic->y = p.at.y - p.pivot.y;
        holder->addChild(pic);
        owner.addChild(holder);
        holders_.push_back(holder);
    }
}

void MotionPlayer::show(int frame) {
    for (size_t i = 0; i < holders_.size(); ++i) {
        const MotionPiece& p = (*pieces_)[i];
        Container& h = *holders_[i];
        h.visible = p.onShow(frame);
        // A hidden holder keeps the position and scale it had.
        if (!h.visible) continue;
        // For a piece with first 5, clip frame 7 is track frame 3.
        int n = frame - p.first + 1;
        auto v = [&](MotionChannel c) { return p.value(c, n); };
        h.x = p.start.x + v(MotionChannel::X);
        h.y = p.start.y + v(MotionChannel::Y);
        h.z = v(MotionChannel::Z);
        h.scaleX = v(MotionChannel::ScaleX);
        h.scaleY = v(MotionChannel::ScaleY);
        h.rotationX = v(MotionChannel::RotationX);
        h.rotationY = v(MotionChannel::RotationY);
        h.rotation = v(MotionChannel::RotationZ);
        h.alpha = v(MotionChannel::Alpha);
    }
}

}  // namespace engine
