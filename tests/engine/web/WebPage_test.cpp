#include "engine/web/WebPage.h"

#include <gtest/gtest.h>

#include <chrono>

using engine::resolveUrl;
using engine::WebPage;

TEST(WebPage, ReadsOnlyTheTitleTheFirstPictureAndTheFirstLink) {
    struct Case {
        const char* html;
        const char* title;
        const char* picture;
        const char* link;
    } cases[] = {
        {"<title>Ads</title><a href='/x'><img src=\"p.png\"></a><a href=/y>", "Ads", "p.png", "/x"},
        // Tags stripped, entities decoded, controls dropped, line breaks made spaces.
        {"<TITLE>\n <b>Tom</b> &amp; Jerry&#33;\x01&#x4E2D;\t</TITLE>", "Tom & Jerry!中", "", ""},
        // Nothing counts inside a script, a style or a comment.
        {"<script>document.title='Not'; x='<img src=evil.png>'</script><!-- <a href=/c> -->"
         "<style>a{}</style><title>ok</title><a href=\"/real\">",
         "ok", "", "/real"},
        // A tag that only starts like img or a is another tag.
        {"<abbr href=/no><imgx src=no.png><a  class=b HREF = \"/yes\" >", "", "", "/yes"},
        {"no markup at all", "", "", ""},
        {"<title>unclosed", "unclosed", "", ""},
    };
    for (const Case& c : cases) {
        WebPage p = WebPage::read(c.html);
        EXPECT_EQ(p.title, c.title) << c.html;
        EXPECT_EQ(p.picture, c.picture) << c.html;
        EXPECT_EQ(p.link, c.link) << c.html;
    }
}

TEST(WebPage, LinksResolveAgainstThePageAddress) {
    const std::string base = "httpad://127.0.0.1:8/ad/tobrel/page.php?app_id=84&xram=5";
    struct Case {
        const char* ref;
        const char* want;
    } cases[] = {
        {"http://other.example/x", "http://other.example/x"},
        {"javascript:alert(1)", "javascript:alert(1)"},
        {"//cdn.example/p.png", "httpad://cdn.example/p.png"},
        {"/pictures/a.png", "httpad://127.0.0.1:8/pictures/a.png"},
        {"b.png", "httpad://127.0.0.1:8/ad/tobrel/b.png"},
        {"?w=2", "httpad://127.0.0.1:8/ad/tobrel/page.php?w=2"},
        {"#top", "httpad://127.0.0.1:8/ad/tobrel/page.php?app_id=84&xram=5#top"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(resolveUrl(base, c.ref), c.want) << c.ref;
    EXPECT_EQ(resolveUrl("http://h", "x"), "http://h/x");
}

TEST(WebPage, ShownTitlesKeepWholeCharacters) {
    EXPECT_EQ(engine::firstCharacters("底部横幅广告", 2), "底部");
    EXPECT_EQ(engine::firstCharacters("ab", 80), "ab");
    EXPECT_EQ(engine::firstCharacters(std::string(100, 'x'), 80).size(), 80u);
}

TEST(WebPage, APageOfAmpersandsIsReadInTimeLinearInItsSize) {
    // 2 MB of '&' in the title, the link and the picture: the decoder once searched to the
    // end of the text for every one (seconds here); read in one pass it takes milliseconds.
    // The bound is a hundred times that, for a loaded machine and the sanitizers.
    const std::string amps(2 << 20, '&');
    const std::string html =
        "<title>" + amps + "</title><a href=\"" + amps + "&amp;\"><img src=\"" + amps + "\">";
    auto start = std::chrono::steady_clock::now();
    WebPage p = WebPage::read(html);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(p.title, amps);
    EXPECT_EQ(p.link, amps + "&");
    EXPECT_EQ(p.picture, amps);
    EXPECT_LT(took, std::chrono::seconds(3));
}
