/*
 * Plays a timeline: a current frame that steps or jumps, scripts that run on entering a frame, and
 * children whose presence and properties follow keyframes. A frame change first brings the
 * children to the new frame through applyTimeline() and then runs that frame's scripts, so scripts
 * see the new pose. Jumps asked for by a script wait in pendingFrame_ until the script list has
 * finished. Each track remembers what the timeline last wrote to its child; a property found
 * holding something else belongs to code from then on, and the timeline stops writing it.
 */
#include "engine/display/Clip.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

// Jumps one script may chain (a script jumping to a frame whose script jumps on...) before
// the clip gives up: a cycle in the data must not hang the frame.
constexpr int kMaxChainedJumps = 1000;

std::string describe(const Clip& c) {
    std::string s = "clip '" + c.name + "'";
    if (!c.symbolName.empty()) s += " (symbol " + c.symbolName + ")";
    return s;
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

ColorTransform lerp(const ColorTransform& a, const ColorTransform& b, double t) {
    ColorTransform r;
    r.redMultiplier = lerp(a.redMultiplier, b.redMultiplier, t);
    r.greenMultiplier = lerp(a.greenMultiplier, b.greenMultiplier, t);
    r.blueMultiplier = lerp(a.blueMultiplier, b.blueMultiplier, t);
    r.alphaMultiplier = lerp(a.alphaMultiplier, b.alphaMultiplier, t);
    r.redOffset = lerp(a.redOffset, b.redOffset, t);
    r.greenOffset = lerp(a.greenOffset, b.greenOffset, t);
    r.blueOffset = lerp(a.blueOffset, b.blueOffset, t);
    r.alphaOffset = lerp(a.alphaOffset, b.alphaOffset, t);
    return r;
}

// Counts running script lists; as a guard it also counts down when a script throws, otherwise
// jumpTo() would defer every later jump.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

Clip::Clip(int totalFrames) {
    setTotalFrames(totalFrames);
}

Clip::Clip(const ClipContent& content) : Clip(1) {
    content.fill(*this);
}

// Keeps currentFrame_ within 1 to n without applying the timeline. Whether the clip plays is
// derived from the length only before its first frame is entered; later a stop made by a script
// must survive.
void Clip::setTotalFrames(int n) {
    totalFrames_ = std::max(1, n);
    currentFrame_ = std::min(currentFrame_, totalFrames_);
    if (!entered_) playing_ = totalFrames_ > 1;
}

// Clamped to the length at the time of the call, so set the frame count first. Labels stay sorted
// by frame, and upper_bound puts a label after those already on its frame.
void Clip::addLabel(std::string labelName, int frame) {
    frame = clampFrame(frame);
    auto at = std::upper_bound(labels_.begin(), labels_.end(), frame,
                               [](int f, const FrameLabel& l) { return f < l.frame; });
    labels_.insert(at, FrameLabel{std::move(labelName), frame});
}

// The last label at or before the current frame: with "a" on 1 and "b" on 5, frame 7 gives "b". Of
// labels sharing a frame the one added last wins; before the first label the result is empty.
std::string Clip::currentLabel() const {
    std::string found;
    for (const auto& l : labels_)
        if (l.frame <= currentFrame_) found = l.name;
    return found;
}

// 0 can stand for "no such label" because frames count from 1. A name used twice gives its
// earliest frame.
int Clip::frameOfLabel(std::string_view labelName) const {
    for (const auto& l : labels_)
        if (l.name == labelName) return l.frame;
    return 0;
}

int Clip::firstLabelFrame() const {
    return labels_.empty() ? 0 : labels_.front().frame;
}

int Clip::clampFrame(int frame) const {
    return std::clamp(frame, 1, totalFrames_);
}

void Clip::gotoAndPlay(int frame) {
    // Takes effect at once even inside a script, where the jump itself is put off.
    playing_ = true;
    jumpTo(clampFrame(frame));
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    jumpTo(clampFrame(frame));
}

void Clip::gotoAndPlay(std::string_view label) {
    int f = frameOfLabel(label);
    if (f == 0) {
        engine::log::warning() << describe(*this) << ": gotoAndPlay: no label '" << label << "'";
        return;
    }
    gotoAndPlay(f);
}

void Clip::gotoAndStop(std::string_view label) {
    int f = frameOfLabel(label);
    if (f == 0) {
        engine::log::warning() << describe(*this) << ": gotoAndStop: no label '" << label << "'";
        return;
    }
    gotoAndStop(f);
}

void Clip::nextFrame() {
    gotoAndStop(currentFrame_ + 1);
}

void Clip::prevFrame() {
    gotoAndStop(currentFrame_ - 1);
}

// Within a script only the last jump asked for counts, as each overwrites pendingFrame_. Outside
// one, a jump to the current frame does nothing, unless that frame was never entered: then its
// scripts still have to run.
void Clip::jumpTo(int frame) {
    if (scriptDepth_ > 0) {
        pendingFrame_ = frame;  // applied when the running script is over
        return;
    }
    if (frame == currentFrame_ && entered_) return;
    enterFrame(frame);
}

void Clip::enterFrame(int frame) {
    int from = currentFrame_;
    currentFrame_ = frame;
    entered_ = true;
    applyTimeline(from, frame);
    runScripts(frame);
}

// Runs the frame's scripts, then follows the jump they left, if any, and repeats for the frame it
// leads to. A loop rather than recursion, so a long chain does not deepen the stack.
void Clip::runScripts(int frame) {
    auto keep = weak_from_this().lock();  // a script may take this clip off the tree
    for (int jumps = 0;; ++jumps) {
        auto it = scripts_.find(frame);
        if (it != scripts_.end()) {
            // A copy, since a script that adds or clears scripts on this frame would otherwise
            // change the list being walked.
            std::vector<FrameScript> list = it->second;  // scripts may add scripts
            DepthGuard guard(scriptDepth_);
            for (auto& s : list) s(*this);
        }
        // The guard's block has ended, so a depth above 0 means an outer runScripts() is still
        // busy; it picks up the pending jump when its own list is done.
        if (scriptDepth_ > 0 || pendingFrame_ == 0) return;
        int next = pendingFrame_;
        pendingFrame_ = 0;
        // A script jumping to its own frame does not run again.
        if (next == currentFrame_) return;
        if (jumps >= kMaxChainedJumps) {
            engine::log::warning()
                << describe(*this) << ": frame scripts keep jumping; stopped at frame "
                << currentFrame_;
            playing_ = false;
            return;
        }
        int from = currentFrame_;
        currentFrame_ = next;
        applyTimeline(from, next);
        frame = next;
    }
}

void Clip::addFrameScript(int frame, FrameScript script) {
    if (script) scripts_[clampFrame(frame)].push_back(std::move(script));
}

void Clip::clearFrameScripts(int frame) {
    scripts_.erase(clampFrame(frame));
}

// Back to frame 1 with any pending jump dropped. Clearing entered_ leaves the scripts of frame 1
// to the next advanceTimeline() instead of running them here.
void Clip::restart() {
    int from = currentFrame_;
    currentFrame_ = 1;
    pendingFrame_ = 0;
    applyTimeline(from, 1);
    entered_ = false;
    playing_ = totalFrames_ > 1;
}

// The first step only enters the current frame and runs its scripts without moving on. A playing
// clip of 3 frames thus shows 1, 2, 3, 1 over its first four steps.
void Clip::advanceTimeline() {
    // Keeps the clip alive to the end of this method: a script may drop the last other reference,
    // and the base class call still needs the object.
    auto keep = weak_from_this().lock();
    if (!entered_) {
        entered_ = true;
        runScripts(currentFrame_);
    } else if (playing_ && totalFrames_ > 1) {
        enterFrame(currentFrame_ == totalFrames_ ? 1 : currentFrame_ + 1);
    }
    Container::advanceTimeline();
}

// ---- owner methods -------------------------------------------------------------------------

bool Clip::hasMethod(std::string_view methodName) const {
    return methods_.find(methodName) != methods_.end();
}

// Searches from this clip itself upwards, passing over containers that are not clips, and calls
// the nearest match only.
bool Clip::callOwner(const std::string& methodName, const std::string& arg) {
    for (Container* p = this; p; p = p->parent()) {
        auto* c = dynamic_cast<Clip*>(p);
        if (!c) continue;
        auto it = c->methods_.find(methodName);
        if (it == c->methods_.end()) continue;
        OwnerMethod fn = it->second;  // the method may replace itself
        fn(arg);
        return true;
    }
    // Shared by all clips, so a missing method is reported once per symbol and method name rather
    // than at every call.
    static std::set<std::string> told;
    if (told.insert(symbolName + "\n" + methodName).second)
        engine::log::warning() << describe(*this) << ": no owner has a method '" << methodName
                               << "'; the call is ignored";
    return false;
}

// ---- timeline children ---------------------------------------------------------------------

void Clip::addTimelineChild(DisplayPtr child, int firstFrame, int lastFrame,
                            std::vector<Keyframe> keys) {
    if (!child) return;
    // Order of calls matters: tracks are stacked in the order they are added, and the frame range
    // is clamped to the current length. A range that ends before it starts shrinks to its first
    // frame.
    Track t;
    t.child = std::move(child);
    t.first = clampFrame(firstFrame);
    t.last = std::max(t.first, clampFrame(lastFrame));
    std::sort(keys.begin(), keys.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
    t.keys = std::move(keys);
    tracks_.push_back(std::move(t));
    Track& tr = tracks_.back();
    tr.present = currentFrame_ >= tr.first && currentFrame_ <= tr.last;
    if (tr.present) insertAtDepth(tracks_.size() - 1);
    // A child without keys has only its presence governed by the timeline; its properties are
    // never written.
    if (!tr.keys.empty()) {
        // The child starts as the timeline's own, whatever it held before.
        ChildState s = stateAt(tr, std::clamp(currentFrame_, tr.first, tr.last));
        DisplayObject& c = *tr.child;
        c.x = s.x, c.y = s.y, c.scaleX = s.scaleX, c.scaleY = s.scaleY, c.rotation = s.rotation;
        c.alpha = s.alpha, c.visible = s.visible, c.colorTransform = s.colorTransform;
        // A mask may name a sibling not added yet; settleTimeline() finds it later.
        c.mask = s.mask.empty() ? nullptr : timelineChild(s.mask);
        tr.written = s;
        tr.writtenMask = c.mask.get();
        if (!c.mask) tr.written.mask.clear();
    }
}

// To be called once all the children are added: it rewrites every property of the present tracks,
// which finds masks by name now that the siblings exist. Properties that code has changed
// meanwhile are left to code.
void Clip::settleTimeline() {
    for (auto& t : tracks_)
        if (t.present && !t.keys.empty()) applyTrack(t, currentFrame_, currentFrame_, true);
}

// Looks through the tracks first, so it also finds a child that is off the tree at the current
// frame.
DisplayPtr Clip::timelineChild(std::string_view childName) const {
    for (const auto& t : tracks_)
        if (t.child->name == childName) return t.child;
    return getChildByName(childName);
}

bool Clip::timelineState(std::string_view childName, int frame, ChildState& out) const {
    for (const auto& t : tracks_) {
        if (t.child->name != childName) continue;
        if (t.keys.empty()) return false;
        out = stateAt(t, clampFrame(frame));
        return true;
    }
    return false;
}

// Needs at least one key, sorted by frame. Picks the last key at or before the frame, or the first
// key if the frame precedes them all. Between a tweened key and its successor numbers and colours
// are interpolated: x = 0 at frame 1 and x = 100 at frame 11 give u = 0.5 and x = 50 at frame 6.
// Visibility and mask cannot be blended and hold the earlier key's value.
ChildState Clip::stateAt(const Track& t, int frame) {
    size_t k = 0;
    while (k + 1 < t.keys.size() && t.keys[k + 1].frame <= frame) ++k;
    const Keyframe& a = t.keys[k];
    if (!a.tween || k + 1 >= t.keys.size() || frame <= a.frame) return a.state;
    const Keyframe& b = t.keys[k + 1];
    double u = double(frame - a.frame) / double(b.frame - a.frame);
    ChildState s = a.state;
    s.x = lerp(a.state.x, b.state.x, u);
    s.y = lerp(a.state.y, b.state.y, u);
    s.scaleX = lerp(a.state.scaleX, b.state.scaleX, u);
    s.scaleY = lerp(a.state.scaleY, b.state.scaleY, u);
    s.rotation = lerp(a.state.rotation, b.state.rotation, u);
    s.alpha = lerp(a.state.alpha, b.state.alpha, u);
    s.colorTransform = lerp(a.state.colorTransform, b.state.colorTransform, u);
    return s;
}

void Clip::setMotion(MotionPieces pieces) {
    motion_ = pieces ? std::make_shared<MotionPlayer>(*this, std::move(pieces)) : nullptr;
    if (motion_) motion_->show(currentFrame_);
}

// Compares each track's range with the new frame. A child that stays gets just the properties that
// differ between the two frames; one that leaves is removed; one that arrives is inserted,
// restarted if it is a clip, and written in full.
void Clip::applyTimeline(int fromFrame, int toFrame) {
    // The pieces of a motion follow every change of frame, whoever makes it.
    if (motion_) motion_->show(toFrame);
    for (size_t i = 0; i < tracks_.size(); ++i) {
        Track& t = tracks_[i];
        bool now = toFrame >= t.first && toFrame <= t.last;
        if (now == t.present) {
            if (now && !t.keys.empty()) applyTrack(t, fromFrame, toFrame, false);
            continue;
        }
        t.present = now;
        if (!now) {
            // Code may have moved the child to another parent, which must not lose it here.
            if (t.child->parent() == this) removeChild(t.child.get());
            continue;
        }
        if (t.child->parent()) continue;  // code moved it elsewhere; it is code's now
        insertAtDepth(i);
        if (auto* c = dynamic_cast<Clip*>(t.child.get())) c->restart();
        if (!t.keys.empty()) applyTrack(tracks_[i], fromFrame, toFrame, true);
    }
}

void Clip::applyTrack(Track& t, int fromFrame, int toFrame, bool all) {
    ChildState a = stateAt(t, fromFrame), b = stateAt(t, toFrame);
    // Indexed by Prop in writeProps(), so the entries must keep the order of that enum.
    bool which[PCount] = {
        all || a.x != b.x,
        all || a.y != b.y,
        all || a.scaleX != b.scaleX,
        all || a.scaleY != b.scaleY,
        all || a.rotation != b.rotation,
        all || a.alpha != b.alpha,
        all || a.visible != b.visible,
        all || !(a.colorTransform == b.colorTransform),
        all || a.mask != b.mask,
    };
    writeProps(t, b, which);
}

void Clip::writeProps(Track& t, const ChildState& to, const bool* which) {
    DisplayObject& c = *t.child;
    ChildState& w = t.written;
    // A property that no longer holds what the timeline wrote was set by code, which keeps it.
    auto num = [&](Prop p, double& field, double& written, double value) {
        if (!which[p] || t.owned[p]) return;
        if (field != written) {
            t.owned[p] = true;
            return;
        }
        field = written = value;
    };
    num(PX, c.x, w.x, to.x);
    num(PY, c.y, w.y, to.y);
    num(PScaleX, c.scaleX, w.scaleX, to.scaleX);
    num(PScaleY, c.scaleY, w.scaleY, to.scaleY);
    num(PRotation, c.rotation, w.rotation, to.rotation);
    num(PAlpha, c.alpha, w.alpha, to.alpha);
    if (which[PVisible] && !t.owned[PVisible]) {
        if (c.visible != w.visible)
            t.owned[PVisible] = true;
        else
            c.visible = w.visible = to.visible;
    }
    if (which[PColor] && !t.owned[PColor]) {
        if (!(c.colorTransform == w.colorTransform))
            t.owned[PColor] = true;
        else
            c.colorTransform = w.colorTransform = to.colorTransform;
    }
    if (which[PMask] && !t.owned[PMask]) {
        // Compared by address with the mask last written, since the name alone would not reveal
        // that code had put another object there.
        if (c.mask.get() != t.writtenMask) {
            t.owned[PMask] = true;
        } else {
            DisplayPtr m = to.mask.empty() ? nullptr : timelineChild(to.mask);
            if (!to.mask.empty() && !m)
                engine::log::warning()
                    << describe(*this) << ": no mask '" << to.mask << "' for '" << c.name << "'";
            c.mask = m;
            t.writtenMask = m.get();
            w.mask = to.mask;
        }
    }
}

// Places the child just below the nearest later track on stage, else just above the nearest
// earlier one. With tracks A, B, C and only A and C present, B goes in at C's index and pushes C
// up. Children that code added keep their order and do not serve as reference points.
void Clip::insertAtDepth(size_t trackIndex) {
    const DisplayPtr& child = tracks_[trackIndex].child;
    for (size_t j = trackIndex + 1; j < tracks_.size(); ++j) {
        const Track& o = tracks_[j];
        if (o.present && o.child->parent() == this) {
            addChildAt(child, getChildIndex(o.child.get()));
            return;
        }
    }
    for (size_t j = trackIndex; j-- > 0;) {
        const Track& o = tracks_[j];
        if (o.present && o.child->parent() == this) {
            addChildAt(child, getChildIndex(o.child.get()) + 1);
            return;
        }
    }
    addChildAt(child, tracks_.size() == 1 ? numChildren() : 0);
}

// An empty path means this clip. A path without a dot may also name a track's child that is off
// the tree, so that it returns with the visibility set here.
bool Clip::setChildVisibleByScript(std::string_view path, bool on) {
    if (path.empty()) {
        visible = on;
        return true;
    }
    DisplayPtr target = find(path);
    if (!target && path.find('.') == std::string_view::npos) target = timelineChild(path);
    if (!target) {
        engine::log::warning() << describe(*this) << ": frame script: no child '" << path << "'";
        return false;
    }
    target->visible = on;
    // Recorded as the timeline's own value, so writeProps() does not take the change for one by
    // code and later visibility keys still apply.
    for (auto& t : tracks_)
        if (t.child == target) t.written.visible = on;
    return true;
}

}  // namespace engine
