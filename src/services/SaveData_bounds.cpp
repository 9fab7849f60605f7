// Bounding a loaded record to what the game can use, so that a damaged or crafted record can
// neither exhaust memory nor make every save slow.
#include <string>

#include "engine/platform/Log.h"
#include "src/services/SaveData.h"

using engine::Value;

namespace {

// The largest value (in rough bytes, a text by its length) a key other than the lists below
// may hold. The game stores no texts and no big values there; a few KB leaves room for what
// other builds may have written.
constexpr size_t kMaxValueBytes = 4096;

// The lists the game keeps, by their longest usable length: the tables' slots, a day's
// placements and the stock (one entry per company at most).
struct ListBound {
    const char* key;
    size_t maxLength;
    bool pairs;  // entries are [a, b] pairs rather than flags
};
const ListBound kLists[] = {
    {"lendArray", 31, true},
    {"orderList", SaveData::kCompanySlots, true},
    {"room_kaihou", 8, false},
    {"kigyou_kaihou", SaveData::kCompanySlots, false},
    {"char_kaihou", SaveData::kSeekerSlots, false},
    {"tutorial", 21, false},
};

// Takes the value's rough size off budget; false as soon as it runs out (the walk stops there,
// so a huge value costs no more than the budget to look at).
bool fits(const Value& v, size_t& budget) {
    size_t own = 8 + (v.isString() ? v.toString().size() : 0);
    if (own > budget) return false;
    budget -= own;
    if (auto list = v.asList()) {
        for (const Value& e : *list)
            if (!fits(e, budget)) return false;
    } else if (auto rec = v.asRecord()) {
        for (const auto& [k, e] : *rec) {
            if (k.size() > budget) return false;
            budget -= k.size();
            if (!fits(e, budget)) return false;
        }
    }
    return true;
}

bool isScalar(const Value& v) {
    return v.isNull() || v.isBool() || v.isNumber();
}

// An entry of a flag list is a number; of a pair list, a list of at most two numbers.
bool usableEntry(const Value& v, bool pairs) {
    if (!pairs) return isScalar(v);
    auto pair = v.asList();
    if (!pair || pair->size() > 2) return false;
    for (const Value& e : *pair)
        if (!isScalar(e)) return false;
    return true;
}

void boundList(engine::KeyValueRecord& so, const ListBound& b) {
    auto list = SaveData::readList(so, b.key);
    if (!list) return;  // the game state reports and replaces what is not a list
    if (list->size() > b.maxLength) {
        engine::log::warning() << "save record: '" << b.key << "' holds " << list->size()
                               << " entries; keeping the first " << b.maxLength;
        list->resize(b.maxLength);
    }
    size_t replaced = 0;
    for (Value& e : *list) {
        if (usableEntry(e, b.pairs)) continue;
        e = b.pairs ? Value::list() : Value(0);
        ++replaced;
    }
    if (replaced > 0)
        engine::log::warning() << "save record: '" << b.key << "' had " << replaced
                               << " entries the game cannot use; they read as empty";
}

const ListBound* listBound(const std::string& key) {
    for (const ListBound& b : kLists)
        if (key == b.key) return &b;
    return nullptr;
}

}  // namespace

void SaveData::bound(engine::KeyValueRecord& so) {
    for (const std::string& key : so.keys()) {
        Value v = so.get(key);
        if (const ListBound* b = listBound(key); b && v.isList()) {
            boundList(so, *b);
            continue;
        }
        size_t budget = kMaxValueBytes;
        if (fits(v, budget)) continue;
        engine::log::warning() << "save record: '" << key
                               << "' holds more than the game can use; dropping it";
        so.remove(key);
    }
}
