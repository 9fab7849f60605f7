#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/display/DisplayObject.h"

namespace engine {

struct TweenCore;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// Something that moves over time and can be played, paused, turned round and jumped to its
// end. Times are in seconds. A tween made by a TweenManager is advanced by that manager's
// update() while it plays; a tween inside a group is driven by the group instead (do not play
// it on its own then). See docs/frame.md for when tweens move within a frame.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using CompletionId = uint64_t;

    virtual ~Tween() = default;
    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Length in seconds, delays included.
    virtual double duration() const = 0;

    // From the start, forwards. Values left open ("from where it stands") are taken now, or
    // when a delay or an earlier step of a group is over.
    void play();
    // From the end, backwards (values taken on an earlier play are kept).
    void playBackward();
    // Turns round where it stands and plays on; a finished tween runs back to its start.
    void reverse();
    // Holds where it stands; resume() goes on from there. stop() is the same as pause().
    void pause();
    void stop() { pause(); }
    void resume();
    // Puts the tween at the end of its direction of travel and halts it; with complete the
    // completion handlers run (never twice for one play).
    void gotoEnd(bool complete);

    bool isPlaying() const { return playing_; }
    bool isReversed() const { return !forward_; }
    // At the end of its current direction of travel.
    bool atEnd() const;
    double position() const { return pos_; }

    // Runs once each time the tween reaches the end of its travel while playing (or through
    // gotoEnd(true)). Handlers run in the order they were added.
    CompletionId onComplete(std::function<void()> fn);
    void removeOnComplete(CompletionId id);
    void clearOnComplete() { completions_.clear(); }

    // Moves by dt seconds along the direction of travel. Called by the manager.
    void advance(double dt);

    // Used by groups: the state at local time t (below 0: before the tween; beyond
    // duration(): after it), and forgetting the values taken for a new play.
    void seekTo(double t, bool forward) {
        entered_ = true;
        doSeek(t, forward);
    }
    void rewind() {
        entered_ = false;
        doRewind();
    }
    bool entered() const { return entered_; }

  protected:
    virtual void doSeek(double t, bool forward) = 0;
    virtual void doRewind() = 0;

  private:
    friend class TweenManager;
    void enlist();
    void finish(bool fire);

    std::weak_ptr<TweenCore> core_;
    double pos_ = 0;
    bool forward_ = true;
    bool playing_ = false;
    bool completed_ = false;
    bool entered_ = false;
    bool listed_ = false;    // in the manager's list
    uint64_t joinTick_ = 0;  // first manager update that may advance it
    struct Completion {
        CompletionId id;
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<Completion> completions_;
    CompletionId nextCompletionId_ = 1;
};

// Display properties a tween can move. Visible is a number: 0 is hidden, anything above is
// shown, and in between the object stays shown (so a fade to hidden turns off at the end).
enum class Prop { X, Y, Z, ScaleX, ScaleY, Rotation, RotationX, RotationY, Alpha, Visible };

double readProp(const DisplayObject& o, Prop p);
void writeProp(DisplayObject& o, Prop p, double v);

// Moves properties of one display object (held weakly: once the object is gone the tween
// still runs its time and completes, and writes nothing), and/or values reached through a
// getter and setter. Builder calls return the tween, so they chain.
class PropertyTween : public Tween {
  public:
    PropertyTween(std::weak_ptr<DisplayObject> target, double seconds, Easing easing);

    double duration() const override { return delay_ + seconds_; }

    // To an end value, from the value at the start.
    PropertyTween& to(Prop p, double value);
    PropertyTween& fromTo(Prop p, double from, double to);
    // Relative: by delta from the value at the start.
    PropertyTween& by(Prop p, double delta);
    // Any value reached through a getter and a setter (run only while the target lives,
    // or always when the tween has no target).
    PropertyTween& to(std::function<double()> get, std::function<void(double)> set, double value);
    PropertyTween& fromTo(std::function<void(double)> set, double from, double to);
    // A quadratic Bezier path for x and y through a control point, from where it stands or
    // from a given point.
    PropertyTween& bezier(Point control, Point end);
    PropertyTween& bezier(Point from, Point control, Point end);
    PropertyTween& delay(double seconds) {
        delay_ = seconds < 0 ? 0 : seconds;
        return *this;
    }
    PropertyTween& easing(Easing e) {
        easing_ = e ? e : ease::linear;
        return *this;
    }
    double delaySeconds() const { return delay_; }

  protected:
    void doSeek(double t, bool forward) override;
    void doRewind() override;

  private:
    struct Track {
        std::optional<Prop> prop;  // empty: a getter/setter track
        std::function<double()> get;
        std::function<void(double)> set;
        std::optional<double> from;
        double to = 0;
        bool relative = false;
        double a = 0, b = 0;  // taken at the start
    };
    struct Path {
        std::optional<Point> from;
        Point control, end;
        Point a;
    };
    void capture();
    void apply(double p);

    std::weak_ptr<DisplayObject> target_;
    bool hasTarget_ = false;
    double seconds_;
    double delay_ = 0;
    Easing easing_;
    std::vector<Track> tracks_;
    std::optional<Path> path_;
    bool captured_ = false;
    double lastP_ = -1;
};

// A step of no length that runs a function when a group passes it going forwards (and the
// optional back function when passing it going backwards).
class FunctionStep : public Tween {
  public:
    explicit FunctionStep(std::function<void()> fn, std::function<void()> back = {})
        : fn_(std::move(fn)), back_(std::move(back)) {}
    double duration() const override { return 0; }

  protected:
    void doSeek(double t, bool forward) override;
    void doRewind() override { done_ = false; }

  private:
    std::function<void()> fn_, back_;
    bool done_ = false;
};

// Children one after the other (serial) or all at once (parallel, as long as the longest).
class TweenGroup : public Tween {
  public:
    enum class Mode { Serial, Parallel };
    TweenGroup(Mode mode, std::vector<TweenPtr> children);
    double duration() const override;
    const std::vector<TweenPtr>& children() const { return children_; }

  protected:
    void doSeek(double t, bool forward) override;
    void doRewind() override;

  private:
    Mode mode_;
    std::vector<TweenPtr> children_;
};

}  // namespace engine
