#pragma once

#include <memory>
#include <string>

#include "engine/display/ColorTransform.h"
#include "engine/display/Event.h"
#include "engine/display/Geometry.h"
#include "engine/display/MaskLink.h"

namespace engine {

class Container;
class Stage;

// A node of the display tree. Plain public fields, as the game reads and writes them directly;
// derived state (matrices, bounds) is computed when asked for.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    std::string name;
    double x = 0, y = 0, z = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees, in the plane of the stage (also rotationZ)
    double rotationX = 0, rotationY = 0;
    double alpha = 1;
    bool visible = true;
    ColorTransform colorTransform;
    // Touch flags: mouseEnabled lets this object be a touch target; mouseChildren lets touches
    // reach the children of a container. Both off takes the whole subtree out of touch.
    bool mouseEnabled = true;
    bool mouseChildren = true;
    // Clips what is drawn of this object to the mask's bounds on the stage. An object in use
    // as a mask is not drawn itself.
    MaskLink mask;
    bool usedAsMask() const { return maskUsers_ > 0; }

    Container* parent() const { return parent_; }
    Stage* stage() const;  // the stage this object is on, or null
    std::shared_ptr<DisplayObject> self() { return shared_from_this(); }
    bool isAncestorOf(const DisplayObject* other) const;
    // What keeps the object from being seen and touched: itself or the nearest container
    // holding it that is hidden; null when it and every container up to the root are visible.
    const DisplayObject* hiddenBy() const;
    // Takes the object off its parent, if it has one.
    void removeFromParent();

    // Whether the object holds a 3D position; such objects are drawn through the projection.
    bool is3D() const { return z != 0 || rotationX != 0 || rotationY != 0; }
    void setTouchable(bool on) { mouseEnabled = mouseChildren = on; }

    // Transform from this object's space to its parent's space (2D part only).
    Matrix localMatrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation); }
    // Transform from this object's space to the space of the root of its tree.
    Matrix globalMatrix() const;
    Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
    Point globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

    // Bounds of the object and its children in the space of targetSpace (null: the root's).
    // Hidden objects still have bounds; hidden children still count, as in the editor runtime.
    Rect getBounds(const DisplayObject* targetSpace) const;
    Rect boundsInParent() const;
    double width() const { return boundsInParent().w < 0 ? 0 : boundsInParent().w; }
    double height() const { return boundsInParent().h < 0 ? 0 : boundsInParent().h; }
    // Sets the scale so that the bounds in the parent reach the given size.
    void setWidth(double w);
    void setHeight(double h);

    // Bounding-box overlap of two objects in root space (visible or not).
    bool hitTestObject(const DisplayObject& other) const;
    // Whether a root-space point lies inside this object's bounds (visible or not).
    bool hitTestPoint(Point rootPoint) const;

    // What the object itself draws, in its own space (children excluded).
    virtual Rect contentBounds() const { return {}; }
    // Whether a point in own space hits what the object itself draws.
    virtual bool hitsContent(Point local) const { return contentBounds().contains(local); }
    // One step of the timeline phase of a frame. Containers pass it on to their children.
    virtual void advanceTimeline() {}
    virtual bool isContainer() const { return false; }

    ListenerList listeners;
    ListenerId on(EventType type, InputListener fn) { return listeners.add(type, std::move(fn)); }

  protected:
    // Bounds of everything this object draws in the space given by toSpace (own space -> space).
    virtual Rect boundsThrough(const Matrix& toSpace) const;

  private:
    friend class Container;
    friend class MaskLink;
    Container* parent_ = nullptr;
    int maskUsers_ = 0;  // how many objects' masks this is
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

}  // namespace engine
