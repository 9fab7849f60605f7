#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Geometry.h"
#include "engine/platform/Value.h"

namespace engine {
class RandomSource;
class BrowserOpener;
}  // namespace engine

// Helpers shared by every screen: money texts, random draws, deep copies, the depth sort of
// the walking figures, distances and opening the browser.
//
// All functions are static. The random draws take the source they draw from and webOpen the
// opener it opens with (Services hands out the platform's).
class MyUtil {
  public:
    // Money text with myriad units (万, 亿, 兆, 京, 垓): 123456789 -> "1亿2345万6789". The amount
    // is rounded down first. Callers add "円".
    static std::string converYenString(double amount);
    // Every group and unit written, the last group at least four digits: 50000 -> "5万0000".
    static std::string converFixYenString(double amount);
    // Decimal text with a comma before every group of three digits: 1234567 -> "1,234,567".
    static std::string split3degitNumber(int64_t n);
    // The text with its first token (if any) replaced by value: the layouts' templates
    // ("AAAA", "MMMM", ...).
    static std::string replaceFirst(std::string text, const std::string& token,
                                    const std::string& value);

    // A uniform integer from lowest to highest, both included (lowest <= highest).
    static int xGetRandom(engine::RandomSource& random, int lowest, int highest);
    // A new list with the same elements in random order; the given list is left alone.
    static engine::Value shuffle(engine::RandomSource& random, const engine::Value& list);
    template <class T>
    static std::vector<T> shuffle(engine::RandomSource& random, const std::vector<T>& list) {
        std::vector<T> rest = list, out;
        out.reserve(list.size());
        while (!rest.empty()) {
            size_t i = pick(random, rest.size());
            out.push_back(std::move(rest[i]));
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return out;
    }

    // A deep copy of plain values (numbers keep their kind) that shares nothing with the source.
    static engine::Value clone(const engine::Value& v);

    // Restacks the objects (all children of container) by vertical position, lower on screen
    // drawn over higher, using only the child slots they already hold. Objects already in
    // place are not moved.
    static void sortY(const std::vector<engine::DisplayPtr>& objects, engine::Container& container);

    // Straight-line distance.
    static double _absXY(engine::Point a, engine::Point b);
    // The larger minus the smaller, truncated toward zero to a 32-bit int.
    static int32_t _abs2pt(double a, double b);
    // Truncated toward zero to a 32-bit int, then its magnitude.
    static int32_t _abs(double n);

    // Opens the address in the external browser; failures are ignored, and without an
    // opener (null) nothing happens.
    static void webOpen(engine::BrowserOpener* browser, const std::string& url);

  private:
    // A uniform position in [0, count).
    static size_t pick(engine::RandomSource& random, size_t count);
};
