#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks that emit() runs in the order they connected. connect() answers a
// Connection that disconnects when it is destroyed or reset, so an object that keeps its
// Connection as a member can never be called after it is gone. A Connection outliving its
// Signal does nothing.
//
// emit() walks a copy of the list: a callback may connect or disconnect (itself or another)
// while it runs; one disconnected during the walk is not called any more.
class Signal {
    struct Slot {
        std::function<void()> fn;
        bool live = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

  public:
    class Connection {
      public:
        Connection() = default;
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        Connection(Connection&& o) noexcept { *this = std::move(o); }
        Connection& operator=(Connection&& o) noexcept {
            if (this != &o) {
                reset();
                slots_ = std::move(o.slots_);
                slot_ = std::move(o.slot_);
            }
            return *this;
        }
        ~Connection() { reset(); }

        void reset() {
            auto slot = slot_.lock();
            auto slots = slots_.lock();
            if (slot) slot->live = false;
            if (slot && slots) std::erase(*slots, slot);
            slot_.reset();
            slots_.reset();
        }
        bool connected() const { return !slot_.expired(); }

      private:
        friend class Signal;
        Connection(const std::shared_ptr<Slots>& slots, const std::shared_ptr<Slot>& slot)
            : slots_(slots), slot_(slot) {}
        std::weak_ptr<Slots> slots_;
        std::weak_ptr<Slot> slot_;
    };

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection connect(std::function<void()> fn) {
        auto slot = std::make_shared<Slot>(Slot{std::move(fn)});
        slots_->push_back(slot);
        return Connection(slots_, slot);
    }

    void emit() const {
        Slots walk = *slots_;
        for (const auto& s : walk)
            if (s->live && s->fn) s->fn();
    }

    size_t size() const { return slots_->size(); }

  private:
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace engine
