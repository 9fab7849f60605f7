#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

#include "engine/anim/Scheduler.h"
#include "engine/book/PageFlipBook.h"
#include "engine/desktop/Offscreen.h"
#include "engine/desktop/Renderer.h"
#include "engine/desktop/Window.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/input/InputDispatcher.h"

using namespace engine;

namespace {

constexpr double W = 100, H = 200;
constexpr double BX = 200, BY = 100;  // the spine's top on the stage

// A page of one colour, or two: its left half in `left`, its right half in `right`.
DisplayPtr page(Color left, Color right) {
    auto s = std::make_shared<Shape>();
    s->addRect({0, 0, W / 2, H}, left);
    s->addRect({W / 2, 0, W / 2, H}, right);
    return s;
}

struct Book : ::testing::Test {
    StagePtr stage = std::make_shared<Stage>();
    Scheduler scheduler{*stage};
    InputDispatcher input{*stage};
    std::shared_ptr<PageFlipBook> book;
    int opened = 0, completed = 0;
    std::vector<int> completedAt;
    Signal::Connection a, b;

    void SetUp() override {
        PageFlipBook::Options o;
        o.pageWidth = W;
        o.pageHeight = H;
        o.border = 32;
        book = PageFlipBook::create(scheduler, o);
        for (int i = 0; i < 6; ++i) book->addPage(page(0xFF000000 + i, 0xFF000000 + i));
        book->x = BX;
        book->y = BY;
        stage->addChild(book);
        a = book->onOpen.connect([this] { ++opened; });
        b = book->onOpenComplete.connect([this] {
            ++completed;
            completedAt.push_back(book->position());
        });
    }
    // A point of the book's own space on the stage.
    static Point at(double x, double y) { return {BX + x, BY + y}; }
    void press(Point p) { input.dispatch({RawPointer::Kind::Down, p, 0}); }
    void move(Point p) { input.dispatch({RawPointer::Kind::Move, p, 0}); }
    void release(Point p) { input.dispatch({RawPointer::Kind::Up, p, 0}); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scheduler.tick();
    }
    // Grabs the right-hand leaf's outer edge near the bottom and lets go at x.
    void dragRightLeafTo(double x) {
        press(at(W - 10, H - 10));
        move(at(x, H - 10));
        release(at(x, H - 10));
    }
};

TEST_F(Book, OnlyAPressWithinTheBorderOfAPagesEdgesGrabsALeaf) {
    press(at(W - 33, 100));  // just inside the right page, past the border
    EXPECT_FALSE(book->isTurning());
    release(at(W - 33, 100));
    press(at(W + 1, 100));  // beside the page
    EXPECT_FALSE(book->isTurning());
    release(at(W + 1, 100));
    press(at(W / 2, H - 31));  // the bottom edge
    EXPECT_TRUE(book->isTurning());
    release(at(W / 2, H - 31));
    frames(30);
    press(at(-W + 10, 100));  // the left edge: no left page on the closed front cover
    EXPECT_FALSE(book->isTurning());
    release(at(-W + 10, 100));
    press(at(W - 31, 100));
    EXPECT_TRUE(book->isTurning());
}

TEST_F(Book, ADraggedLeafTurnsOnlyWhenReleasedMoreThanHalfOpen) {
    struct Case {
        double releaseX;  // book units; the leaf's corner follows the pointer
        bool turns;
    };
    for (Case c : {Case{W - 40, false}, Case{5, false}, Case{-5, true}, Case{-W + 10, true}}) {
        SCOPED_TRACE(c.releaseX);
        book->jumpTo(0);
        opened = completed = 0;
        completedAt.clear();
        dragRightLeafTo(c.releaseX - 10);  // grabbed 10 in from the corner
        EXPECT_TRUE(book->isTurning()) << "until it settles";
        frames(30);
        EXPECT_FALSE(book->isTurning());
        EXPECT_EQ(opened, c.turns ? 1 : 0);
        EXPECT_EQ(completedAt, std::vector<int>{c.turns ? 2 : 0}) << "once, where it rests";
    }
}

TEST_F(Book, AnAnimatedTurnSendsOpenOnceAndNoOpenComplete) {
    ASSERT_TRUE(book->turnTo(4));
    EXPECT_TRUE(book->isTurning());
    EXPECT_EQ(book->position(), 0);
    frames(30);
    EXPECT_FALSE(book->isTurning());
    EXPECT_EQ(book->position(), 4);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(Book, ATurnIsRefusedDuringATurnAtTheSamePositionAndOutsideTheBook) {
    EXPECT_FALSE(book->turnTo(0));
    EXPECT_FALSE(book->turnTo(-2));
    EXPECT_FALSE(book->turnTo(8));
    ASSERT_TRUE(book->turnTo(2));
    EXPECT_FALSE(book->turnTo(4));
    frames(30);
    EXPECT_EQ(book->position(), 2);
    press(at(W - 10, 100));  // a drag holds the book too
    EXPECT_FALSE(book->turnTo(4));
    release(at(W - 10, 100));
    frames(30);
    EXPECT_TRUE(book->turnTo(4));
}

TEST_F(Book, DraggingTheLeftLeafBackClosesTheBookOnItsFrontCover) {
    book->jumpTo(2);
    press(at(-W + 10, H - 10));
    move(at(W, H - 10));
    release(at(W, H - 10));
    frames(30);
    EXPECT_EQ(book->position(), 0);
    EXPECT_EQ(completedAt, std::vector<int>{0});
    EXPECT_TRUE(book->turnTo(2)) << "and opens again from there";
}

TEST_F(Book, RemovedItStopsTurningAndHearsNoMorePresses) {
    ASSERT_TRUE(book->turnTo(2));
    frames(3);
    book->_remove();
    frames(30);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(book->position(), 0);
    press(at(W - 10, 100));
    EXPECT_FALSE(book->isTurning());
}

// A book on the stage with its first leaf pulled straight from its right edge to x 100 of
// the book (the fold at 150): red front, blue outer eighth and then yellow on the back,
// green beneath.
struct HalfTurned {
    StagePtr stage = std::make_shared<Stage>();
    Scheduler scheduler{*stage};
    InputDispatcher input{*stage};
    std::shared_ptr<PageFlipBook> book;

    HalfTurned() {
        PageFlipBook::Options o;
        o.pageWidth = 200;
        o.pageHeight = 400;
        book = PageFlipBook::create(scheduler, o);
        auto solid = [](Color c) {
            auto s = std::make_shared<Shape>();
            s->addRect({0, 0, 200, 400}, c);
            return s;
        };
        auto back = std::make_shared<Shape>();  // a left-hand page: its outer edge at x 0
        back->addRect({0, 0, 25, 400}, 0xFF0000FF);
        back->addRect({25, 0, 175, 400}, 0xFFFFFF00);
        book->addPage(solid(0xFFFF0000));
        book->addPage(back);
        book->addPage(solid(0xFF00FF00));
        book->addPage(solid(0xFFFFFFFF));
        book->x = 220;
        book->y = 100;
        stage->addChild(book);
        input.dispatch({RawPointer::Kind::Down, {220 + 195, 300}, 0});
        input.dispatch({RawPointer::Kind::Move, {220 + 95, 300}, 0});
    }

    // What the mid-turn picture must hold; pixel(x, y) gives 0xRRGGBB at a point of the book.
    static void check(const std::function<uint32_t(double, double)>& pixel) {
        EXPECT_EQ(pixel(60, 200), 0xFF0000u) << "the flat part shows the front";
        // The folded part (100..150) is the leaf's outer quarter seen from behind: the back's
        // outer edge lies at the corner, mirrored, so blue by the corner, yellow towards the
        // fold.
        EXPECT_EQ(pixel(105, 200), 0x0000FFu);
        EXPECT_EQ(pixel(140, 200), 0xFFFF00u);
        uint32_t nearFold = pixel(155, 200), farther = pixel(195, 200);
        EXPECT_LE(std::max(nearFold >> 16, nearFold & 255), 2u) << "the page beneath is green";
        EXPECT_LT((nearFold >> 8) & 255, (farther >> 8) & 255) << "darker by the fold";
        EXPECT_GE((nearFold >> 8) & 255, 255 * 0.4 - 3) << "at most 0.6 black";
    }
};

// The picture mid-turn: what stays flat shows the front, the folded part the back mirrored,
// and the page beneath is darkened along the fold.
TEST(BookPicture, AHalfTurnedLeafShowsItsBackMirroredAndACurlShadow) {
    HalfTurned b;
    OffscreenRenderer r(640, 960);
    r.render(*b.stage);
    PixelBuffer px = r.pixels();
    HalfTurned::check([&](double x, double y) {
        return px.argb[static_cast<size_t>(y + 100) * 640 + static_cast<size_t>(x + 220)] &
               0xFFFFFF;
    });
}

// The window's renderer (OpenGL under a display, SDL's own on the dummy one) draws it alike.
TEST(BookPicture, TheWindowDrawsTheTurnAsTheScreenshotsDo) {
    std::string err;
    auto window = Window::open(WindowOptions{}, &err);
    if (!window) GTEST_SKIP() << "no window: " << err;
    HalfTurned b;
    Viewport vp = window->viewport();
    window->renderer().render(*b.stage, vp);
    int w = window->pixelWidth(), h = window->pixelHeight();
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    ASSERT_EQ(SDL_RenderReadPixels(window->renderer().sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                   px.data(), w * 4),
              0)
        << SDL_GetError();
    HalfTurned::check([&](double x, double y) {
        Point p = vp.stageToPixel(Point{x + 220, y + 100});
        return px[static_cast<size_t>(p.y) * w + static_cast<size_t>(p.x)] & 0xFFFFFF;
    });
}

}  // namespace

namespace {

PicturePtr solidPicture(uint32_t argb) {
    auto px = std::make_shared<PixelBuffer>();
    px->width = px->height = 40;
    px->argb.assign(40 * 40, argb);
    return Picture::fromPixels("solid", px);
}

// A mesh shows its source as the source is now: a picture drawn from the tree is kept only
// while nothing in it has changed.
TEST(MeshPicture, ShowsTheSourceTreeAsItIsAtEachFrame) {
    auto stage = std::make_shared<Stage>();
    auto source = std::make_shared<Container>();
    auto bitmap = std::make_shared<Bitmap>(solidPicture(0xFFFF0000));
    source->addChild(bitmap);
    source->x = 500;  // its own placement is left out
    auto mesh = std::make_shared<Mesh>();
    mesh->source = source;
    mesh->sourceArea = {0, 0, 40, 40};
    // The source's left half stretched over 0..100 x 0..100 of the stage.
    mesh->addPolygon(
        {{{0, 0}, {0, 0}}, {{100, 0}, {20, 0}}, {{100, 100}, {20, 40}}, {{0, 100}, {0, 40}}});
    stage->addChild(mesh);
    OffscreenRenderer r(640, 960);
    auto centre = [&] { return r.pixels().argb[50 * 640 + 50] & 0xFFFFFF; };
    r.render(*stage);
    EXPECT_EQ(centre(), 0xFF0000u);
    r.render(*stage);
    EXPECT_EQ(centre(), 0xFF0000u) << "kept";
    bitmap->picture = solidPicture(0xFF0000FF);
    r.render(*stage);
    EXPECT_EQ(centre(), 0x0000FFu) << "drawn again";
    bitmap->x = 30;  // the picture moves out of the part shown
    r.render(*stage);
    EXPECT_EQ(r.pixels().argb[50 * 640 + 20] & 0xFFFFFF, 0u) << "nothing of it left there";
}

}  // namespace
