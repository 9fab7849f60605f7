/*
 * Shows pages as a spread on both sides of a spine at x = 0 and folds one leaf over by following
 * its corner. press() and turnTo() start a turn by filling turn_, and settle() ends it, moving
 * position_ only if the turn completes. In between, pointer moves and the tween from
 * animateCorner() both go through moveCorner(), and layout() rebuilds the meshes from turn_ and
 * position_. The pointer is ignored while anim_ is set, so the two never compete for the corner.
 */
#include "engine/book/PageFlipBook.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Easing.h"
#include "engine/anim/TweenManager.h"
#include "engine/display/Stage.h"

namespace engine {

namespace {

using Polygon = std::vector<Point>;

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

Polygon rectPolygon(Rect r) {
    return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
}

// The part of a convex polygon where dot(p - origin, normal) lies between lo and hi.
Polygon clipSlab(const Polygon& in, Point origin, Point normal, double lo, double hi) {
    // Keeps the side where the signed distance is not positive; a sign of -1 swaps the sides. A
    // corner exactly on the line is kept once, as a crossing is added only for strictly opposite
    // signs. Distances of -10 and 30 put the crossing at t = 0.25.
    auto clip = [&](const Polygon& poly, double limit, double sign) {
        Polygon out;
        for (size_t i = 0; i < poly.size(); ++i) {
            Point a = poly[i], b = poly[(i + 1) % poly.size()];
            double da = sign * (dot({a.x - origin.x, a.y - origin.y}, normal) - limit);
            double db = sign * (dot({b.x - origin.x, b.y - origin.y}, normal) - limit);
            if (da <= 0) out.push_back(a);
            if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
                double t = da / (da - db);
                out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            }
        }
        return out;
    };
    Polygon p = clip(in, hi, 1);
    if (p.size() < 3) return {};
    p = clip(p, lo, -1);
    return p.size() < 3 ? Polygon{} : p;
}

constexpr double kNoLimit = 1e9;

}  // namespace

std::shared_ptr<PageFlipBook> PageFlipBook::create(Scheduler& scheduler, Options options) {
    auto book = std::make_shared<PageFlipBook>(scheduler, options);
    // The constructor does not subscribe, so a book made without create() does not react to
    // presses.
    book->listen();
    return book;
}

PageFlipBook::PageFlipBook(Scheduler& scheduler, Options options)
    : scheduler_(scheduler), options_(options) {
    for (auto* m : {&left_, &right_, &under_, &front_, &shadow_, &flap_}) {
        *m = std::make_shared<Mesh>();
        addChild(*m);
    }
}

PageFlipBook::~PageFlipBook() {
    _remove();
}

void PageFlipBook::listen() {
    subs_.listen(self(), EventType::Press, [this](InputEvent& e) { press(e); });
}

void PageFlipBook::_remove() {
    // The manager keeps a playing tween alive and its setter holds a plain pointer to this book,
    // so it must be stopped before the book goes. stop() runs no completion handlers, so settle()
    // is not called.
    if (anim_) anim_->stop();
    anim_.reset();
    animSubs_.reset();
    dragSubs_.reset();
    subs_.reset();
    turn_.reset();
}

void PageFlipBook::addPage(DisplayPtr page) {
    pages_.push_back(std::move(page));
    layout();
}

void PageFlipBook::jumpTo(int position) {
    if (anim_) anim_->stop();
    anim_.reset();
    animSubs_.reset();
    dragSubs_.reset();
    turn_.reset();
    // Rounds down to the left-right pair: 5 becomes 4, which shows page 3 on the left and page 4
    // on the right.
    position_ = std::clamp(position - position % 2, 0, pageCount());
    layout();
}

bool PageFlipBook::turnTo(int position) {
    if (turn_ || position < 0 || position > pageCount()) return false;
    position -= position % 2;
    if (position == position_) return false;
    // corner(), layout() and animateCorner() all work from turn_, so it has to be filled first.
    turn_ = makeTurn(position);
    turn_->cornerY = options_.pageHeight;
    turn_->touch = corner();
    layout();
    animateCorner({-turn_->side * options_.pageWidth, turn_->cornerY}, options_.turnSeconds, true,
                  true);
    return true;
}

