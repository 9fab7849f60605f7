/*
 * Takes a WebView through its whole load: the page is fetched, its picture is fetched relative to
 * it, the size in the picture's header is judged, and the picture is decoded before onComplete
 * fires. The recording client answers nothing by itself, so each test decides when and how a
 * request ends, and running the queue delivers the outcome. Without a decoder the view falls back
 * to the page's title. Other tests cover replaced loads, size limits, followed links and logged
 * addresses.
 */
#include "engine/web/WebView.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/desktop/SdlPictureDecoder.h"
#include "engine/display/Stage.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/RecordingHttpClient.h"
#include "support/LogCapture.h"
#include "tools/appserver/Pictures.h"
#include "tools/appserver/Png.h"

using engine::RecordingHttpClient;
using engine::TaskQueue;
using engine::WebView;

namespace {

// The SDL decoder, counting what it is asked to decode and where.
struct CountingDecoder {
    // The decode function captures this, so the object must not move once built; the fixture keeps
    // it behind a unique_ptr.
    explicit CountingDecoder(TaskQueue& queue)
        : decoder(queue, [this](std::string_view b, const engine::PictureHeader& h) {
              ++calls;
              if (std::this_thread::get_id() == mainId) ++onMainThread;
              if (h.width * h.height > largest) largest = h.width * h.height;
              return engine::decodeWithSdl(b, h);
          }) {}
    // These counters are declared before the decoder, so they exist before its thread can use them
    // and are destroyed after it. They are atomic because the decode function runs on that thread.
    std::atomic<int> calls{0}, onMainThread{0};
    std::atomic<uint64_t> largest{0};
    // Taken where the object is built, which is the test's own thread.
    const std::thread::id mainId = std::this_thread::get_id();
    engine::PictureDecoder decoder;
};

// A view on a stage, answered by hand through the recording client; with the counting
// decoder when asked for.
struct Fixture {
    // The order of the members matters: the client needs the queue, and the view needs the stage,
    // the client and the decoder. Destruction runs the other way, so the view goes before what it
    // points to.
    TaskQueue queue;
    RecordingHttpClient http{queue};
    engine::Stage stage;
    std::unique_ptr<CountingDecoder> counting;
    WebView view;
    std::vector<std::string> completed;
    int errors = 0;
    std::vector<std::string> changes;
    bool cancelChanges = false;

