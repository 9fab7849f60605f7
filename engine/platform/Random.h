#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Uniform draws in [0, 1). The desktop seeds from the clock; headless runs and tests seed it.
class RandomSource {
  public:
    explicit RandomSource(uint64_t seed) : gen_(seed) {}
    static RandomSource fromClock();
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
    void seed(uint64_t s) { gen_.seed(s); }

  private:
    std::mt19937_64 gen_;
};

}  // namespace engine