// Runs from 0 with the corner at its own outer edge to 1 at the opposite one. With a width of 100
// and side 1, x = 100 gives 0, x = 0 gives 0.5 and x = -100 gives 1.
double PageFlipBook::openness() const {
    if (!turn_ || options_.pageWidth <= 0) return 0;
    double w = options_.pageWidth;
    return std::clamp((w - turn_->side * turn_->touch.x) / (2 * w), 0.0, 1.0);
}

// Going forward the right-hand leaf (the page shown on the right, the target's left page on
// its back) lifts over the target's right page; going back the left-hand leaf does the same
// the other way round. A turn across several spreads is shown as one leaf.
PageFlipBook::Turn PageFlipBook::makeTurn(int to) const {
    // From position 4 to 6, page 4 lifts with page 5 on its back, page 6 appears beneath and page
    // 3 stays. From 4 to 2, page 3 lifts with page 2 on its back, page 1 appears and page 4 stays.
    // An index outside the book becomes -1, which shows nothing.
    Turn t;
    t.to = to;
    int n = pageCount(), p = position_;
    auto page = [n](int i) { return i >= 0 && i < n ? i : -1; };
    if (to > p) {
        t.side = 1;
        t.front = page(p);
        t.back = page(to - 1);
        t.under = page(to);
        t.still = page(p - 1);
    } else {
        t.side = -1;
        t.front = page(p - 1);
        t.back = page(to);
        t.under = page(to - 1);
        t.still = page(p);
    }
    return t;
}

Point PageFlipBook::localPoint(Point stagePoint) const {
    return globalToLocal(stagePoint);
}

void PageFlipBook::press(const InputEvent& e) {
    if (turn_ || !stage()) return;
    Point p = localPoint(e.stagePoint);
    double w = options_.pageWidth, h = options_.pageHeight, b = options_.border;
    if (p.y < 0 || p.y > h || p.x < -w || p.x > w) return;
    // The border runs along a page's outer edge and its top and bottom edges.
    bool nearTopOrBottom = p.y <= b || p.y >= h - b;
    int to;
    if (p.x >= 0 && position_ < pageCount() && (p.x >= w - b || nearTopOrBottom))
        to = position_ + 2;
    else if (p.x < 0 && position_ > 0 && (p.x <= -w + b || nearTopOrBottom))
        to = position_ - 2;
    else
        return;
    turn_ = makeTurn(std::min(to, pageCount()));
    turn_->dragged = true;
    turn_->cornerY = p.y < h / 2 ? 0 : h;
    turn_->touch = corner();
    // Keeps the distance between pointer and corner, so the corner does not jump to the pointer.
    // With the corner at (100, 300), a press at (95, 290) stores (5, 10), which each move adds
    // back.
    turn_->grab = {corner().x - p.x, corner().y - p.y};
    // Listening on the stage rather than on the book lets the drag go on when the pointer leaves
    // the pages.
    DisplayPtr st = stage()->self();
    dragSubs_.listen(st, EventType::Move, [this](InputEvent& m) {
        if (!turn_ || !turn_->dragged || anim_) return;
        Point q = localPoint(m.stagePoint);
        moveCorner({q.x + turn_->grab.x, q.y + turn_->grab.y});
    });
    dragSubs_.listen(st, EventType::Release, [this](InputEvent&) { release(); });
    layout();
}

void PageFlipBook::release() {
    dragSubs_.reset();
    if (!turn_ || anim_) return;
    bool completes = openness() > options_.openRatio;
    Point target = completes ? Point{-turn_->side * options_.pageWidth, turn_->cornerY} : corner();
    double dist = std::hypot(target.x - turn_->touch.x, target.y - turn_->touch.y);
    // With no way left to go, a tween would only delay the end, so the turn settles at once.
    if (dist < 1e-6) {
        settle(completes);
        return;
    }
    // The time shrinks with the distance left, a full crossing being two page widths. With a width
    // of 100 and turnSeconds of 1, a distance of 50 takes 0.25 s; very short ways still get 0.05
    // s.
    double seconds = std::max(0.05, options_.turnSeconds * dist / (2 * options_.pageWidth));
    animateCorner(target, seconds, false, completes);
}

