/*
 * Holds the screens' stateless helpers. Both money texts cut the amount into four-digit groups
 * with groupsOf and differ in how they write zeros. The random helpers scale one draw of the
 * source to a range, and the magnitude helpers share a saturating conversion to 32 bits. sortY
 * alone changes something it is given, the container's child order.
 */
#include "src/common/MyUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

#include "engine/platform/BrowserOpener.h"
#include "engine/platform/Random.h"

namespace {

// Indexed by the group's place from the right; each unit is 10000 times the one before it.
const char* const kUnits[] = {"", "万", "亿", "兆", "京", "垓"};

// The rounded-down amount cut into groups of four digits, leftmost first.
struct Groups {
    bool negative = false;
    std::vector<std::string> parts;
};

// 1234567 has seven digits, so the first group takes 7 % 4 = 3 of them: "123", "4567". Rounding
// goes down, not toward zero: -0.5 gives a negative "1".
Groups groupsOf(double amount) {
    Groups g;
    double v = std::floor(amount);
    // NaN and the infinities become 0, since they would print as words instead of digits.
    if (!std::isfinite(v) || v == 0) v = 0;
    g.negative = v < 0;
    // The largest double has 309 digits before the point, so the text fits.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(v));
    std::string digits = buf;
    size_t first = digits.size() % 4;
    // A digit count divisible by four starts with a full group, not an empty one.
    if (first == 0) first = 4;
    g.parts.push_back(digits.substr(0, first));
    for (size_t i = first; i < digits.size(); i += 4) g.parts.push_back(digits.substr(i, 4));
    return g;
}

// The unit of the group at place p counted from the right (0 is the last group).
const char* unitAt(size_t p) {
    return p < sizeof kUnits / sizeof kUnits[0] ? kUnits[p] : "";
}

bool isZero(const std::string& group) {
    return group.find_first_not_of('0') == std::string::npos;
}

std::string withoutLeadingZeros(const std::string& group) {
    size_t i = group.find_first_not_of('0');
    return i == std::string::npos ? "0" : group.substr(i);
}

// Saturates at the int32 limits and maps NaN to 0, because casting a double that does not fit is
// undefined.
int32_t truncToInt32(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}

}  // namespace

// A zero group after the first writes neither digits nor unit, and later groups lose their leading
// zeros: 100000050 splits into "1", "0000", "0050" and gives "1亿50".
std::string MyUtil::converYenString(double amount) {
    Groups g = groupsOf(amount);
    size_t n = g.parts.size();
    std::string out = g.negative ? "-" : "";
    for (size_t i = 0; i < n; ++i) {
        const std::string& part = g.parts[i];
        size_t place = n - 1 - i;
        bool zero = isZero(part);
        // The first group is written even when zero, so that 0 reads "0" and not an empty text.
        if (i == 0)
            out += part;
        else if (!zero)
            out += withoutLeadingZeros(part);
        if (place > 0 && !zero) out += unitAt(place);
    }
    return out;
}

std::string MyUtil::converFixYenString(double amount) {
    Groups g = groupsOf(amount);
    size_t n = g.parts.size();
    // Only a lone group can be short at the end, so only it is padded: 50 gives "0050".
    if (n == 1) g.parts[0].insert(0, 4 - g.parts[0].size(), '0');
    std::string out = g.negative ? "-" : "";
    for (size_t i = 0; i < n; ++i) {
        out += g.parts[i];
        if (i + 1 < n) out += unitAt(n - 1 - i);
    }
    return out;
}

// Works on the text, so the lowest int64 needs no negation. For -1234567 the sign is skipped,
// seven digits remain, and commas fall before digits 1 and 4 (counted from 0): "-1,234,567".
std::string MyUtil::split3degitNumber(int64_t n) {
    const std::string digits = std::to_string(n);
    const size_t first = n < 0 ? 1 : 0;  // past the sign
    const size_t count = digits.size() - first;
    std::string out(digits, 0, first);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) out += ',';
        out += digits[first + i];
    }
    return out;
}

std::string MyUtil::replaceFirst(std::string text, const std::string& token,
                                 const std::string& value) {
    // An empty token would be found at position 0 and put the value in front, so it counts as not
    // found.
    size_t at = token.empty() ? std::string::npos : text.find(token);
    if (at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

// The span is taken in double, so a wide range cannot overflow int. For 3 to 5 the span is 3, and
// a draw of 0.7 gives 3 + floor(2.1) = 5.
int MyUtil::xGetRandom(engine::RandomSource& random, int lowest, int highest) {
    double span = static_cast<double>(highest) - static_cast<double>(lowest) + 1;
    return static_cast<int>(lowest + static_cast<int64_t>(std::floor(random.next() * span)));
}

// count must be at least 1, as count - 1 would wrap at 0; shuffle calls this only while elements
// remain.
size_t MyUtil::pick(engine::RandomSource& random, size_t count) {
    size_t i = static_cast<size_t>(std::floor(random.next() * static_cast<double>(count)));
    return std::min(i, count - 1);
}

// A value that is not a list gives a new empty list.
engine::Value MyUtil::shuffle(engine::RandomSource& random, const engine::Value& list) {
    auto l = list.asList();
    if (!l) return engine::Value::list();
    return engine::Value::list(shuffle(random, *l));
}

engine::Value MyUtil::clone(const engine::Value& v) {
    return v.clone();
}

// Objects in slots 2, 5 and 7 with y 30, 10 and 20 end with y 10 in slot 2, y 20 in slot 5 and y
// 30 in slot 7.
void MyUtil::sortY(const std::vector<engine::DisplayPtr>& objects, engine::Container& container) {
    struct Entry {
        engine::DisplayObject* object;
        int slot;
    };
    std::vector<Entry> entries;
    for (const auto& o : objects) {
        if (!o) continue;
        int i = container.getChildIndex(o.get());
        if (i < 0) continue;  // not ours to restack
        entries.push_back({o.get(), i});
    }
    std::vector<int> slots;
    for (const Entry& e : entries) slots.push_back(e.slot);
    std::sort(slots.begin(), slots.end());
    // Ties keep their current order, so they never move.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.object->y != b.object->y ? a.object->y < b.object->y : a.slot < b.slot;
    });
    // Fill the slots from the lowest up by swapping: a swap leaves every other child where it
    // is, so one call gives the whole order and children outside the list never move.
    for (size_t i = 0; i < entries.size(); ++i) {
        // Read afresh on each pass, because earlier swaps may have changed who sits in this slot.
        engine::DisplayObject* there = container.getChildAt(slots[i]).get();
        if (there != entries[i].object) container.swapChildren(entries[i].object, there);
    }
}

double MyUtil::_absXY(engine::Point a, engine::Point b) {
    double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// 3.2 and 5.9 differ by 2.7 and give 2.
int32_t MyUtil::_abs2pt(double a, double b) {
    return truncToInt32(std::max(a, b) - std::min(a, b));
}

int32_t MyUtil::_abs(double n) {
    int32_t t = truncToInt32(n);
    // The magnitude of the lowest int32 does not fit in the type, so the highest stands in for it.
    return t == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max()
                                                    : (t < 0 ? -t : t);
}

void MyUtil::webOpen(engine::BrowserOpener* browser, const std::string& url) {
    if (!browser) return;
    try {
        browser->open(url);
    } catch (const std::exception&) {
        // The browser is a courtesy; the game goes on without it.
    }
}
