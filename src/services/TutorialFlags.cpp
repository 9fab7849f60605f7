/*
 * Translates tutorial topic labels into places in a flag list and reads or writes those places in
 * a save record. A question about a topic goes from wasRead through readBy to get. A write copies
 * the whole list, changes one entry and stores the list again without flushing the record, which
 * is left to the caller.
 */
#include "src/services/TutorialFlags.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/platform/KeyValueStore.h"
#include "src/services/SaveData.h"

namespace {

const char* const kKey = "tutorial";

// Each topic's own flag, by its place in the record's list.
const std::array<std::pair<const char*, int>, 16> kOwnFlag = {{
    {"hello", 1},
    {"senden", 2},
    {"hensai", 3},
    {"highlow", 4},
    {"kaisou", 5},
    {"kenkin", 6},
    {"roulette", 7},
    {"battle", 8},
    {"service", 9},
    {"phone", 10},
    {"end", 11},
    {"trush", 12},
    {"vender", 13},
    {"stock", 14},
    {"dayEnd", 15},
    {"secondDay", 16},
}};

int ownFlag(const std::string& topic) {
    for (const auto& [name, flag] : kOwnFlag)
        if (topic == name) return flag;
    return 0;
}

}  // namespace

std::vector<int> TutorialFlags::readBy(const std::string& topic) {
    // The pair replaces the table's single 8, so a record with only flag 9 at 1 also makes
    // "battle" read.
    if (topic == "battle") return {8, 9};
    int flag = ownFlag(topic);
    if (flag == 0) return {};
    return {flag};
}

std::vector<int> TutorialFlags::setBy(const std::string& topic) {
    if (topic == "end") return {11, 12};
    return readBy(topic);
}

int TutorialFlags::get(const engine::KeyValueRecord& so, int flag) {
    auto list = SaveData::readList(so, kKey);
    if (!list || flag < 0 || static_cast<size_t>(flag) >= list->size()) return 0;
    return (*list)[static_cast<size_t>(flag)].toInt();
}

void TutorialFlags::set(engine::KeyValueRecord& so, int flag, int value) {
    if (flag < 0) return;
    engine::ValueList flags;
    if (auto list = SaveData::readList(so, kKey)) flags = *list;
    // Flag 16 gives max(21, 17) = 21 entries, flag 30 would give 31; a longer list keeps its
    // length.
    size_t need = std::max(kLength, static_cast<size_t>(flag) + 1);
    if (flags.size() < need) flags.resize(need, engine::Value(0));
    flags[static_cast<size_t>(flag)] = engine::Value(value);
    so.set(kKey, engine::Value::list(std::move(flags)));
}

bool TutorialFlags::wasRead(const engine::KeyValueRecord& so, const std::string& topic) {
    for (int flag : readBy(topic))
        if (get(so, flag) == 1) return true;
    return false;
}

bool TutorialFlags::allCounted(const engine::KeyValueRecord& so) {
    // Any non-zero value passes here, while wasRead wants exactly 1.
    for (int flag = 1; flag <= kLastCounted; ++flag)
        if (get(so, flag) == 0) return false;
    return true;
}