    // With no counting decoder the view is given a null decoder.
    explicit Fixture(bool withDecoder = false)
        : counting(withDecoder ? std::make_unique<CountingDecoder>(queue) : nullptr),
          view(stage, &http, counting ? &counting->decoder : nullptr) {
        view.onComplete = [this](const std::string& t) { completed.push_back(t); };
        view.onError = [this] { ++errors; };
        view.onLocationChange = [this](WebView::LocationChange& c) {
            changes.push_back(c.target + " from " + c.current);
            if (cancelChanges) c.cancel();
        };
    }
    // Answers the last request with body and runs the deliveries.
    void answerLast(const std::string& body) {
        // The last request is the picture's once the page's answer has been delivered, so two
        // calls in a row answer first the page and then its picture.
        http.respond(http.requests().back().id, body);
        queue.runPending();
    }
    // A page with a picture, and the picture's bytes as its answer.
    void pageWithPicture(const std::string& picture) {
        // On return the picture has been delivered to the view, but its decoding may still be
        // under way; call decoded() to see the outcome.
        view.load("http://h/page");
        answerLast("<title>ad</title><img src=p>");
        answerLast(picture);
    }
    // Runs the deliveries until the decoder has answered (wall time: it has a thread).
    void decoded() {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (counting && counting->decoder.pending() > 0 &&
               std::chrono::steady_clock::now() < end) {
            queue.runPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Also covers a fixture without a decoder and a picture refused before decoding, where the
        // loop above does not run.
        queue.runPending();
    }
};

}  // namespace

// The httpad address is fetched as http, while location() goes on reporting the address as it was
// given.
TEST(WebView, AdSchemePageIsFetchedOverHttpAndItsPictureRelativeToIt) {
    Fixture f;
    f.view.load("httpad://127.0.0.1:9/ad/p.php?a=1");
    ASSERT_EQ(f.http.urls().back(), "http://127.0.0.1:9/ad/p.php?a=1");
    f.answerLast("<title>Good</title><img src='/pic.png'>");
    EXPECT_TRUE(f.completed.empty()) << "complete only once the picture is in";
    ASSERT_EQ(f.http.urls().back(), "http://127.0.0.1:9/pic.png");
    f.answerLast("not a picture");  // no decoder here: the page shows its title
    ASSERT_EQ(f.completed, std::vector<std::string>{"Good"});
    EXPECT_EQ(f.view.location(), "httpad://127.0.0.1:9/ad/p.php?a=1");
    EXPECT_FALSE(f.view.showsPicture());
}

TEST(WebView, ANewerLoadOrAStopSilencesTheOlderOne) {
    Fixture f;
    f.view.load("http://h/one");
    // Kept now, because after the second load back() names the newer request.
    auto first = f.http.requests().back().id;
    f.view.load("http://h/two");
    f.http.respond(first, "<title>old</title>");
    f.queue.runPending();
    EXPECT_TRUE(f.completed.empty());
    f.answerLast("<title>new</title>");
    EXPECT_EQ(f.completed, std::vector<std::string>{"new"});

    f.view.load("http://h/three");
    f.view.stop();
    // The request fails after stop(), so its failure must not reach onError.
    f.http.fail(f.http.requests().back().id);
    f.queue.runPending();
    EXPECT_EQ(f.errors, 0);
    EXPECT_FALSE(f.view.loading());
}

TEST(WebView, OversizedPagesAndPicturesAndFailedRequestsAreErrors) {
    Fixture f;
    f.view.load("http://h/big");
    // The spaces alone fill the limit; the 18 characters of the title element push the page over
    // it.
    f.answerLast("<title>big</title>" + std::string(WebView::kMaxPageBytes, ' '));
    EXPECT_EQ(f.errors, 1);

    f.view.load("http://h/pic");
    f.answerLast("<title>t</title><img src=p.png>");
    f.answerLast(std::string(WebView::kMaxPictureBytes + 1, 'x'));
    EXPECT_EQ(f.errors, 2);

    // A PNG header claiming 4096 x 10 pixels is refused before decoding.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x10\0\0\0\0\x0a\x08\x06\0\0\0", 29);
    // 4096 x 10 is just 40,960 pixels, far fewer than the 2048 x 2048 accepted in a later test, so
    // it is the width that is refused. The fixture has no decoder, so the verdict comes from the
    // header alone.
    f.view.load("http://h/wide");
    f.answerLast("<title>t</title><img src=p.png>");
    f.answerLast(png);
    EXPECT_EQ(f.errors, 3);

    // The fourth error comes from the page request itself. Each failure counts once, and none of
    // the four loads may complete.
    f.view.load("http://h/missing");
    f.http.fail(f.http.requests().back().id);
    f.queue.runPending();
    EXPECT_EQ(f.errors, 4);
    EXPECT_TRUE(f.completed.empty());
}

TEST(WebView, AReleaseInsideTheShownViewGoesToTheViewNotTheStage) {
    Fixture f;
    int stageReleases = 0;
    f.stage.on(engine::EventType::Release, [&](engine::InputEvent&) { ++stageReleases; });
    engine::InputDispatcher input(f.stage);
    // A press and a release at the same point, 10 apart in time, sent through the dispatcher so
    // that it has to choose between the view and the stage.
    auto tapAt = [&](engine::Point p) {
        input.dispatch({engine::RawPointer::Kind::Down, p, 0});
        input.dispatch({engine::RawPointer::Kind::Up, p, 10});
    };
    f.view.load("http://h/page");
    f.answerLast("<title>t</title><a href='/landing'>");
    // The viewport covers y from 860 to 960: a tap at 900 lands inside it, one at 500 outside.
    f.view.setViewport({0, 860, 640, 100});

    // Cancelling inside onLocationChange keeps the view on its page, but the release still belongs
    // to the view and must not reach the stage.
    f.cancelChanges = true;
    tapAt({320, 900});
    EXPECT_EQ(stageReleases, 0);
    ASSERT_EQ(f.changes, std::vector<std::string>{"http://h/landing from http://h/page"});
    EXPECT_EQ(f.view.location(), "http://h/page") << "cancelled: the view stays";

    f.cancelChanges = false;
    tapAt({320, 900});
    EXPECT_EQ(f.view.location(), "http://h/landing") << "followed: the target loads in the view";
    EXPECT_EQ(f.http.urls().back(), "http://h/landing");

    // Outside the viewport, or with the view hidden, the stage hears it.
    tapAt({320, 500});
    // Two ways to hide the view: moved above the screen, and given an empty viewport. In both, y =
    // 900 is no longer covered.
    f.view.setViewport({0, -1000, 640, 100});
    tapAt({320, 900});
    f.view.setViewport({});
    tapAt({320, 900});
    // One release outside the viewport and two with the view hidden. The two taps inside it
    // account for the two changes.
    EXPECT_EQ(stageReleases, 3);
    EXPECT_EQ(f.changes.size(), 2u);
}

// httpad is on the list although load() accepts it: a page may not send the view to such an
// address through a link.
TEST(WebView, LinksThatAreNotHttpDoNothing) {
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "httpad://h/x",
                             "mailto:a@b", "data:text/html,hi"}) {
        Fixture f;
        f.view.load("http://h/page");
        f.answerLast(std::string("<title>t</title><a href=\"") + link + "\">");
        f.view.setViewport({0, 0, 100, 100});
        // Loading the page made a request already, so the check is that the number does not grow.
        size_t before = f.http.requests().size();
        // Stands for a release inside the view without going through a dispatcher.
        f.view.released();
        EXPECT_TRUE(f.changes.empty()) << link;
        EXPECT_EQ(f.http.requests().size(), before) << link;
    }
}

