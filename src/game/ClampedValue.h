#pragma once

#include <algorithm>

// A number that can never leave [lo, hi]: every store (=, +=, -=) is clamped at once, and it
// reads back as a plain T. The game state keeps `paid` and `risk_point` in these so that no
// caller can push them out of range.
template <class T>
class ClampedValue {
  public:
    constexpr ClampedValue(T lo, T hi, T v = T{}) : lo_(lo), hi_(hi), v_(std::clamp(v, lo, hi)) {}

    ClampedValue& operator=(T v) {
        v_ = std::clamp(v, lo_, hi_);
        return *this;
    }
    ClampedValue& operator+=(T d) { return *this = v_ + d; }
    ClampedValue& operator-=(T d) { return *this = v_ - d; }

    operator T() const { return v_; }
    T get() const { return v_; }
    T lo() const { return lo_; }
    T hi() const { return hi_; }

  private:
    T lo_, hi_, v_;
};