Point PageFlipBook::reachable(Point t) const {
    double w = options_.pageWidth, h = options_.pageHeight;
    double cy = turn_->cornerY;
    // The grabbed corner stays within a page's width of its end of the spine, the other
    // corner within the page's diagonal of the other end.
    auto within = [](Point p, Point centre, double r) {
        double dx = p.x - centre.x, dy = p.y - centre.y, d = std::hypot(dx, dy);
        if (d <= r || d < 1e-9) return p;
        return Point{centre.x + dx * r / d, centre.y + dy * r / d};
    };
    // Paper does not stretch: with a width of 100 and the corner's spine end at (0, 300), a touch
    // at (150, 300) is pulled back to (100, 300).
    t = within(t, {0, cy}, w);
    t = within(t, {0, h - cy}, std::hypot(w, h));
    return t;
}

void PageFlipBook::moveCorner(Point touch) {
    if (!turn_) return;
    turn_->touch = turn_->dragged ? reachable(touch) : touch;
    // passedHalf makes onOpen fire once per turn, even if the corner is dragged back and forth
    // over the middle. The layout comes first so handlers find it up to date, and nothing touches
    // turn_ after the emit because a handler may have ended the turn.
    if (!turn_->passedHalf && openness() > 0.5) {
        turn_->passedHalf = true;
        layout();
        onOpen.emit();
        return;
    }
    layout();
}

void PageFlipBook::animateCorner(Point target, double seconds, bool lift, bool completes) {
    Point start = turn_->touch;
    double h = options_.pageHeight;
    anim_ = scheduler_.tweens().tween(seconds, lift ? ease::cubicInOut : ease::cubicOut);
    std::static_pointer_cast<PropertyTween>(anim_)->fromTo(
        [this, start, target, lift, h](double u) {
            if (!turn_) return;
            // The arc added below is zero at both ends, so the corner still lands on the target.
            // For a height of 300 it peaks at 36 when u is 0.5, upwards for a bottom corner and
            // downwards for a top one.
            Point p{start.x + (target.x - start.x) * u, start.y + (target.y - start.y) * u};
            // A whole turn lifts the corner in an arc towards the middle of the page.
            if (lift) p.y += (turn_->cornerY > h / 2 ? -1 : 1) * std::sin(M_PI * u) * h * 0.12;
            moveCorner(p);
        },
        0, 1);
    animSubs_.onComplete(anim_, [this, completes] {
        // Cleared before settle(), whose signal may lead a handler to start another turn; clearing
        // afterwards would drop that turn's tween.
        anim_.reset();
        animSubs_.reset();
        settle(completes);
    });
    // Applies u = 0 at once, which already moves the corner and lays out the book; completion can
    // only come from a later update.
    anim_->play();
}

void PageFlipBook::settle(bool completes) {
    if (!turn_) return;
    // Read before turn_ goes. onOpenComplete follows every dragged turn that settles, also one
    // that falls back, but not a turn made by turnTo().
    bool dragged = turn_->dragged;
    if (completes) position_ = turn_->to;
    turn_.reset();
    layout();
    if (dragged) onOpenComplete.emit();
}

// Texture x starts at a page's left edge. With a width of 100, x = -100 on an odd page and x = 0
// on an even page both give 0.
Point PageFlipBook::pageUv(int index, Point p) const {
    // Odd pages are the backs of leaves and lie on the left.
    return index % 2 ? Point{p.x + options_.pageWidth, p.y} : p;
}

void PageFlipBook::showPage(Mesh& mesh, int index, Rect where) const {
    mesh.clear();
    mesh.source = index >= 0 ? pages_[static_cast<size_t>(index)] : nullptr;
    if (!mesh.source) return;
    mesh.sourceArea = {0, 0, options_.pageWidth, options_.pageHeight};
    std::vector<Mesh::Vertex> corners;
    for (Point p : rectPolygon(where)) corners.push_back({p, pageUv(index, p)});
    mesh.addPolygon(corners);
}

