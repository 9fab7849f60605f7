/*
 * Checks that values written as JSON text read back with the same kind and content, and that
 * foreign or damaged text ends in a sensible value or a refusal. The tests go through encode and
 * decode, both of which give an optional that is empty on refusal. roundTrip chains the two for
 * tests that look at the value after both steps.
 */
#include "engine/platform/ValueJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Value;
using engine::ValueList;
namespace vj = engine::valuejson;

namespace {

Value roundTrip(const Value& v) {
    auto text = vj::encode(v);
    EXPECT_TRUE(text.has_value());
    auto back = vj::decode(*text);
    EXPECT_TRUE(back.has_value()) << *text;
    return back ? *back : Value();
}

}  // namespace

// Reals keep a decimal point or an exponent, so 1.0 comes back as a real and 1 as an integer. JSON
// has no number for infinity, so it becomes a one-key record under $real. A record's own keys that
// start with $ gain one more: $real is written as $$real and $$a as $$$a, which keeps them apart
// from that marker.
TEST(ValueJson, EveryKindReadsBackAsItsKind) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Value value;
        const char* json;
    } cases[] = {
        {Value(), "null"},
        {Value(true), "true"},
        {Value(0), "0"},
        {Value(-3), "-3"},
        {Value(std::numeric_limits<int32_t>::max()), "2147483647"},
        {Value(std::numeric_limits<int32_t>::min()), "-2147483648"},
        {Value(0.0), "0.0"},
        {Value(1.0), "1.0"},
        {Value(500000.0), "500000.0"},
        {Value(0.1), "0.1"},
        {Value(1e300), "1e+300"},
        {Value(inf), "{\"$real\":\"Infinity\"}"},
        {Value(-inf), "{\"$real\":\"-Infinity\"}"},
        {Value("招聘 \"x\""), "\"招聘 \\\"x\\\"\""},
        {Value::list({Value(1), Value(2.0), Value::list({})}), "[1,2.0,[]]"},
        {Value::record({{"$real", Value("NaN")}, {"$$a", Value(1)}, {"b", Value()}}),
         "{\"$$$a\":1,\"$$real\":\"NaN\",\"b\":null}"},
    };
    for (const Case& c : cases) {
        auto text = vj::encode(c.value);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.json);
        Value back = roundTrip(c.value);
        EXPECT_TRUE(back == c.value) << c.json << " read back as " << back.toString();
    }
}

TEST(ValueJson, NaNAndNegativeZeroStayReals) {
    Value nan = roundTrip(Value(std::nan("")));
    ASSERT_TRUE(nan.isDouble());
    EXPECT_TRUE(std::isnan(nan.toNumber()));
    Value negZero = roundTrip(Value(-0.0));
    ASSERT_TRUE(negZero.isDouble());
    EXPECT_TRUE(std::signbit(negZero.toNumber()));
    Value tiny = roundTrip(Value(5e-324));
    EXPECT_TRUE(tiny.isDouble());
    EXPECT_EQ(tiny.toNumber(), 5e-324);
}

// 3000000000 is above the int32 maximum of 2147483647, so it is read as a real. A $real record
// whose content isn't a known word stays an ordinary record.
TEST(ValueJson, ReadsOtherWritersLeniently) {
    struct Case {
        const char* json;
        Value expected;
    } cases[] = {
        {"3000000000", Value(3000000000.0)},
        {"-3000000000", Value(-3000000000.0)},
        {"18446744073709551615", Value(18446744073709551615.0)},
        {"1e2", Value(100.0)},
        {"{\"$real\":\"huge\"}", Value::record({{"$real", Value("huge")}})},
        {"{\"$real\":1}", Value::record({{"$real", Value(1)}})},
    };
    for (const Case& c : cases) {
        auto v = vj::decode(c.json);
        ASSERT_TRUE(v) << c.json;
        EXPECT_TRUE(*v == c.expected) << c.json << " read as " << v->toString();
    }
}

TEST(ValueJson, RefusesBrokenOrBottomlessInput) {
    std::string error;
    for (const char* bad : {"", "{", "[1,]", "{\"a\":1} x", "\"\xff\"", "nul"}) {
        // Emptied per input, so a message left by the previous one can't pass for this one's.
        error.clear();
        EXPECT_FALSE(vj::decode(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // Deep enough to blow a recursive reader's stack.
    std::string deep(1000000, '[');
    EXPECT_FALSE(vj::decode(deep));
    std::string justTooDeep =
        std::string(vj::kMaxDepth + 2, '[') + std::string(vj::kMaxDepth + 2, ']');
    EXPECT_FALSE(vj::decode(justTooDeep));
    // kMaxDepth nested lists are still read; the refused text above has two more.
    std::string deepest = std::string(vj::kMaxDepth, '[') + std::string(vj::kMaxDepth, ']');
    EXPECT_TRUE(vj::decode(deepest));
}

TEST(ValueJson, ListHoldingItselfIsNotWritten) {
    Value loop = Value::list({Value(1)});
    loop.asList()->push_back(loop);
    EXPECT_FALSE(vj::encode(loop));
    loop.asList()->clear();  // break the cycle so the list is freed
}

TEST(ValueJson, InvalidUtf8InTextsIsReplacedNotFatal) {
    // The literal is split because the b is a hex digit and would otherwise be read as part of the
    // \xff escape.
    auto text =
        vj::encode(Value(std::string("a\xff"
                                     "b")));
    ASSERT_TRUE(text);
    auto back = vj::decode(*text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toString(),
              "a\xEF\xBF\xBD"
              "b");
}
