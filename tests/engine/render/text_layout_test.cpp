#include <gtest/gtest.h>

#include "engine/display/TextField.h"
#include "engine/display/TextLayout.h"

using namespace engine;

namespace {

// CJK one em, anything else half an em, lines 1.5 em: round numbers to check against.
struct FixedMetrics : TextMetrics {
    double advance(std::string_view s, double size, bool) const override {
        double w = 0;
        size_t i = 0;
        while (i < s.size()) w += isCjk(decodeUtf8(s, i)) ? size : size / 2;
        return w;
    }
    double lineHeight(double size) const override { return size * 1.5; }
};

class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override { installTextMetrics(std::make_shared<FixedMetrics>()); }
    void TearDown() override { installTextMetrics(nullptr); }

    static TextFieldPtr field(const std::string& text, double width, bool wrap) {
        auto t = std::make_shared<TextField>();
        t->text = text;
        t->boxWidth = width;
        t->wordWrap = wrap;
        t->format.size = 20;
        return t;
    }
    static std::vector<std::string> lines(const TextField& t) {
        std::vector<std::string> out;
        for (const auto& l : t.layout().lines) {
            std::string s;
            for (const auto& p : l.pieces) s += p.text;
            out.push_back(s);
        }
        return out;
    }
};

}  // namespace

TEST_F(TextLayoutTest, BreaksAtCarriageReturnsAndNewlines) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"一\r二", {"一", "二"}},       {"一\n二", {"一", "二"}},
        {"一\r\n二", {"一", "二"}},      // one break, not two
        {"一\r\r二", {"一", "", "二"}},  // an empty line keeps its place
        {"一\r", {"一", ""}},           {"", {""}},
    };
    for (const Case& c : cases) {
        auto t_p = field(c.text, 500, false);
        TextField& t = *t_p;
        EXPECT_EQ(lines(t), c.lines) << c.text;
    }
    auto t_p = field("一\r\r二", 500, false);
    TextField& t = *t_p;
    EXPECT_DOUBLE_EQ(t.textHeight(), 3 * 30);
    EXPECT_DOUBLE_EQ(t.layout().lines[2].y, kTextGutter + 60);
}

TEST_F(TextLayoutTest, WrapsChineseBetweenAnyCharactersAndKeepsLatinWords) {
    // 4 CJK characters fit in 84 - 4 (gutters) = 80 units.
    auto cjk_p = field("职业介绍所欢迎光临本店", 84, true);
    TextField& cjk = *cjk_p;
    EXPECT_EQ(lines(cjk), (std::vector<std::string>{"职业介绍", "所欢迎光", "临本店"}));
    for (const auto& l : cjk.layout().lines) EXPECT_LE(l.width, 80);

    // "Velmora" (70) does not fit after "职业" (40) in 80: it moves whole to the next line.
    auto mixed_p = field("职业Velmora", 84, true);
    TextField& mixed = *mixed_p;
    EXPECT_EQ(lines(mixed), (std::vector<std::string>{"职业", "Velmora"}));

    // Spaces break too, and the next line does not start with one.
    auto words_p = field("ab cd ef", 54, true);
    TextField& words = *words_p;  // 50 units: "ab cd" is exactly 50
    EXPECT_EQ(lines(words), (std::vector<std::string>{"ab cd ", "ef"}));
    EXPECT_DOUBLE_EQ(words.layout().lines[0].width, 50);

    // A word longer than the line breaks between its letters.
    auto longWord_p = field("abcdefghijkl", 44, true);
    TextField& longWord = *longWord_p;
    EXPECT_EQ(lines(longWord), (std::vector<std::string>{"abcd", "efgh", "ijkl"}));

    // Closing punctuation never starts a line: at a wrap it takes the character before it
    // along, so the line stays inside the box.
    auto punct_p = field("职业介绍。好的", 84, true);
    TextField& punct = *punct_p;
    EXPECT_EQ(lines(punct), (std::vector<std::string>{"职业介", "绍。好的"}));
    for (const auto& l : punct.layout().lines) EXPECT_LE(l.width, 80);
    auto marks_p = field("职业介绍）。好", 84, true);
    EXPECT_EQ(lines(*marks_p), (std::vector<std::string>{"职业介", "绍）。好"}));

    // Without wordWrap nothing breaks at the width.
    auto noWrap_p = field("职业介绍所欢迎光临", 84, false);
    TextField& noWrap = *noWrap_p;
    EXPECT_EQ(lines(noWrap).size(), 1u);
}

TEST_F(TextLayoutTest, AWrappedParagraphNeverEndsOnOneCharacterAlone) {
    // Boxes of 84 hold 4 CJK characters (80 units), of 44 two, or 8 Latin letters and spaces.
    struct Case {
        const char* why;
        const char* text;
        double width;
        std::vector<std::string> lines;
    } cases[] = {
        {"the line before gives one", "职业介绍所欢迎光临", 84, {"职业介绍", "所欢迎", "光临"}},
        {"a character with its closing mark counts as alone",
         "好的今天就到这里吧。",
         84,
         {"好的今天", "就到这", "里吧。"}},
        {"a closing mark goes down with the character before it",
         "我们去，好",
         84,
         {"我们", "去，好"}},
        {"two left on the last line are fine", "职业介绍所欢", 84, {"职业介绍", "所欢"}},
        {"the line before keeps two or gives none", "一二三", 44, {"一二", "三"}},
        {"a line break is no wrap", "一二三四\r五", 84, {"一二三四", "五"}},
        {"each paragraph on its own",
         "一二三四五\r六七八九十",
         84,
         {"一二三", "四五", "六七八", "九十"}},
        {"a Latin word goes down whole", "ab cd ef g", 84, {"ab cd ", "ef g"}},
        {"a one-line text is left alone", "吧。", 84, {"吧。"}},
    };
    for (const Case& c : cases) {
        auto t = field(c.text, c.width, true);
        EXPECT_EQ(lines(*t), c.lines) << c.why;
        for (const auto& l : t->layout().lines) EXPECT_LE(l.width, c.width - 4) << c.why;
    }
    // Without wordWrap nothing moves.
    EXPECT_EQ(lines(*field("一二三四\r五", 84, false)),
              (std::vector<std::string>{"一二三四", "五"}));
}

