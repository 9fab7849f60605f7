/*
 * Runs the MyUtil helpers against fixed expectations: money text, random draws, shuffling, deep
 * copies, sorting a container's children by y, small math and opening web pages. Helpers with
 * fixed answers go through tables of cases, while the random ones draw from generators with
 * constant seeds, so a failing run fails the same way again. The test framework builds a new
 * MyUtilTest for each test, so what one test draws from random_ never shifts the numbers of
 * another. The sorting tests share Stack, which turns a list of y values into a filled container
 * and its order into one string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "engine/platform/BrowserOpener.h"
#include "engine/platform/Random.h"
#include "src/common/MyUtil.h"

namespace {

using engine::Value;

// A seeded random source for one test.
class MyUtilTest : public ::testing::Test {
  protected:
    engine::RandomSource random_{12345};
};

TEST(MyUtilMoney, ConverYenString) {
    struct Case {
        double amount;
        const char* text;
    } cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, "1万"},
        {10005, "1万5"},
        {12345, "1万2345"},
        {1234567, "123万4567"},
        {30000000, "3000万"},
        {100000000, "1亿"},
        {100005000, "1亿5000"},
        {123456789, "1亿2345万6789"},
        {1000000000, "10亿"},
        {1234567890123, "1兆2345亿6789万123"},
        {1000000000000, "1兆"},
        {10000000000000000, "1京"},
        {1234.9, "1234"},
        {0.5, "0"},
        {-30000, "-3万"},
        {-1.5, "-2"},
        {-5000, "-5000"},
        {-123456789, "-1亿2345万6789"},
        {-0.0, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyUtil::converYenString(c.amount), c.text) << "amount " << c.amount;
}

// Here the groups after the first keep all four digits, zeros included: 50000 is "5万0000". The
// first group is padded only when it stands alone, so 5 gives "0005". Rounding goes down before
// padding, which makes -0.5 into "-0001".
TEST(MyUtilMoney, ConverFixYenString) {
    struct Case {
        double amount;
        const char* text;
    } cases[] = {
        {0, "0000"},
        {5, "0005"},
        {9999, "9999"},
        {12345, "1万2345"},
        {50000, "5万0000"},
        {100000000, "1亿0000万0000"},
        {1234567890123, "1兆2345亿6789万0123"},
        {1234.9, "1234"},
        {-5, "-0005"},
        {-50000, "-5万0000"},
        {-0.5, "-0001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyUtil::converFixYenString(c.amount), c.text) << "amount " << c.amount;
}

// The sign is no digit: -999 gets no comma, and -1234567 is grouped like its positive twin.
TEST(MyUtilMoney, Split3degitNumber) {
    struct Case {
        int64_t n;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-1234567, "-1,234,567"},
        {-999, "-999"},
    };
    for (const Case& c : cases) EXPECT_EQ(MyUtil::split3degitNumber(c.n), c.text) << c.n;
}

TEST_F(MyUtilTest, XGetRandomCoversBothEndsAndNothingElse) {
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i) ++seen[MyUtil::xGetRandom(random_, 5, 10)];
    // Six keys in all, together with a high count for each of 5 to 10 below, leave no room for a
    // value outside the range: a stray key would make seven, or take the place of a missing one.
    ASSERT_EQ(seen.size(), 6u);
    for (int v = 5; v <= 10; ++v) {
        EXPECT_GT(seen[v], 800) << v;  // about 1000 each
        EXPECT_LT(seen[v], 1200) << v;
    }
    // A range of one value has just one answer, whatever is drawn.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(MyUtil::xGetRandom(random_, 1, 1), 1);
    for (int i = 0; i < 100; ++i) {
        int v = MyUtil::xGetRandom(random_, -3, -1);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, -1);
    }
}

// The draw is lowest + floor(r * span) for the source's next r.
TEST(MyUtilRandom, XGetRandomUsesThePlatformDraw) {
    struct Case {
        int lo, hi;
    } cases[] = {{5, 10}, {0, 0}, {-7, 7}, {1, 100}};
    for (uint64_t seed = 1; seed <= 20; ++seed)
        for (const Case& c : cases) {
            // Two sources with the same seed give the same sequence, so probe shows the number
            // that src is about to hand to xGetRandom. With r = 0.5 the range 5 to 10 gives 5 +
            // floor(0.5 * 6) = 8. A fresh pair per case keeps both at their first draw.
            engine::RandomSource probe(seed), src(seed);
            double r = probe.next();
            EXPECT_EQ(MyUtil::xGetRandom(src, c.lo, c.hi),
                      c.lo + static_cast<int>(std::floor(r * (c.hi - c.lo + 1))));
        }
}

TEST_F(MyUtilTest, ShuffleKeepsElementsAndLeavesItsInputAlone) {
    Value input = Value::list({1, 2, 3, 4, 5, 6, 7, 8, "x", true});
    Value before = input.clone();
    bool reordered = false;
    for (int i = 0; i < 20; ++i) {
        Value out = MyUtil::shuffle(random_, input);
        EXPECT_EQ(input, before);
        ASSERT_EQ(out.asList()->size(), 10u);
        // Equal contents would not show a shared list, so the list pointers are compared as well.
        EXPECT_NE(out.asList(), input.asList());
        // A multiset ignores order but counts repeats, so a lost or doubled element shows.
        std::multiset<std::string> a, b;
        for (const Value& v : *out.asList()) a.insert(v.toString());
        for (const Value& v : *input.asList()) b.insert(v.toString());
        EXPECT_EQ(a, b);
        // A fair shuffle may return the original order now and then, so just one of the twenty has
        // to differ.
        if (!(out == input)) reordered = true;
    }
    EXPECT_TRUE(reordered);

    EXPECT_TRUE(MyUtil::shuffle(random_, Value::list()).asList()->empty());
    EXPECT_TRUE(MyUtil::shuffle(random_, std::vector<int>{}).empty());
    std::vector<int> v = {1, 2, 3};
    std::vector<int> out = MyUtil::shuffle(random_, v);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, v);
}

// Three elements have 3! = 6 orders, so 6000 shuffles give about 1000 each; the bounds leave 200
// either way.
TEST_F(MyUtilTest, ShuffleIsUniformOverOrders) {
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) ++orders[MyUtil::shuffle(random_, std::vector<int>{1, 2, 3})];
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, n] : orders) {
        EXPECT_GT(n, 800);
        EXPECT_LT(n, 1200);
    }
}

TEST(MyUtilClone, SharesNothingAndKeepsKinds) {
    Value entry = Value::record({{"kigyou", 7}, {"num", 5}, {"rate", 0.5}, {"name", "快乐便当"}});
    Value stock = Value::list({entry, Value::list({1, Value::list({2, 3})}), nullptr, false});
    Value copy = MyUtil::clone(stock);
    EXPECT_EQ(copy, stock);

    // Kinds are checked apart from equality, so a copy that turned 7 into a double or false into a
    // number fails here however == compares them.
    EXPECT_TRUE(copy.at(0).get("kigyou").isInt());
    EXPECT_TRUE(copy.at(0).get("rate").isDouble());
    EXPECT_TRUE(copy.at(2).isNull());
    EXPECT_TRUE(copy.at(3).isBool());

    // Changing the copy at every depth leaves the source as it was.
    (*copy.at(0).asRecord())["num"] = 0;
    (*copy.at(1).at(1).asList())[0] = 99;
    copy.asList()->pop_back();
    // Each check matches one change above: num stays 5 in the record, the first element of the
    // innermost list stays 2, and the outer list keeps its four entries.
    EXPECT_EQ(stock.at(0).get("num"), Value(5));
    EXPECT_EQ(stock.at(1).at(1).at(0), Value(2));
    EXPECT_EQ(stock.asList()->size(), 4u);
    EXPECT_NE(copy.at(0).asRecord(), stock.at(0).asRecord());
}

// A container whose children are named c0, c1 and so on in the order of the given y values.
// Sorting moves children inside box but never touches kids, so kids[i] is ci throughout a test.
struct Stack {
    std::shared_ptr<engine::Container> box = std::make_shared<engine::Container>();
    std::vector<engine::DisplayPtr> kids;
    explicit Stack(const std::vector<double>& ys) {
        for (size_t i = 0; i < ys.size(); ++i) {
            auto o = std::make_shared<engine::DisplayObject>();
            o->name = "c" + std::to_string(i);
            o->y = ys[i];
            box->addChild(o);
            kids.push_back(o);
        }
    }
    // Every name is followed by a space, the last one too, so expected strings must end in a
    // space.
    std::string order() const {
        std::string s;
        for (const auto& c : box->children()) s += c->name + " ";
        return s;
    }
};

// The objects passed in are spread by rising y over the slots they already hold together. With y
// values 5, 0, 1 and only c0 and c2 passed, c2 takes slot 0 and c0 slot 2; c1 stays between them
// although its y is the lowest.
TEST(MyUtilSortY, OrdersByYUsingOnlyTheObjectsSlots) {
    struct Case {
        std::vector<double> ys;
        std::vector<int> sorted;  // indexes into kids that take part
        const char* order;
    } cases[] = {
        {{10, 20, 30}, {0, 1, 2}, "c0 c1 c2 "},
        {{30, 20, 10}, {0, 1, 2}, "c2 c1 c0 "},
        {{30, 10, 20}, {0, 1, 2}, "c1 c2 c0 "},
        // c1 and c3 are not sorted and keep their slots.
        {{40, 0, 10, 99, 20}, {0, 2, 4}, "c2 c1 c4 c3 c0 "},
        {{5, 0, 1}, {0, 2}, "c2 c1 c0 "},
    };
    for (const Case& c : cases) {
        Stack s(c.ys);
        std::vector<engine::DisplayPtr> objs;
        for (int i : c.sorted) objs.push_back(s.kids[static_cast<size_t>(i)]);
        MyUtil::sortY(objs, *s.box);
        EXPECT_EQ(s.order(), c.order);
    }
}

TEST(MyUtilSortY, OneCallGivesTheFullOrderForEveryArrangement) {
    engine::RandomSource rnd(99);
    for (int round = 0; round < 300; ++round) {
        int n = MyUtil::xGetRandom(rnd, 1, 9);
        std::vector<double> ys;
        // Only six different y values for up to nine objects, so ties are common.
        for (int i = 0; i < n; ++i) ys.push_back(MyUtil::xGetRandom(rnd, 0, 5) * 10);
        Stack s(ys);
        std::vector<engine::DisplayPtr> objs, others;
        // A draw of 0 out of 0 to 2 leaves the object out, so about two thirds take part; a round
        // may also sort none.
        for (auto& k : s.kids) (MyUtil::xGetRandom(rnd, 0, 2) ? objs : others).push_back(k);
        std::map<const engine::DisplayObject*, int> otherSlots;
        for (auto& o : others) otherSlots[o.get()] = s.box->getChildIndex(o.get());

        // The list is shuffled first, because the result must not depend on the order in which the
        // objects are passed.
        MyUtil::sortY(MyUtil::shuffle(rnd, objs), *s.box);

        for (auto& [o, slot] : otherSlots) EXPECT_EQ(s.box->getChildIndex(o), slot);
        // Starts below the smallest possible y, which is 0, so the first sorted object passes.
        double lastY = -1;
        for (const auto& c : s.box->children()) {
            if (otherSlots.count(c.get())) continue;
            EXPECT_GE(c->y, lastY) << s.order();
            lastY = c->y;
        }
    }
}

TEST(MyUtilSortY, LeavesObjectsInOrderWhereTheyAre) {
    Stack s({10, 50, 20, 30});
    // Only c0 and c2 take part and are already in order; nothing moves.
    MyUtil::sortY({s.kids[0], s.kids[2]}, *s.box);
    EXPECT_EQ(s.order(), "c0 c1 c2 c3 ");
    // c1 is out of order: it goes to the top slot, the others keep their relative order.
    MyUtil::sortY(s.kids, *s.box);
    EXPECT_EQ(s.order(), "c0 c2 c3 c1 ");

    // Two neighbours out of order: the two trade places, the rest and ties stay put.
    Stack t({10, 30, 20, 40, 40});
    MyUtil::sortY(t.kids, *t.box);
    EXPECT_EQ(t.order(), "c0 c2 c1 c3 c4 ");
}

TEST(MyUtilMath, DistancesAndMagnitudes) {
    EXPECT_DOUBLE_EQ(MyUtil::_absXY({0, 0}, {3, 4}), 5.0);
    EXPECT_DOUBLE_EQ(MyUtil::_absXY({-1, -1}, {-1, -1}), 0.0);
    struct Case {
        double a, b;
        int32_t expected;
    } pairs[] = {{3, 10, 7}, {10, 3, 7}, {-2.5, 2.5, 5}, {0.2, 0.9, 0}, {1.5, -1, 2}};
    for (const Case& c : pairs) EXPECT_EQ(MyUtil::_abs2pt(c.a, c.b), c.expected) << c.a << c.b;
    struct One {
        double n;
        int32_t expected;
    } ones[] = {{-5.7, 5}, {5.7, 5}, {0, 0}, {-0.9, 0}, {-2147483648.0, 2147483647}};
    for (const One& c : ones) EXPECT_EQ(MyUtil::_abs(c.n), c.expected) << c.n;
}

// Keeps the addresses it is asked to open, or throws when fail is set; a failed call leaves no
// entry.
struct RecordingBrowser : engine::BrowserOpener {
    std::vector<std::string> opened;
    bool fail = false;
    void open(const std::string& url) override {
        if (fail) throw std::runtime_error("no browser");
        opened.push_back(url);
    }
};

TEST(MyUtilWeb, OpensThroughThePlatformAndIgnoresFailures) {
    MyUtil::webOpen(nullptr, "http://example.invalid/");  // no opener: nothing happens
    RecordingBrowser b;
    MyUtil::webOpen(&b, "http://example.invalid/a?x=1&y=2");
    EXPECT_EQ(b.opened, std::vector<std::string>{"http://example.invalid/a?x=1&y=2"});
    b.fail = true;
    EXPECT_NO_THROW(MyUtil::webOpen(&b, "http://example.invalid/b"));
}

}  // namespace
