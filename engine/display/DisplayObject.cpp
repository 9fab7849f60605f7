/*
 * Answers questions about an object's place in the tree by walking up parent_, and computes its
 * bounds by carrying a matrix down through boundsThrough. Nothing is cached, so results follow the
 * current fields.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Container.h"
#include "engine/display/Stage.h"

namespace engine {

DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

bool DisplayObject::isAncestorOf(const DisplayObject* other) const {
    // The walk starts at other itself, so an object counts as its own ancestor; null gives false.
    for (const DisplayObject* o = other; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

const DisplayObject* DisplayObject::hiddenBy() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible) return o;
    return nullptr;
}

void DisplayObject::removeFromParent() {
    // When the parent holds the last reference, the object is destroyed by the end of this
    // statement, so its members must not be used afterwards.
    if (parent_) parent_->removeChild(this);
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Rect DisplayObject::boundsThrough(const Matrix& toSpace) const {
    return toSpace.apply(contentBounds());
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toRoot = globalMatrix();
    // Up to the root, then down into the target, which only makes sense when both share a root.
    Matrix toTarget = targetSpace ? targetSpace->globalMatrix().inverted() * toRoot : toRoot;
    return boundsThrough(toTarget);
}

Rect DisplayObject::boundsInParent() const {
    return boundsThrough(localMatrix());
}

void DisplayObject::setWidth(double w) {
    // Measured with scaleX at 1: an unrotated object 50 wide asked for 100 gets scaleX 2. Zero or
    // empty width leaves the scale alone.
    double unscaled = boundsThrough(Matrix::compose(0, 0, 1, scaleY, rotation)).w;
    if (unscaled > 0) scaleX = w / unscaled;
}

void DisplayObject::setHeight(double h) {
    double unscaled = boundsThrough(Matrix::compose(0, 0, scaleX, 1, rotation)).h;
    if (unscaled > 0) scaleY = h / unscaled;
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitTestPoint(Point rootPoint) const {
    return getBounds(nullptr).contains(rootPoint);
}

}  // namespace engine
