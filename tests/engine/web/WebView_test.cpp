#include "engine/web/WebView.h"

#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/RecordingHttpClient.h"

using engine::RecordingHttpClient;
using engine::TaskQueue;
using engine::WebView;

namespace {

// A view on a stage, answered by hand through the recording client.
struct Fixture {
    TaskQueue queue;
    RecordingHttpClient http{queue};
    engine::Stage stage;
    WebView view{stage, &http, nullptr};
    std::vector<std::string> completed;
    int errors = 0;
    std::vector<std::string> changes;
    bool cancelChanges = false;

    Fixture() {
        view.onComplete = [this](const std::string& t) { completed.push_back(t); };
        view.onError = [this] { ++errors; };
        view.onLocationChange = [this](WebView::LocationChange& c) {
            changes.push_back(c.target + " from " + c.current);
            if (cancelChanges) c.cancel();
        };
    }
    // Answers the last request with body and runs the deliveries.
    void answerLast(const std::string& body) {
        http.respond(http.requests().back().id, body);
        queue.runPending();
    }
};

}  // namespace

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
    auto first = f.http.requests().back().id;
    f.view.load("http://h/two");
    f.http.respond(first, "<title>old</title>");
    f.queue.runPending();
    EXPECT_TRUE(f.completed.empty());
    f.answerLast("<title>new</title>");
    EXPECT_EQ(f.completed, std::vector<std::string>{"new"});

    f.view.load("http://h/three");
    f.view.stop();
    f.http.fail(f.http.requests().back().id);
    f.queue.runPending();
    EXPECT_EQ(f.errors, 0);
    EXPECT_FALSE(f.view.loading());
}

TEST(WebView, OversizedPagesAndPicturesAndFailedRequestsAreErrors) {
    Fixture f;
    f.view.load("http://h/big");
    f.answerLast("<title>big</title>" + std::string(WebView::kMaxPageBytes, ' '));
    EXPECT_EQ(f.errors, 1);

    f.view.load("http://h/pic");
    f.answerLast("<title>t</title><img src=p.png>");
    f.answerLast(std::string(WebView::kMaxPictureBytes + 1, 'x'));
    EXPECT_EQ(f.errors, 2);

    // A PNG header claiming 4096 x 10 pixels is refused before decoding.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x10\0\0\0\0\x0a\x08\x06\0\0\0", 29);
    f.view.load("http://h/wide");
    f.answerLast("<title>t</title><img src=p.png>");
    f.answerLast(png);
    EXPECT_EQ(f.errors, 3);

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
    auto tapAt = [&](engine::Point p) {
        input.dispatch({engine::RawPointer::Kind::Down, p, 0});
        input.dispatch({engine::RawPointer::Kind::Up, p, 10});
    };
    f.view.load("http://h/page");
    f.answerLast("<title>t</title><a href='/landing'>");
    f.view.setViewport({0, 860, 640, 100});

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
    f.view.setViewport({0, -1000, 640, 100});
    tapAt({320, 900});
    f.view.setViewport({});
    tapAt({320, 900});
    EXPECT_EQ(stageReleases, 3);
    EXPECT_EQ(f.changes.size(), 2u);
}

TEST(WebView, LinksThatAreNotHttpDoNothing) {
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "httpad://h/x",
                             "mailto:a@b", "data:text/html,hi"}) {
        Fixture f;
        f.view.load("http://h/page");
        f.answerLast(std::string("<title>t</title><a href=\"") + link + "\">");
        f.view.setViewport({0, 0, 100, 100});
        size_t before = f.http.requests().size();
        f.view.released();
        EXPECT_TRUE(f.changes.empty()) << link;
        EXPECT_EQ(f.http.requests().size(), before) << link;
    }
}
