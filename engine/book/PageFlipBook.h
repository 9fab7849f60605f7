#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Scheduler.h"
#include "engine/anim/Signal.h"
#include "engine/anim/Subscriptions.h"
#include "engine/display/Container.h"
#include "engine/display/Mesh.h"

namespace engine {

// A book of pages bound on the left. Each page is a display tree of its own, off the stage;
// the book shows them through meshes textured with their pictures (Mesh), so a leaf being
// turned can be folded along any line. See docs/page-flip-book.md.
//
// In the book's space the spine is the line x = 0 and the pages' top edge y = 0: a left page
// covers x from -pageWidth to 0, a right page 0 to pageWidth. Pages are added in reading
// order: the front cover, then the two pages of each spread, then the back cover. The
// position counts pages turned: 0 is closed on the front cover (which lies where a right page
// lies), an even p shows pages p - 1 on the left and p on the right, and pageCount() is
// closed on the back cover (lying where a left page lies).
class PageFlipBook : public Container {
  public:
    struct Options {
        double pageWidth = 0, pageHeight = 0;
        double border = 32;        // how far in from a page's outer edge a press grabs the leaf
        double openRatio = 0.5;    // how far a dragged leaf must be open to turn on release
        double shadowWidth = 128;  // the black gradient along the fold
        double shadowAlpha = 0.6;
        double turnSeconds = 0.5;  // a whole animated turn
    };

    // Made through create(): the book listens to presses on itself.
    static std::shared_ptr<PageFlipBook> create(Scheduler& scheduler, Options options);
    PageFlipBook(Scheduler& scheduler, Options options);
    ~PageFlipBook() override;

    const Options& options() const { return options_; }
    void addPage(DisplayPtr page);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const DisplayPtr& page(int index) const { return pages_.at(static_cast<size_t>(index)); }

    int position() const { return position_; }
    // Rests at a position at once (an odd one counts as the one below; clamped to the book).
    // A turn under way is dropped without its events.
    void jumpTo(int position);
    // Turns to a position, animated. Refused (false) during a turn, when already there, and for
    // a position outside 0..pageCount(); an odd one counts as the one below.
    bool turnTo(int position);
    // From the first press that grabs a leaf, or the start of an animated turn, until the leaf
    // has settled.
    bool isTurning() const { return turn_.has_value(); }
    // How far the leaf turning is open, 0 (flat where it started) to 1 (turned over); 0 at rest.
    double openness() const;

    Signal onOpen;          // a leaf passes half way, dragged or animated (once a turn)
    Signal onOpenComplete;  // a dragged leaf has settled; position() is where it rests

    // Stops the turn, its animation and the book's listeners; nothing of it runs any more.
    void _remove();

  private:
    struct Turn {
        int to = 0;
        int side = 1;  // +1: the right-hand leaf lifts (going forward); -1: the left-hand one
        int front = -1, back = -1, under = -1, still = -1;  // page indices, -1 for none
        double cornerY = 0;
        Point touch;  // where the leaf's corner is now
        bool dragged = false;
        bool passedHalf = false;
        Point grab;  // corner minus the pointer, while dragged
    };

    void listen();
    Turn makeTurn(int to) const;
    Point corner() const { return {turn_->side * options_.pageWidth, turn_->cornerY}; }
    Point localPoint(Point stagePoint) const;
    // Keeps the corner where a leaf bound at the spine can reach.
    Point reachable(Point touch) const;
    void moveCorner(Point touch);
    void press(const InputEvent& e);
    void release();
    // Animates the corner to `target`; at the end the turn settles (dragged) or completes.
    void animateCorner(Point target, double seconds, bool lift, bool completes);
    void settle(bool completes);
    void layout();
    void showPage(Mesh& mesh, int index, Rect where) const;
    // Where page `index` shows a point of the book when lying flat on its own side.
    Point pageUv(int index, Point bookPoint) const;

    Scheduler& scheduler_;
    Options options_;
    std::vector<DisplayPtr> pages_;
    int position_ = 0;
    std::optional<Turn> turn_;
    std::shared_ptr<Mesh> left_, right_, under_, front_, shadow_, flap_;
    Subscriptions subs_, dragSubs_, animSubs_;
    TweenPtr anim_;
};

}  // namespace engine
