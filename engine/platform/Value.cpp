/*
 * Reads a loosely typed value as the kind a caller asks for, falling back to a default where the
 * kinds do not fit. The switches use the variant's index, so their case numbers depend on the
 * order of the alternatives in the header. toInt builds on toNumber, while clone and operator==
 * descend into nested lists and records.
 */
#include "engine/platform/Value.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace engine {

// Clamps before the cast, since converting an out-of-range double to int32_t is undefined: 3e9
// gives 2147483647, and the text "-2.7" gives -2.
int32_t Value::toInt() const {
    double d = toNumber();
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}

double Value::toNumber() const {
    switch (v_.index()) {
        case 1:
            return std::get<1>(v_) ? 1 : 0;
        case 2:
            return std::get<2>(v_);
        case 3:
            return std::get<3>(v_);
        case 4: {
            const std::string& s = std::get<4>(v_);
            char* end = nullptr;
            // strtod takes the longest numeric start: "12abc" gives 12, while "abc" leaves end at
            // the beginning and gives 0.
            double d = std::strtod(s.c_str(), &end);
            return end == s.c_str() ? 0 : d;
        }
        default:
            return 0;
    }
}

// A text counts by its length alone, so "0" is true; an empty list or record is true as well.
bool Value::toBool() const {
    switch (v_.index()) {
        case 0:
            return false;
        case 1:
            return std::get<1>(v_);
        case 2:
            return std::get<2>(v_) != 0;
        case 3:
            return std::get<3>(v_) != 0 && !std::isnan(std::get<3>(v_));
        case 4:
            return !std::get<4>(v_).empty();
        default:
            return true;
    }
}

std::string Value::toString() const {
    switch (v_.index()) {
        case 0:
            return "";
        case 1:
            return std::get<1>(v_) ? "true" : "false";
        case 2:
            return std::to_string(std::get<2>(v_));
        case 3: {
            double d = std::get<3>(v_);
            // Whole reals print without a point, 3.0 as "3". The bound keeps the cast in range and
            // sends infinity to the stream; NaN fails the first test.
            if (d == std::floor(d) && std::fabs(d) < 1e15)
                return std::to_string(static_cast<int64_t>(d));
            std::ostringstream os;
            os.precision(15);
            os << d;
            return os.str();
        }
        case 4:
            return std::get<4>(v_);
        case 5: {
            std::string out;
            const ValueList& l = *std::get<5>(v_);
            for (size_t i = 0; i < l.size(); ++i) {
                if (i) out += ",";
                out += l[i].toString();
            }
            return out;
        }
        default:
            return "[object Object]";
    }
}

Value Value::at(size_t i) const {
    auto l = asList();
    return l && i < l->size() ? (*l)[i] : Value();
}

Value Value::get(const std::string& key) const {
    auto r = asRecord();
    if (!r) return {};
    auto it = r->find(key);
    return it == r->end() ? Value() : it->second;
}

Value Value::clone() const {
    if (auto l = asList()) {
        ValueList copy;
        copy.reserve(l->size());
        // Children are cloned too, because a plain copy would share nested lists.
        for (const Value& e : *l) copy.push_back(e.clone());
        return Value(std::move(copy));
    }
    if (auto r = asRecord()) {
        ValueRecord copy;
        for (const auto& [k, e] : *r) copy.emplace(k, e.clone());
        return Value::record(std::move(copy));
    }
    return *this;
}

bool Value::operator==(const Value& o) const {
    if (v_.index() != o.v_.index()) return false;
    // Comparing v_ directly would compare pointers, not contents. Kinds must already match, so int
    // 1 and real 1.0 differ.
    if (auto l = asList()) return *l == *o.asList();
    if (auto r = asRecord()) return *r == *o.asRecord();
    return v_ == o.v_;
}

}  // namespace engine