TEST_F(TextLayoutTest, MeasuredSizeGrowsWithTheText) {
    double last = 0;
    std::string s;
    for (const char* piece : {"职", "业", "a", "介绍所"}) {
        s += piece;
        auto t_p = field(s, 500, false);
        TextField& t = *t_p;
        EXPECT_GT(t.textWidth(), last) << s;
        last = t.textWidth();
    }
    EXPECT_DOUBLE_EQ(last, 5 * 20 + 10);
    EXPECT_DOUBLE_EQ(field("一\r二", 500, false)->textHeight(), 60);
    // Changing the format is seen by the cached layout.
    auto t_p = field("一二", 500, false);
    TextField& t = *t_p;
    EXPECT_DOUBLE_EQ(t.textWidth(), 40);
    t.format.size = 30;
    EXPECT_DOUBLE_EQ(t.textWidth(), 60);
}

TEST_F(TextLayoutTest, AlignmentOffsetsEachLine) {
    struct Case {
        TextAlign align;
        double x0, x1;
    } cases[] = {
        {TextAlign::Left, 2, 2},
        {TextAlign::Center, 2 + (100 - 40) / 2.0, 2 + (100 - 20) / 2.0},
        {TextAlign::Right, 2 + 60, 2 + 80},
    };
    for (const Case& c : cases) {
        auto t_p = field("一二\r三", 104, false);
        TextField& t = *t_p;
        t.format.align = c.align;
        ASSERT_EQ(t.layout().lines.size(), 2u);
        EXPECT_DOUBLE_EQ(t.layout().lines[0].x, c.x0) << int(c.align);
        EXPECT_DOUBLE_EQ(t.layout().lines[1].x, c.x1) << int(c.align);
        EXPECT_DOUBLE_EQ(t.layout().lines[0].pieces[0].x, c.x0);
    }
}

TEST_F(TextLayoutTest, HtmlTemplateKeepsItsFormatWhenATokenIsReplaced) {
    TextField t;
    t.format.size = 20;
    t.boxWidth = 500;
    t.setHtmlText(
        "<font color=\"#00FF00\" size=\"30\">借款 <b>AAAA</b>円</font><br>下一行 &amp; &lt;b&gt;");
    EXPECT_EQ(t.text, "借款 AAAA円\r下一行 & <b>");
    std::string html = t.htmlText();
    html.replace(html.find("AAAA"), 4, "１２万");
    t.setHtmlText(html);
    EXPECT_EQ(t.text, "借款 １２万円\r下一行 & <b>");
    std::vector<TextRun> runs = t.runs();
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "借款 ");
    EXPECT_EQ(runs[0].format.color, 0xFF00FF00u);
    EXPECT_DOUBLE_EQ(runs[0].format.size, 30);
    EXPECT_FALSE(runs[0].format.bold);
    EXPECT_EQ(runs[1].text, "１２万");
    EXPECT_TRUE(runs[1].format.bold);
    EXPECT_EQ(runs[1].format.color, 0xFF00FF00u);
    // The text after </font> falls back to the field's own format.
    EXPECT_DOUBLE_EQ(runs.back().format.size, 20);
    EXPECT_EQ(t.layout().lines.size(), 2u);

    // Writing plain text afterwards drops the markup's formats.
    t.text = "plain";
    EXPECT_EQ(t.runs().size(), 1u);
    EXPECT_EQ(t.runs()[0].format.color, t.format.color);
    TextField back;
    back.setHtmlText(t.htmlText());
    EXPECT_EQ(back.text, "plain");
    EXPECT_DOUBLE_EQ(back.runs()[0].format.size, 20);
}

TEST_F(TextLayoutTest, HtmlParagraphAlignmentAndBadMarkup) {
    TextField t;
    t.boxWidth = 104;
    t.format.size = 20;
    t.setHtmlText("<p align=\"right\">一</p><p align=\"center\">二</p>");
    EXPECT_EQ(t.text, "一\r二");
    ASSERT_EQ(t.layout().lines.size(), 2u);
    EXPECT_DOUBLE_EQ(t.layout().lines[0].x, 2 + 80);
    EXPECT_DOUBLE_EQ(t.layout().lines[1].x, 2 + 40);

    // Unclosed and unknown tags, stray ampersands, a bad colour: no crash, text survives.
    TextField bad;
    bad.setHtmlText("<blink>a</b></font> & b <font color=\"#GGHHII\">c<font");
    EXPECT_EQ(bad.text, "a & b c<font");
    EXPECT_EQ(bad.runs()[0].format.color, bad.format.color);
}
