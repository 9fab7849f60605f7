/*
 * Keeps the child list and each child's parent_ pointer in step: insertion sets the pointer,
 * removal and destruction clear it. Adding goes through addChildAt, and removing one child ends in
 * removeChildAt. Name lookup, bounds and ticks walk the same list, from the bottom child up.
 */
#include "engine/display/Container.h"

#include <algorithm>

namespace engine {

Container::~Container() {
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayPtr Container::addChild(DisplayPtr child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayPtr Container::addChildAt(DisplayPtr child, int index) {
    // Taking in an ancestor would close a loop in the parent chain, and the walks up parent_ would
    // never end. A refused child comes back unchanged, so the return value does not prove it was
    // added.
    if (!child || child.get() == this || child->isAncestorOf(this)) return child;
    if (child->parent_ == this) {
        // addChild passes numChildren(), one past the last place: with 3 children, 3 becomes 2, so
        // adding a child again raises it to the top.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    return child;
}

DisplayPtr Container::removeChild(const DisplayObject* child) {
    int i = getChildIndex(child);
    return i < 0 ? nullptr : removeChildAt(i);
}

DisplayPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This reference keeps the child alive past the erase, so parent_ can still be cleared.
    DisplayPtr c = children_[index];
    children_.erase(children_.begin() + index);
    c->parent_ = nullptr;
    return c;
}

void Container::removeAllChildren() {
    for (auto& c : children_) c->parent_ = nullptr;
    children_.clear();
}

DisplayPtr Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void Container::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    // With A B C D, moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < index)
        std::rotate(children_.begin() + from, children_.begin() + from + 1,
                    children_.begin() + index + 1);
    else if (from > index)
        std::rotate(children_.begin() + index, children_.begin() + from,
                    children_.begin() + from + 1);
}

void Container::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int i = getChildIndex(a), j = getChildIndex(b);
    if (i >= 0 && j >= 0) std::swap(children_[i], children_[j]);
}

void Container::raiseToTop(const DisplayObject* child) {
    setChildIndex(child, numChildren() - 1);
}

DisplayPtr Container::getChildByName(std::string_view childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

DisplayPtr Container::find(std::string_view path) const {
    const Container* here = this;
    DisplayPtr found;
    while (true) {
        size_t dot = path.find('.');
        std::string_view head = path.substr(0, dot);
        found = here->getChildByName(head);
        if (!found || dot == std::string_view::npos) return found;
        here = dynamic_cast<const Container*>(found.get());
        if (!here) return nullptr;
        path.remove_prefix(dot + 1);
    }
}

void Container::advanceTimeline() {
    // The copy holds references: a child removed during the walk still gets this tick, and one
    // added waits for the next.
    for (const auto& c : childrenSnapshot()) c->advanceTimeline();
}

Rect Container::boundsThrough(const Matrix& toSpace) const {
    Rect r = DisplayObject::boundsThrough(toSpace);
    for (const auto& c : children_) {
        // The child's own matrix applies first, then the way from here to the target space.
        Rect cb = c->boundsThrough(toSpace * c->localMatrix());
        r = r.united(cb);
    }
    return r;
}

}  // namespace engine
