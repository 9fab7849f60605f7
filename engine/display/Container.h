#pragma once

#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

// A display object holding an ordered list of children, the last drawn on top.
// Changes to the list take effect at once; whoever walks the list while handlers may run
// (the timeline phase, touch dispatch) walks a copy, so a change made meanwhile never disturbs
// the walk. Building the draw list runs no handler and walks the list itself.
class Container : public DisplayObject {
  public:
    // A child that outlives its container (someone else holds it) is left without a parent.
    ~Container() override;

    bool isContainer() const override { return true; }

    // Adds on top; a child that has a parent is taken off it first. Returns the child.
    DisplayPtr addChild(DisplayPtr child);
    // Inserts at index (clamped to 0..numChildren); a child already here moves there.
    DisplayPtr addChildAt(DisplayPtr child, int index);
    // Takes the child off; returns it, or null when it is not a child of this container.
    DisplayPtr removeChild(const DisplayObject* child);
    DisplayPtr removeChildAt(int index);
    void removeAllChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayPtr getChildAt(int index) const;
    // -1 when it is not a child of this container.
    int getChildIndex(const DisplayObject* child) const;
    // Moves the child to index; the children in between shift by one place.
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    // Moves the child above every other child.
    void raiseToTop(const DisplayObject* child);
    bool contains(const DisplayObject* o) const { return isAncestorOf(o); }

    // The first child with that instance name, or null.
    DisplayPtr getChildByName(std::string_view childName) const;
    // A dotted path of instance names below this container ("_window._in.cost_txt").
    DisplayPtr find(std::string_view path) const;
    // As find, cast to a type; null when missing or of another type.
    template <class T>
    std::shared_ptr<T> findAs(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(find(path));
    }

    const std::vector<DisplayPtr>& children() const { return children_; }
    // A copy of the children, for walking while handlers may change the list.
    std::vector<DisplayPtr> childrenSnapshot() const { return children_; }

    void advanceTimeline() override;

  protected:
    Rect boundsThrough(const Matrix& toSpace) const override;

  private:
    std::vector<DisplayPtr> children_;
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace engine
