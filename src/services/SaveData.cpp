/*
 * One ordered table holds each save key with the kind of its default and a function that makes the
 * default. The start-up fill and the default lookups read that table, so a new row reaches them
 * all without other changes here. The read functions do not look at it: they convert whatever the
 * record holds, and a key without a default can be read just as well. Nothing is cached from the
 * record, so each read sees the latest write.
 */
#include "src/services/SaveData.h"

#include <stdexcept>

using engine::Value;
using engine::ValueList;

namespace {

struct Default {
    const char* key;
    SaveData::Kind kind;
    // A function rather than a stored Value, so that each use gets a list of its own to change.
    Value (*make)();
};

// The size counts slot 0 too: zeros(21) can be indexed from 0 to 20.
Value zeros(size_t n) {
    return Value::list(ValueList(n, Value(0)));
}

// In the order the shell writes them at start-up.
const Default kDefaults[] = {
    {"dayCnt", SaveData::Kind::Int, [] { return Value(1); }},
    {"money", SaveData::Kind::Number, [] { return Value(500000.0); }},
    {"totalReward", SaveData::Kind::Number, [] { return Value(0.0); }},
    {"totalChukai", SaveData::Kind::Int, [] { return Value(0); }},
    {"paid", SaveData::Kind::Number, [] { return Value(0.0); }},
    {"maxResult", SaveData::Kind::Number, [] { return Value(0.0); }},
    {"roomLv", SaveData::Kind::Int, [] { return Value(1); }},
    {"lendArray", SaveData::Kind::List,
     [] {
         ValueList days;
         // A separate Value::list() call per day gives 31 distinct lists, so that a change to one
         // day stays on that day. bound() cuts this key to 31 entries, so a longer default here
         // needs a higher limit there as well.
         for (int i = 0; i < 31; ++i) days.push_back(Value::list());
         return Value::list(std::move(days));
     }},
    {"orderList", SaveData::Kind::List, [] { return Value::list(); }},
    {"roulette_span", SaveData::Kind::Int, [] { return Value(0); }},
    {"risk_point", SaveData::Kind::Int, [] { return Value(0); }},
    {"room_kaihou", SaveData::Kind::List,
     [] {
         ValueList flags(8, Value(0));
         // Slots 0 and 1 start at 1, slots 2 to 7 at 0.
         flags[0] = Value(1);
         flags[1] = Value(1);
         return Value::list(std::move(flags));
     }},
    {"kigyou_kaihou", SaveData::Kind::List, [] { return zeros(SaveData::kCompanySlots); }},
    {"char_kaihou", SaveData::Kind::List, [] { return zeros(SaveData::kSeekerSlots); }},
    {"tutorialBookKigyouFlg", SaveData::Kind::Int, [] { return Value(0); }},
    {"tutorialBookKyakuFlg", SaveData::Kind::Int, [] { return Value(0); }},
    {"tutorialRouletteFlg", SaveData::Kind::Int, [] { return Value(0); }},
    {"tutorial", SaveData::Kind::List, [] { return zeros(21); }},
    {"tutorialEndFlg", SaveData::Kind::Int, [] { return Value(0); }},
    {"played_openningA", SaveData::Kind::Int, [] { return Value(0); }},
    {"played_openningB", SaveData::Kind::Int, [] { return Value(0); }},
    {"played_ending", SaveData::Kind::Int, [] { return Value(0); }},
    {"sendenHighLv", SaveData::Kind::Int, [] { return Value(1); }},
    {"sendenLowLv", SaveData::Kind::Int, [] { return Value(1); }},
    {"sendenHighCnt", SaveData::Kind::Int, [] { return Value(1); }},
    {"sendenLowCnt", SaveData::Kind::Int, [] { return Value(1); }},
};

// Returns a pointer into the constant table, valid for the whole run, or null when the key has no
// row.
const Default* find(const std::string& key) {
    for (const Default& d : kDefaults)
        if (key == d.key) return &d;
    return nullptr;
}

}  // namespace

const std::vector<std::string>& SaveData::defaultKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (const Default& d : kDefaults) out.push_back(d.key);
        return out;
    }();
    return keys;
}

// Throws std::invalid_argument for a key without a default, where defaultOf() answers with an
// empty Value.
SaveData::Kind SaveData::defaultKind(const std::string& key) {
    const Default* d = find(key);
    if (!d) throw std::invalid_argument("no default for save key " + key);
    return d->kind;
}

Value SaveData::defaultOf(const std::string& key) {
    const Default* d = find(key);
    return d ? d->make() : Value();
}

void SaveData::writeDefaults(engine::KeyValueRecord& so) {
    for (const Default& d : kDefaults) {
        const std::string key = d.key;
        // The && keeps this test to roomLv: a stored -3 becomes 1, a stored 4 stays. Other keys
        // keep what they hold, even a value of another kind than their default.
        bool reset = key == "roomLv" && so.get(key).toInt() <= 0;
        if (!so.has(key) || reset) so.set(key, d.make());
    }
}

int32_t SaveData::readInt(const engine::KeyValueRecord& so, const std::string& key) {
    return so.get(key).toInt();
}

double SaveData::readNumber(const engine::KeyValueRecord& so, const std::string& key) {
    return so.get(key).toNumber();
}

// The comparison comes after the conversion to an integer, so true and 1.7 read as 1, while 2 and
// -1 read as 0.
int32_t SaveData::readSwitch(const engine::KeyValueRecord& so, const std::string& key) {
    return so.get(key).toInt() == 1 ? 1 : 0;
}

// Check the result for null before using it. boundList() relies on getting the record's own list
// here, as it shortens and repairs it in place.
Value::ListPtr SaveData::readList(const engine::KeyValueRecord& so, const std::string& key) {
    return so.get(key).asList();
}