TEST(WebView, HostilePicturesAreErrorsAndNoneIsDecoded) {
    for (const auto& hostile : appserver::hostilePictures()) {
        SCOPED_TRACE(hostile.name);
        Fixture f(true);
        // The checks below read the counters directly. A picture refused by its header never
        // reaches the decode function, so calls and largest both stay at 0.
        CountingDecoder& counting = *f.counting;
        f.pageWithPicture(hostile.bytes);
        f.decoded();
        EXPECT_EQ(f.errors, 1);
        EXPECT_TRUE(f.completed.empty());
        // Only the PNG cut short has a size that may be decoded: it fails there.
        EXPECT_EQ(counting.calls, hostile.name == "png-truncated" ? 1 : 0);
        EXPECT_LE(counting.largest, uint64_t{WebView::kMaxPicturePixels});
        EXPECT_EQ(counting.onMainThread, 0);
        EXPECT_FALSE(f.view.loading());
    }
}

TEST(WebView, OnlyPicturesOfACheckedSizeAreDecodedAndShown) {
    // The limits are tested from both sides: 2048 x 2048 passes, while 2049 x 1 fails on its width
    // despite having few pixels. The TGA is a mere 2 x 2 with 16 bytes of pixels, so it is refused
    // for its format and not for its size.
    struct Case {
        const char* what;
        std::string file;
        bool shown;
    } cases[] = {
        {"gif 2048 x 2048", appserver::gifPicture(2048, 2048), true},
        {"svg", appserver::svgPicture(300, 50), true},
        {"jpeg", appserver::jpegPicture(8, 8), true},
        {"gif 2049 wide", appserver::gifPicture(2049, 1), false},
        {"tga, whose size is not checked",
         std::string("\0\0\2\0\0\0\0\0\0\0\0\0\x02\0\x02\0\x20\0", 18) + std::string(16, '\x7f'),
         false},
        {"text", "not a picture", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(true);
        CountingDecoder& counting = *f.counting;
        f.pageWithPicture(c.file);
        // A good picture is still with the decoder at this point, its answer waiting for the
        // queue; a refused one never completes.
        EXPECT_TRUE(f.completed.empty()) << "complete only once decoded";
        f.decoded();
        EXPECT_EQ(f.completed.size(), c.shown ? 1u : 0u);
        EXPECT_EQ(f.errors, c.shown ? 0 : 1);
        EXPECT_EQ(f.view.showsPicture(), c.shown);
        // A refused picture must fail with no decode call at all, which shows that the header
        // decided.
        EXPECT_EQ(counting.calls, c.shown ? 1 : 0);
        EXPECT_EQ(counting.onMainThread, 0);
    }
}

TEST(WebView, ANewerLoadDropsThePictureBeingDecoded) {
    Fixture f(true);
    f.view.load("http://h/one");
    f.answerLast("<title>one</title><img src=p>");
    f.answerLast(appserver::adPicture(40, 40, 0xFF000000, 0xFFFFFFFF));
    EXPECT_TRUE(f.view.loading()) << "decoding";
    // Replaces the first load while its picture is being decoded. That result must neither
    // complete the page nor count as an error.
    f.view.load("http://h/two");
    f.decoded();
    EXPECT_TRUE(f.completed.empty());
    // The last request is now the second page's, so this answers that one.
    f.answerLast("<title>two</title>");
    EXPECT_EQ(f.completed, std::vector<std::string>{"two"});
    EXPECT_EQ(f.errors, 0);
}

TEST(WebView, RelativeLinksOfAnAdPageLeaveAsHttp) {
    const char* base = "httpad://127.0.0.1:9/ad/tobrel/page.php?app_id=84&xram=5";
    struct Case {
        const char* href;
        const char* link;
    } cases[] = {
        {"/landing", "http://127.0.0.1:9/landing"},
        {"//h/landing", "http://h/landing"},
        {"landing", "http://127.0.0.1:9/ad/tobrel/landing"},
        {"https://h/x", "https://h/x"},
        {"httpad://h/x", "httpad://h/x"},  // absolute: as written, and not followed
    };
    for (const Case& c : cases) {
        Fixture f;
        f.view.load(base);
        f.answerLast(std::string("<title>t</title><a href=\"") + c.href + "\">");
        EXPECT_EQ(f.view.link(), c.link) << c.href;
    }
}

TEST(WebView, AddressesFromAPageAreLoggedWithTheirControlCharactersEscaped) {
    LogCapture log;
    Fixture f;
    f.view.load("http://h/page");
    // The entity &#27; decodes to the escape character, so the picture's address holds a raw
    // control byte. Written to a terminal as it is, the sequence would turn the text red.
    f.answerLast("<title>t</title><img src=\"/a&#27;[31mred\">");
    f.queue.runPending();
    std::string said = log.take();
    // The log must spell the byte out as the four characters \x1b; the next check makes sure that
    // no raw escape character got in anywhere else.
    EXPECT_NE(said.find("refusing to fetch \"http://h/a\\x1b[31mred\""), std::string::npos) << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos);
}
