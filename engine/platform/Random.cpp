/*
 * Seeds a generator from the current clock reading, so separate runs normally draw differently.
 */
#include "engine/platform/Random.h"

#include <chrono>

namespace engine {

RandomSource RandomSource::fromClock() {
    return RandomSource(static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

}  // namespace engine
