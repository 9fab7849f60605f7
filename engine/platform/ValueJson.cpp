/*
 * Converts values to JSON text and back, keeping ints apart from reals and preserving NaN and the
 * infinities. encode builds a json tree with toJson and prints it; decode parses text into a tree
 * and rebuilds the value with fromJson. Both directions count depth from 0 at the root and give up
 * beyond kMaxDepth. The key escaping and the tag for special reals must stay matched between the
 * two directions, or saved records would read back differently.
 */
#include "engine/platform/ValueJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine::valuejson {

namespace {

using nlohmann::json;

// Sole key of the object that stands for a real JSON numbers cannot express, such as {"$real":
// "NaN"}.
constexpr const char* kRealTag = "$real";

// Doubles a leading '$' so that a record's own "$real" field is written as "$$real" and cannot be
// taken for the tag.
std::string escapeKey(const std::string& k) {
    return !k.empty() && k[0] == '$' ? "$" + k : k;
}

// Undoes escapeKey: "$$real" becomes "$real". A key with a single leading '$' is kept as it is.
std::string unescapeKey(const std::string& k) {
    return k.size() >= 2 && k[0] == '$' && k[1] == '$' ? k.substr(1) : k;
}

// On false, out may hold a partly filled container, so the caller has to discard it, as encode
// does.
bool toJson(const Value& v, json& out, int depth) {
    if (depth > kMaxDepth) return false;
    if (v.isNull()) {
        out = nullptr;
    } else if (v.isBool()) {
        out = v.toBool();
    } else if (v.isInt()) {
        out = static_cast<int64_t>(v.toInt());
    } else if (v.isDouble()) {
        // NaN and the infinities are tagged here because nlohmann would print them as null, losing
        // the value.
        double d = v.toNumber();
        if (std::isnan(d)) {
            out = json::object({{kRealTag, "NaN"}});
        } else if (std::isinf(d)) {
            out = json::object({{kRealTag, d > 0 ? "Infinity" : "-Infinity"}});
        } else {
            out = d;  // nlohmann writes integral reals with ".0"
        }
    } else if (v.isString()) {
        out = v.toString();
    } else if (auto l = v.asList()) {
        out = json::array();
        for (const Value& e : *l) {
            json item;
            if (!toJson(e, item, depth + 1)) return false;
            out.push_back(std::move(item));
        }
    } else if (auto r = v.asRecord()) {
        out = json::object();
        for (const auto& [k, e] : *r) {
            json item;
            if (!toJson(e, item, depth + 1)) return false;
            out[escapeKey(k)] = std::move(item);
        }
    }
    return true;
}

// Sets out only on success; false means too deep or a kind that Value does not hold.
bool fromJson(const json& j, Value& out, int depth) {
    if (depth > kMaxDepth) return false;
    switch (j.type()) {
        case json::value_t::null:
        case json::value_t::discarded:
            out = Value();
            return true;
        case json::value_t::boolean:
            out = Value(j.get<bool>());
            return true;
        case json::value_t::number_integer: {
            int64_t i = j.get<int64_t>();
            // Integers outside the 32-bit range become reals instead of wrapping: -2147483649
            // turns into -2147483649.0. Beyond 2^53 the real may be rounded.
            if (i >= std::numeric_limits<int32_t>::min() &&
                i <= std::numeric_limits<int32_t>::max())
                out = Value(static_cast<int>(i));
            else
                out = Value(static_cast<double>(i));
            return true;
        }
        // nlohmann parses integers without a minus sign as unsigned, so ordinary positive numbers
        // arrive here and only the upper bound needs checking.
        case json::value_t::number_unsigned: {
            uint64_t u = j.get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                out = Value(static_cast<int>(u));
            else
                out = Value(static_cast<double>(u));
            return true;
        }
        case json::value_t::number_float:
            out = Value(j.get<double>());
            return true;
        case json::value_t::string:
            out = Value(j.get<std::string>());
            return true;
        case json::value_t::array: {
            ValueList items;
            items.reserve(j.size());
            for (const json& e : j) {
                Value item;
                if (!fromJson(e, item, depth + 1)) return false;
                items.push_back(std::move(item));
            }
            out = Value(std::move(items));
            return true;
        }
        case json::value_t::object: {
            // contains must come before the lookup, since operator[] on a const json requires the
            // key to exist. An object with any other text under the tag falls through and is read
            // as an ordinary record.
            if (j.size() == 1 && j.contains(kRealTag) && j[kRealTag].is_string()) {
                const std::string& s = j[kRealTag].get_ref<const std::string&>();
                if (s == "NaN") {
                    out = Value(std::numeric_limits<double>::quiet_NaN());
                    return true;
                }
                if (s == "Infinity" || s == "-Infinity") {
                    double inf = std::numeric_limits<double>::infinity();
                    out = Value(s[0] == '-' ? -inf : inf);
                    return true;
                }
            }
            ValueRecord fields;
            for (auto it = j.begin(); it != j.end(); ++it) {
                Value item;
                if (!fromJson(it.value(), item, depth + 1)) return false;
                fields[unescapeKey(it.key())] = std::move(item);
            }
            out = Value::record(std::move(fields));
            return true;
        }
        case json::value_t::binary:
            return false;
    }
    return false;
}

}  // namespace

std::optional<std::string> encode(const Value& value, int indent) {
    json j;
    if (!toJson(value, j, 0)) return std::nullopt;
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw.
    return j.dump(indent, ' ', false, json::error_handler_t::replace);
}

std::optional<Value> decode(const std::string& text, std::string* error) {
    // Nesting is checked while parsing, so a file of a million '[' cannot exhaust the stack
    // of the conversion below.
    bool tooDeep = false;
    // The outermost container starts at d = 0, matching fromJson's count. Only containers are
    // checked here; a scalar one level below the deepest allowed container is refused by fromJson.
    json::parser_callback_t limit = [&](int d, json::parse_event_t ev, json&) {
        if ((ev == json::parse_event_t::object_start || ev == json::parse_event_t::array_start) &&
            d > kMaxDepth)
            tooDeep = true;
        // Returning false drops the element but does not stop the parse, so the tree stays shallow
        // while the rest of the text is still read. A later syntax error is therefore reported as
        // such.
        return !tooDeep;
    };
    json j;
    try {
        j = json::parse(text, limit);
    } catch (const json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    Value out;
    // tooDeep is tested first, so a tree with dropped parts is not converted.
    if (tooDeep || !fromJson(j, out, 0)) {
        if (error) *error = "nested more than " + std::to_string(kMaxDepth) + " levels deep";
        return std::nullopt;
    }
    return out;
}

}  // namespace engine::valuejson
