/*
 * Drives values over time: a tween keeps a position in seconds, and seekTo() turns a position into
 * a state. The play calls set direction and flags and enlist the tween in the manager's shared
 * core; after that advance() moves the position, seeks and, at the end of travel, runs the
 * completion handlers. Groups skip advance() and call seekTo() on their children with local times,
 * so doSeek() must cope with times before the start and past the end. rewind() has to come before
 * a fresh play, since it makes property tweens read their open start values again.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenManager.h"

namespace engine {

namespace {
// Frame steps of 1/30 s do not add up exactly; closer than this to an end counts as there.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

// ---- Tween ---------------------------------------------------------------------------------

void Tween::enlist() {
    auto core = core_.lock();
    if (!core) return;
    // The next update raises tick before it walks the list. With tick at 7, a tween started
    // between updates gets 8 and moves in the next one; started during update 8 it gets 9 and
    // waits.
    joinTick_ = core->tick + 1;
    // A replay while still listed only renews joinTick_, since a second entry would advance the
    // tween twice per update.
    if (!listed_) {
        listed_ = true;
        core->active.push_back(shared_from_this());
    }
}

void Tween::play() {
    rewind();
    forward_ = true;
    pos_ = 0;
    completed_ = false;
    playing_ = true;
    enlist();
    seekTo(0, true);
}

void Tween::playBackward() {
    forward_ = false;
    pos_ = duration();
    completed_ = false;
    playing_ = true;
    // There is no rewind() here, so captured start values stay. If none were captured, the seek to
    // the end captures them now.
    enlist();
    seekTo(pos_, false);
}

void Tween::reverse() {
    forward_ = !forward_;
    completed_ = false;
    playing_ = true;
    enlist();
}

void Tween::pause() {
    playing_ = false;
}

void Tween::resume() {
    // At the end there is nothing left to travel; reverse() or a new play is needed to move again.
    if (playing_ || atEnd()) return;
    playing_ = true;
    enlist();
}

bool Tween::atEnd() const {
    return forward_ ? pos_ >= duration() : pos_ <= 0;
}

void Tween::gotoEnd(bool complete) {
    pos_ = forward_ ? duration() : 0;
    seekTo(pos_, forward_);
    finish(complete);
}

void Tween::advance(double dt) {
    if (!playing_) return;
    double d = duration();
    pos_ += forward_ ? dt : -dt;
    if (forward_ && pos_ >= d - kTimeEpsilon) pos_ = d;
    if (!forward_ && pos_ <= kTimeEpsilon) pos_ = 0;
    seekTo(pos_, forward_);
    if (atEnd()) finish(true);
}

void Tween::finish(bool fire) {
    // Cleared before the handlers run, so a handler that calls play() leaves the tween playing.
    playing_ = false;
    if (!fire || completed_) return;
    completed_ = true;
    // Handlers may add or remove handlers, themselves included. The copied shared pointers keep a
    // running function alive, the id check skips one removed meanwhile, and one added now waits
    // for the next completion.
    auto snapshot = completions_;
    for (const auto& c : snapshot) {
        bool still = std::any_of(completions_.begin(), completions_.end(),
                                 [&](const Completion& e) { return e.id == c.id; });
        if (still) (*c.fn)();
    }
}

Tween::CompletionId Tween::onComplete(std::function<void()> fn) {
    CompletionId id = nextCompletionId_++;
    completions_.push_back({id, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

void Tween::removeOnComplete(CompletionId id) {
    std::erase_if(completions_, [id](const Completion& c) { return c.id == id; });
}

// ---- properties ----------------------------------------------------------------------------

double readProp(const DisplayObject& o, Prop p) {
    switch (p) {
        case Prop::X:
            return o.x;
        case Prop::Y:
            return o.y;
        case Prop::Z:
            return o.z;
        case Prop::ScaleX:
            return o.scaleX;
        case Prop::ScaleY:
            return o.scaleY;
        case Prop::Rotation:
            return o.rotation;
        case Prop::RotationX:
            return o.rotationX;
        case Prop::RotationY:
            return o.rotationY;
        case Prop::Alpha:
            return o.alpha;
        case Prop::Visible:
            return o.visible ? 1 : 0;
    }
    return 0;
}

void writeProp(DisplayObject& o, Prop p, double v) {
    switch (p) {
        case Prop::X:
            o.x = v;
            break;
        case Prop::Y:
            o.y = v;
            break;
        case Prop::Z:
            o.z = v;
            break;
        case Prop::ScaleX:
            o.scaleX = v;
            break;
        case Prop::ScaleY:
            o.scaleY = v;
            break;
        case Prop::Rotation:
            o.rotation = v;
            break;
        case Prop::RotationX:
            o.rotationX = v;
            break;
        case Prop::RotationY:
            o.rotationY = v;
            break;
        case Prop::Alpha:
            o.alpha = v;
            break;
        case Prop::Visible:
            o.visible = v > 0;
            break;
    }
}

// ---- PropertyTween -------------------------------------------------------------------------

PropertyTween::PropertyTween(std::weak_ptr<DisplayObject> target, double seconds, Easing easing)
    : target_(std::move(target)),
      seconds_(seconds < 0 || std::isnan(seconds) ? 0 : seconds),
      easing_(easing ? easing : ease::linear) {
    // An expired pointer still differs in ownership from an empty one, although lock() gives null
    // for both. This tells a target that has died, where writing must stop, from a tween that
    // never had one.
    std::weak_ptr<DisplayObject> empty;
    hasTarget_ = target_.owner_before(empty) || empty.owner_before(target_);
}

PropertyTween& PropertyTween::to(Prop p, double value) {
    Track t;
    t.prop = p;
    t.to = value;
    tracks_.push_back(std::move(t));
    return *this;
}

PropertyTween& PropertyTween::fromTo(Prop p, double from, double to) {
    Track t;
    t.prop = p;
    t.from = from;
    t.to = to;
    tracks_.push_back(std::move(t));
    return *this;
}

PropertyTween& PropertyTween::by(Prop p, double delta) {
    Track t;
    t.prop = p;
    t.to = delta;
    t.relative = true;
    tracks_.push_back(std::move(t));
    return *this;
}

PropertyTween& PropertyTween::to(std::function<double()> get, std::function<void(double)> set,
                                 double value) {
    Track t;
    t.get = std::move(get);
    t.set = std::move(set);
    t.to = value;
    tracks_.push_back(std::move(t));
    return *this;
}

PropertyTween& PropertyTween::fromTo(std::function<void(double)> set, double from, double to) {
    Track t;
    t.set = std::move(set);
    t.from = from;
    t.to = to;
    tracks_.push_back(std::move(t));
    return *this;
}

PropertyTween& PropertyTween::bezier(Point control, Point end) {
    path_ = Path{std::nullopt, control, end, {}};
    return *this;
}

PropertyTween& PropertyTween::bezier(Point from, Point control, Point end) {
    path_ = Path{from, control, end, {}};
    return *this;
}

// Reads every start value before apply() writes anything, so the tracks cannot disturb each
// other's starts. With x at 40, by(X, 10) gives a = 40 and b = 50. lastP_ goes to -1, outside the
// 0 to 1 range, so that the next apply() always writes.
void PropertyTween::capture() {
    captured_ = true;
    lastP_ = -1;
    auto obj = target_.lock();
    for (Track& t : tracks_) {
        if (t.from) {
            t.a = *t.from;
        } else if (t.prop) {
            t.a = obj ? readProp(*obj, *t.prop) : 0;
        } else {
            t.a = t.get && (obj || !hasTarget_) ? t.get() : 0;
        }
        t.b = t.relative ? t.a + t.to : t.to;
    }
    if (path_) path_->a = path_->from ? *path_->from : (obj ? Point{obj->x, obj->y} : Point{});
}

void PropertyTween::apply(double p) {
    // A child held at its end by a group gets the same p on each seek; skipping it leaves the
    // object free for others to move.
    if (p == lastP_) return;
    lastP_ = p;
    auto obj = target_.lock();
    if (hasTarget_ && !obj) return;
    // The easing is not asked at the ends, so a curve that misses 0 or 1 still lands on a and b.
    // In between it may overshoot.
    double e = p <= 0 ? 0 : p >= 1 ? 1 : easing_(p);
    for (const Track& t : tracks_) {
        double v = t.a + (t.b - t.a) * e;
        if (!t.prop) {
            if (t.set) t.set(v);
        } else if (!obj) {
            continue;
        } else if (*t.prop == Prop::Visible) {
            // Shown all the way unless both ends are hidden; the end value counts at the end.
            double shown = p >= 1 ? t.b : p <= 0 ? t.a : std::max(t.a, t.b);
            obj->visible = shown > 0;
        } else {
            writeProp(*obj, *t.prop, v);
        }
    }
    // Runs after the tracks, so a path overrides X and Y tracks. The weights add up to 1: at e =
    // 0.5 they are 0.25, 0.5 and 0.25.
    if (path_ && obj) {
        double u = 1 - e;
        obj->x = u * u * path_->a.x + 2 * u * e * path_->control.x + e * e * path_->end.x;
        obj->y = u * u * path_->a.y + 2 * u * e * path_->control.y + e * e * path_->end.y;
    }
}

void PropertyTween::doSeek(double t, bool forward) {
    if (!captured_) {
        // Returning before capture() means open start values are read when the delay ends, not
        // when play() is called.
        if (t < delay_) return;  // still waiting out the delay
        capture();
    }
    // With a delay of 0.5 and a length of 2, t = 1.5 gives p = 0.5. A tween of no length has no
    // share to compute, so exactly at the delay the direction decides: 1 forwards, 0 backwards.
    double p;
    double run = t - delay_;
    if (seconds_ > 0)
        p = run >= seconds_ - kTimeEpsilon ? 1 : std::clamp(run / seconds_, 0.0, 1.0);
    else
        p = t > delay_ ? 1 : t < delay_ ? 0 : (forward ? 1 : 0);
    apply(p);
}

void PropertyTween::doRewind() {
    captured_ = false;
    lastP_ = -1;
}

// ---- FunctionStep --------------------------------------------------------------------------

void FunctionStep::doSeek(double t, bool forward) {
    // Time 0 itself counts as passed going forwards and as not yet reached going backwards, so
    // landing exactly on the step triggers it either way. done_ keeps repeated seeks on one side
    // from running a function again.
    bool before = forward ? t < 0 : t <= 0;
    if (!before && !done_) {
        done_ = true;
        if (fn_) fn_();
    } else if (before && done_) {
        done_ = false;
        if (back_) back_();
    }
}

// ---- TweenGroup ----------------------------------------------------------------------------

TweenGroup::TweenGroup(Mode mode, std::vector<TweenPtr> children)
    : mode_(mode), children_(std::move(children)) {
    std::erase(children_, nullptr);
}

// Worked out anew on each call, through nested groups too. Children of 1 s and 2 s give 3 in
// series and 2 in parallel; no children give 0.
double TweenGroup::duration() const {
    double d = 0;
    for (const auto& c : children_)
        d = mode_ == Mode::Serial ? d + c->duration() : std::max(d, c->duration());
    return d;
}

void TweenGroup::doSeek(double t, bool forward) {
    size_t n = children_.size();
    std::vector<double> starts(n, 0);
    if (mode_ == Mode::Serial)
        for (size_t i = 1; i < n; ++i) starts[i] = starts[i - 1] + children_[i - 1]->duration();
    // Going backwards the later children are put back first.
    for (size_t k = 0; k < n; ++k) {
        size_t i = forward ? k : n - 1 - k;
        // In a series of 1 s and 2 s children, t = 1.5 gives local times 1.5 and 0.5: the first is
        // held at its end while the second runs.
        double local = t - starts[i];
        if (std::abs(local) < kTimeEpsilon) local = 0;
        Tween& c = *children_[i];
        // A child not yet reached is left alone, but one already entered also gets negative times,
        // which put it back to its start.
        if (local >= 0 || c.entered()) c.seekTo(local, forward);
    }
}

void TweenGroup::doRewind() {
    for (auto& c : children_) c->rewind();
}

}  // namespace engine
