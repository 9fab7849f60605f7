/*
 * Pins down the master text format from file to typed value: line ends become carriage returns,
 * these separate rows, and commas separate the fields of a list row. Parsed rows are compared as
 * short strings made by show() and shows(), so that a failure prints the whole result. The loader
 * tests read fixture files, one per key, and look at the outcome through Tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/services/MasterText.h"
#include "src/services/Tables.h"

namespace {

// A parsed row written back as a short description: "t:<text>" or "l:<f1>|<f2>|…".
std::string show(const MasterRow& r) {
    // The prefix keeps two results apart that hold the same characters: "3," gives "l:3" while "3"
    // gives "t:3".
    if (!r.isList) return "t:" + r.text;
    std::string s = "l:";
    for (size_t i = 0; i < r.fields.size(); ++i) s += (i ? "|" : "") + r.fields[i];
    return s;
}

std::vector<std::string> shows(const std::string& text) {
    std::vector<std::string> out;
    for (const MasterRow& r : parseMasterText(text)) out.push_back(show(r));
    return out;
}

TEST(MasterText, RowsFieldsAndLineBreaks) {
    // Empty fields are dropped, so a blank between commas cannot hold a place: "a,,b," has two
    // fields. In a text row the first @ and the first ＠ each become a line break, while a second
    // one of the same kind stays as written.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"plain rows", "a\rb\rc", {"t:a", "t:b", "t:c"}},
        {"runs of commas", "a,,b,", {"l:a|b"}},
        {"leading comma", ",a,b", {"l:a|b"}},
        {"one field list", "3,", {"l:3"}},
        {"only commas", ",,,", {"l:"}},
        {"full-width comma is text", "好，很好", {"t:好，很好"}},
        {"two at signs", "ab@cd@ef", {"t:ab\rcd@ef"}},
        {"full-width then plain at", "ab＠cd@ef", {"t:ab\rcd\ref"}},
        {"two full-width at signs", "a＠b＠c", {"t:a\rb＠c"}},
        {"at sign in a list", "x@y,z＠w", {"l:x\ry|z\rw"}},
        {"empty rows skipped", "\ra\r\r\rb\r", {"t:a", "t:b"}},
        {"trailing carriage return", "a\r", {"t:a"}},
        {"line feed is no separator", "a\nb\rc", {"t:a\nb", "t:c"}},
        {"blank row counts", "a\r \rb", {"t:a", "t: ", "t:b"}},
        {"empty text", "", {}},
        {"only separators", "\r\r\r", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(shows(c.text), c.rows) << c.name;
}

TEST(MasterText, RowAnswerShapes) {
    MasterRow list = parseMasterText("a,,b,")[0];
    // Joined from the fields that were kept, so the doubled and trailing commas of the source do
    // not come back.
    EXPECT_EQ(list.asText(), "a,b");
    EXPECT_EQ(list.asFields(), (std::vector<std::string>{"a", "b"}));
    MasterRow text = parseMasterText("abc")[0];
    EXPECT_EQ(text.asText(), "abc");
    EXPECT_EQ(text.asFields(), std::vector<std::string>{"abc"});
}

TEST(MasterText, FileLineEndsBecomeCarriageReturns) {
    // A CR LF pair counts as one line end, and a byte order mark is dropped. That mark stands in a
    // literal of its own because a hex escape would otherwise take the following "a" as another
    // digit.
    struct Case {
        std::string file, text;
    } cases[] = {
        {"a\nb\n", "a\rb\r"},
        {"a\r\nb\r\n", "a\rb\r"},
        {"a\r\n\r\nb", "a\r\rb"},
        {"a\rb", "a\rb"},
        {"\xEF\xBB\xBF"
         "a\n",
         "a\r"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(masterFileToText(c.file), c.text);
}

TEST(MasterText, LoaderReadsOneFilePerKey) {
    TextMasta t = loadTextMasta(VELMORA_FIXTURE_DIR "/master/loader", {"nameMasta", "lowMasta"});
    Tables tables(t);
    EXPECT_EQ(tables.getNameMasta(1), "李小龙");
    EXPECT_EQ(tables.getNameMasta(2), "王美丽");
    EXPECT_EQ(tables.getNameMasta(3), "张三");
    EXPECT_EQ(tables.getSendenLowMasta(2), (std::vector<int>{3, 4}));
}

TEST(MasterText, LoaderNamesAMissingKey) {
    try {
        loadTextMasta(VELMORA_FIXTURE_DIR "/master/loader", {"nameMasta", "payMasta"});
        // FAIL leaves the test, so it is reached only if nothing was thrown. An exception of
        // another type is not caught below and fails the test as well.
        FAIL() << "a missing table loaded";
    } catch (const MasterTextError& e) {
        EXPECT_NE(std::string(e.what()).find("payMasta"), std::string::npos) << e.what();
    }
}

}  // namespace
