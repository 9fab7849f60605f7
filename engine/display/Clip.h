#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Motion.h"

namespace engine {

class Clip;

struct FrameLabel {
    std::string name;
    int frame = 1;
};

// Code run when the playhead enters a frame. Receives the clip whose timeline it belongs to.
using FrameScript = std::function<void(Clip&)>;
// A method a clip offers to the frame scripts below it ("windowOpened", "_Sound"...).
// arg is the script's argument, empty when it gives none.
using OwnerMethod = std::function<void(const std::string& arg)>;

// The state the timeline gives a child at one frame. mask names a sibling ("" = none).
struct ChildState {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    ColorTransform colorTransform;
    std::string mask;
};

// A keyframe of a child: its state from this frame on. With tween, the numeric properties
// move linearly towards the next keyframe (visibility and mask switch at keyframes only).
struct Keyframe {
    int frame = 1;
    ChildState state;
    bool tween = false;
};

// Fills a clip with its frames, labels, children and scripts while the clip is constructed,
// so that a derived class finds its children in place when its constructor body runs. The
// symbol library implements it; a symbol class passes it on to the Clip constructor.
class ClipContent {
  public:
    virtual ~ClipContent() = default;
    virtual void fill(Clip& clip) const = 0;
};

// A container with a 1-based timeline. See docs/layouts.md for the rules it keeps.
class Clip : public Container {
  public:
    Clip() : Clip(1) {}
    explicit Clip(int totalFrames);
    explicit Clip(const ClipContent& content);

    // The symbol this clip was made from ("" when made by code); used in messages.
    std::string symbolName;

    int totalFrames() const { return totalFrames_; }
    // Changes the length; the playhead is clamped into it. A clip longer than one frame plays.
    void setTotalFrames(int n);
    int currentFrame() const { return currentFrame_; }
    bool isPlaying() const { return playing_; }

    // Labels, kept in frame order (several on one frame keep the order they were added in).
    const std::vector<FrameLabel>& labels() const { return labels_; }
    void addLabel(std::string labelName, int frame);
    // The last label at or before the current frame; "" when there is none.
    std::string currentLabel() const;
    // The frame of the label with that name, 0 when there is none.
    int frameOfLabel(std::string_view labelName) const;
    // The frame of the earliest label on the timeline, 0 when there are no labels.
    int firstLabelFrame() const;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Frame numbers are clamped to 1..totalFrames; an unknown label does nothing (a message in
    // the log). Called by code, the target frame's scripts run at once; called from one of this
    // clip's own frame scripts, the jump waits until the script is over.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    // One frame on or back, stopping the clip; no move past either end.
    void nextFrame();
    void prevFrame();

    // Appends a script to a frame (a frame may hold several; they run in order).
    void addFrameScript(int frame, FrameScript script);
    void clearFrameScripts(int frame);

    // A child driven by the timeline: present on frames first..last (clamped to the timeline),
    // with the given keyframes (empty: the timeline never moves it). Adds it on top when the
    // current frame is in its span and, with keyframes, gives it the current frame's state.
    void addTimelineChild(DisplayPtr child, int firstFrame, int lastFrame,
                          std::vector<Keyframe> keys = {});
    // A timeline child by instance name, whether or not it is on the current frame.
    DisplayPtr timelineChild(std::string_view childName) const;
    // Gives the present timeline children the current frame's state again; call once after
    // adding children whose masks name siblings added later.
    void settleTimeline();
    // As the timeline computes it for a frame; false when the child has no keyframes.
    bool timelineState(std::string_view childName, int frame, ChildState& out) const;

    // Registers a method the frame scripts of this clip and of clips inside it may call.
    // fn may take no argument or the script's argument (const std::string&).
    template <class F>
    void method(std::string methodName, F fn) {
        if constexpr (std::is_invocable_v<F&, const std::string&>)
            methods_[std::move(methodName)] = OwnerMethod(std::move(fn));
        else
            methods_[std::move(methodName)] = [f = std::move(fn)](const std::string&) mutable {
                f();
            };
    }
    bool hasMethod(std::string_view methodName) const;
    // Calls the method on this clip if it has it, else on the nearest ancestor clip that has
    // it. Returns false when none has it (said once per symbol and method in the log).
    bool callOwner(const std::string& methodName, const std::string& arg = {});

    // Hides or shows a descendant by dotted path, as a frame script does ("" = the clip).
    // The timeline counts this as its own write, not as code taking the child over.
    bool setChildVisibleByScript(std::string_view path, bool on);

    // Pieces moved along per-frame 3D tracks by the clip's frame (docs/layouts.md, "Motion"),
    // given once while the clip is made: their holders go on top of the children, and from
    // then on every change of frame, played or jumped to, moves them.
    void setMotion(MotionPieces pieces);
    const MotionPlayer* motion() const { return motion_.get(); }

    // Puts the clip back on frame 1 as if new: playing when longer than one frame, frame 1's
    // scripts waiting for the next tick. Used when the timeline brings a child back.
    void restart();

    // One tick: the first tick a clip gets runs frame 1's scripts (a new clip stands on frame
    // 1 without having entered it); after that a playing clip moves one frame, looping from
    // the last to 1, and runs the scripts of the frame it enters. Then the children tick.
    void advanceTimeline() override;

  private:
    enum Prop { PX, PY, PScaleX, PScaleY, PRotation, PAlpha, PVisible, PColor, PMask, PCount };
    struct Track {
        DisplayPtr child;
        int first = 1, last = 1;
        std::vector<Keyframe> keys;
        bool present = false;
        ChildState written;  // what the timeline last wrote
        const DisplayObject* writtenMask = nullptr;
        bool owned[PCount] = {};  // taken over by code: the timeline leaves it alone
    };

    void jumpTo(int frame);
    void enterFrame(int frame);
    void runScripts(int frame);
    void applyTimeline(int fromFrame, int toFrame);
    void applyTrack(Track& t, int fromFrame, int toFrame, bool all);
    void writeProps(Track& t, const ChildState& to, const bool* which);
    void insertAtDepth(size_t trackIndex);
    static ChildState stateAt(const Track& t, int frame);
    int clampFrame(int frame) const;

    int totalFrames_ = 1;
    int currentFrame_ = 1;
    bool playing_ = false;
    bool entered_ = false;  // frame 1's scripts have run (or the playhead has moved)
    int scriptDepth_ = 0;
    int pendingFrame_ = 0;  // a jump asked for by this clip's own running script
    std::vector<FrameLabel> labels_;
    std::map<int, std::vector<FrameScript>> scripts_;
    std::map<std::string, OwnerMethod, std::less<>> methods_;
    std::vector<Track> tracks_;
    std::shared_ptr<MotionPlayer> motion_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace engine
