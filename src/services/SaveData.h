#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"

// The save record's keys with defaults, and the loose reads every screen makes of it
// (docs/save-record.md lists every key).
//
// The record itself is the shell's `so`, an engine::KeyValueRecord; screens read and write it
// directly and decide themselves when to flush.
class SaveData {
  public:
    enum class Kind { Int, Number, List };

    // Slots of the company and the seeker flag lists (numbers 1 to 50; slot 0 unused).
    static constexpr size_t kCompanySlots = 51;
    static constexpr size_t kSeekerSlots = 51;

    // The keys the shell fills in at start-up, in the order it writes them.
    static const std::vector<std::string>& defaultKeys();
    // The kind a key's default is written in.
    static Kind defaultKind(const std::string& key);
    // A key's default (a new list at each call, never shared); nothing for keys without one.
    static engine::Value defaultOf(const std::string& key);

    // Start-up: writes the default of every key that is missing or holds nothing, in the
    // order of defaultKeys(), and sets `roomLv` to 1 when it reads as 0 or less. Flushes
    // nothing; the next flush by any writer stores them.
    static void writeDefaults(engine::KeyValueRecord& so);

    // Start-up, before anything reads or flushes the record: lists cut to the length the game
    // uses (their entries that are neither numbers nor number pairs read as empty), and any
    // other key holding more than a few KB dropped (a key with a default gets it back). Each
    // change is reported.
    static void bound(engine::KeyValueRecord& so);

    // Missing keys and keys holding nothing read as 0. Other kinds convert loosely (texts
    // parse, reals truncate toward zero for ints, true is 1).
    static int32_t readInt(const engine::KeyValueRecord& so, const std::string& key);
    static double readNumber(const engine::KeyValueRecord& so, const std::string& key);
    // A 0/1 switch such as `soundNg` or `pushNg`: 1 only when the value reads as the integer 1.
    static int32_t readSwitch(const engine::KeyValueRecord& so, const std::string& key);
    // The record's own list under key (changes through it are in the record at once), or
    // null when the key holds no list.
    static engine::Value::ListPtr readList(const engine::KeyValueRecord& so,
                                           const std::string& key);
};
