#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class DisplayObject;

// What a display object's `mask` holds: the object it is clipped to. It keeps count, on that
// object, of the objects using it as their mask, so that drawing knows an object in use as a
// mask (which is not drawn itself) without searching the tree for it every frame. Reads and
// assigns as the shared pointer it wraps.
class MaskLink {
  public:
    MaskLink() = default;
    MaskLink(std::nullptr_t) {}
    MaskLink(std::shared_ptr<DisplayObject> target) { set(std::move(target)); }
    MaskLink(const MaskLink& other) { set(other.target_); }
    MaskLink& operator=(const MaskLink& other) {
        set(other.target_);
        return *this;
    }
    MaskLink& operator=(std::shared_ptr<DisplayObject> target) {
        set(std::move(target));
        return *this;
    }
    MaskLink& operator=(std::nullptr_t) {
        set(nullptr);
        return *this;
    }
    ~MaskLink() { set(nullptr); }

    void reset() { set(nullptr); }
    DisplayObject* get() const { return target_.get(); }
    DisplayObject* operator->() const { return target_.get(); }
    DisplayObject& operator*() const { return *target_; }
    explicit operator bool() const { return target_ != nullptr; }

    friend bool operator==(const MaskLink& a, const std::shared_ptr<DisplayObject>& b) {
        return a.target_ == b;
    }
    friend bool operator==(const MaskLink& a, std::nullptr_t) { return !a.target_; }

  private:
    void set(std::shared_ptr<DisplayObject> target);
    std::shared_ptr<DisplayObject> target_;
};

}  // namespace engine
