#pragma once

#include <memory>
#include <vector>

#include "src/frontdesk/DayPart.h"

// The front desk's day parts in the order they joined, walked one hook at a time.
//
// Nothing changes the list while it is walked: a part added during a walk joins (and is wired)
// when the outermost walk ends, so it hears from the next hook on; a part removed during a walk
// hears nothing more, not even later in the same walk, and leaves the list when the walk ends.
// After removeAll the list takes no new parts.
class DayParts {
  public:
    explicit DayParts(FrontScene& scene) : scene_(scene) {}
    DayParts(const DayParts&) = delete;
    DayParts& operator=(const DayParts&) = delete;

    void add(std::shared_ptr<DayPart> part);
    // Gives the part its removed() hook (unless it has not joined yet) and takes it out.
    void remove(const DayPart& part);
    // removed() to every part, in the order they joined.
    void removeAll();

    // Calls fn(part) for each part that has joined and is not removed.
    template <class Fn>
    void each(Fn&& fn) {
        ++walking_;
        for (size_t i = 0; i < parts_.size(); ++i) {
            if (!parts_[i].live) continue;
            std::shared_ptr<DayPart> keep = parts_[i].part;  // it may be removed meanwhile
            fn(*keep);
        }
        if (--walking_ == 0) settle();
    }
    bool anyHolds() const;

    // The first live part of that type, or null: for a part the scene reaches by name.
    template <class T>
    T* find() const {
        for (const Entry& e : parts_)
            if (e.live)
                if (auto* p = dynamic_cast<T*>(e.part.get())) return p;
        return nullptr;
    }

  private:
    struct Entry {
        std::shared_ptr<DayPart> part;
        bool live = true;
    };
    void settle();

    FrontScene& scene_;
    std::vector<Entry> parts_;
    std::vector<std::shared_ptr<DayPart>> joining_;
    int walking_ = 0;
    bool closed_ = false;
};