void PageFlipBook::layout() {
    double w = options_.pageWidth, h = options_.pageHeight;
    Rect leftRect{-w, 0, w, h}, rightRect{0, 0, w, h};
    int n = pageCount();
    // These four are emptied on each pass, so a mesh that the current state does not fill shows
    // nothing left over from the last one.
    for (auto* m : {&under_, &front_, &shadow_, &flap_}) {
        (*m)->clear();
        (*m)->source = nullptr;
    }
    if (!turn_) {
        showPage(*left_, position_ > 0 && position_ <= n ? position_ - 1 : -1, leftRect);
        showPage(*right_, position_ < n ? position_ : -1, rightRect);
        return;
    }
    const Turn& t = *turn_;
    Rect leaf = t.side > 0 ? rightRect : leftRect;
    showPage(t.side > 0 ? *left_ : *right_, t.still, t.side > 0 ? leftRect : rightRect);
    (t.side > 0 ? *right_ : *left_).clear();
    (t.side > 0 ? *right_ : *left_).source = nullptr;
    showPage(*under_, t.under, leaf);

    Point c = corner();
    Point d{c.x - t.touch.x, c.y - t.touch.y};
    double len = std::hypot(d.x, d.y);
    // Without a distance between corner and touch the fold has no direction, and the division
    // below would have no valid result.
    if (len < 1e-6) {  // not lifted yet
        showPage(*front_, t.front, leaf);
        return;
    }
    Point normal{d.x / len, d.y / len};  // towards the corner
    // The fold is the line halfway between corner and touch, at right angles to the way between
    // them. With the corner at (100, 300) and the touch at (20, 300) it stands at x = 60: the leaf
    // stays flat up to 60, and the strip from 60 to 100 folds onto 20 to 60.
    Point mid{(c.x + t.touch.x) / 2, (c.y + t.touch.y) / 2};
    Polygon page = rectPolygon(leaf);
    auto fold = [&](Point q) { return dot({q.x - mid.x, q.y - mid.y}, normal); };
    // Reflects a point across the fold, which carries the leaf's corner exactly onto the touch
    // point.
    auto mirror = [&](Point q) {
        double f = fold(q);
        return Point{q.x - 2 * f * normal.x, q.y - 2 * f * normal.y};
    };

    // What stays flat of the leaf shows its front.
    if (t.front >= 0) {
        front_->source = pages_[static_cast<size_t>(t.front)];
        front_->sourceArea = {0, 0, w, h};
        std::vector<Mesh::Vertex> vs;
        for (Point q : clipSlab(page, mid, normal, -kNoLimit, 0))
            vs.push_back({q, pageUv(t.front, q)});
        front_->addPolygon(vs);
    }
    // The shadow falls on the page beneath, darkest along the fold.
    {
        std::vector<Mesh::Vertex> vs;
        for (Point q : clipSlab(page, mid, normal, 0, options_.shadowWidth)) {
            // Full strength on the fold, fading to nothing at shadowWidth. With shadowAlpha 0.5,
            // halfway out gives 255 * 0.5 * 0.5, rounded to 64, which goes into the top byte as
            // the alpha.
            double share = 1 - std::clamp(fold(q) / options_.shadowWidth, 0.0, 1.0);
            auto a = static_cast<Color>(std::lround(255 * options_.shadowAlpha * share));
            vs.push_back({q, {}, a << 24});
        }
        shadow_->addPolygon(vs);
    }
    // The lifted part, folded over the line, shows the leaf's back: mirrored, since the back
    // lies face down on the front, and placed as it lies once turned over.
    if (t.back >= 0) {
        flap_->source = pages_[static_cast<size_t>(t.back)];
        flap_->sourceArea = {0, 0, w, h};
        std::vector<Mesh::Vertex> vs;
        // Positions are folded, but texture points are taken from -x, where the back will lie on
        // the other side of the spine. Turning forward with a width of 100, the outer edge at x =
        // 100 reads the back page at 0, its own outer edge.
        for (Point q : clipSlab(page, mid, normal, 0, kNoLimit))
            vs.push_back({mirror(q), pageUv(t.back, {-q.x, q.y})});
        flap_->addPolygon(vs);
    }
}

}  // namespace engine
