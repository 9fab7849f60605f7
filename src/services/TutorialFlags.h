#pragma once

#include <string>
#include <vector>

namespace engine {
class KeyValueRecord;
}

// The tutorial topics' read flags in the save record's list `tutorial` (entries 1 to 16).
//
// A record from an earlier build, or a damaged one, may hold a shorter list or none: a missing
// entry reads as 0, and a write first extends the list with zeros to its full length (a value
// that is no list becomes one), so nothing is ever indexed past the end.
class TutorialFlags {
  public:
    static constexpr size_t kLength = 21;
    // Flags 1 to 15 all set make the tutorial finished (16, the second day, does not count).
    static constexpr int kLastCounted = 15;

    // The flags that make the topic read: any of them at 1. Empty for a topic without one
    // ("lostMoney", "battle2") or an unknown label.
    static std::vector<int> readBy(const std::string& topic);
    // The flags closing the topic sets ("end" also marks "trush", "battle" also "service").
    static std::vector<int> setBy(const std::string& topic);

    static int get(const engine::KeyValueRecord& so, int flag);
    static void set(engine::KeyValueRecord& so, int flag, int value);
    static bool wasRead(const engine::KeyValueRecord& so, const std::string& topic);
    // Every flag from 1 to kLastCounted reads as non-zero.
    static bool allCounted(const engine::KeyValueRecord& so);
};
