#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueRecord = std::map<std::string, Value>;

// A loosely typed value as the save record and the game's data hold them: nothing, true/false,
// a 32-bit int, a 64-bit real, a text, a list or a record. Lists and records are held by
// reference: copying a Value shares them, as the game expects of its shared lists; clone()
// makes a deep copy that shares nothing.
class Value {
  public:
    using ListPtr = std::shared_ptr<ValueList>;
    using RecordPtr = std::shared_ptr<ValueRecord>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<int32_t>(i)) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(ValueList l) : v_(std::make_shared<ValueList>(std::move(l))) {}
    Value(ListPtr l) : v_(std::move(l)) {}
    Value(RecordPtr r) : v_(std::move(r)) {}
    static Value list(ValueList items = {}) { return Value(std::move(items)); }
    static Value record(ValueRecord fields = {}) {
        return Value(std::make_shared<ValueRecord>(std::move(fields)));
    }

    bool isNull() const { return v_.index() == 0; }
    bool isBool() const { return v_.index() == 1; }
    bool isInt() const { return v_.index() == 2; }
    bool isDouble() const { return v_.index() == 3; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return v_.index() == 4; }
    bool isList() const { return v_.index() == 5; }
    bool isRecord() const { return v_.index() == 6; }

    // Conversions as the game's loose reads make them: nothing reads as 0 / "" / false.
    int32_t toInt() const;    // reals truncate toward zero, texts parse, true is 1
    double toNumber() const;  // texts parse (unparseable: 0)
    bool toBool() const;      // 0, "", nothing are false
    std::string toString() const;

    // The shared list or record, or null when this holds another kind.
    ListPtr asList() const { return isList() ? std::get<5>(v_) : nullptr; }
    RecordPtr asRecord() const { return isRecord() ? std::get<6>(v_) : nullptr; }

    // List element or record field; nothing when missing.
    Value at(size_t i) const;
    Value get(const std::string& key) const;

    Value clone() const;
    // Same kind and same contents (lists and records compared deeply).
    bool operator==(const Value& o) const;

  private:
    std::variant<std::monostate, bool, int32_t, double, std::string, ListPtr, RecordPtr> v_;
};

}  // namespace engine
