#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/desktop/Offscreen.h"
#include "engine/desktop/Renderer.h"
#include "engine/desktop/ShapeMesh.h"
#include "engine/desktop/SoftFill.h"
#include "engine/desktop/TriangleRuns.h"
#include "engine/display/Container.h"
#include "engine/display/Mesh.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"

using namespace engine;

namespace {

// A software renderer drawing into a surface of its own, which starts as noise (every
// pixel's colour and alpha random) so that any difference in a blend shows.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    Canvas(int w, int h, Uint32 format, unsigned seed) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        sdl = SDL_CreateSoftwareRenderer(surface);
        std::mt19937 rng(seed);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                  y * surface->pitch);
            for (int x = 0; x < w; ++x) row[x] = rng();
        }
    }
    ~Canvas() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    std::vector<Uint32> pixels() {
        SDL_RenderFlush(sdl);
        std::vector<Uint32> out;
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        y * surface->pitch);
            out.insert(out.end(), row, row + surface->w);
        }
        return out;
    }
};

// Pixels that differ; `mask` leaves out the byte a format without alpha does not use.
int differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b,
              Uint32 mask = 0xFFFFFFFF) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += ((a[i] ^ b[i]) & mask) != 0;
    return n + int(std::max(a.size(), b.size()) - std::min(a.size(), b.size()));
}

struct Triangles {
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
};

// The meshes of a shape item turned, scaled and placed on the output, one colour each.
std::vector<Triangles> placed(const Shape::Item& item, double turn, double scale, SDL_FPoint at,
                              Uint8 alpha) {
    std::vector<Triangles> out;
    double c = std::cos(turn) * scale, s = std::sin(turn) * scale;
    for (const ShapeMesh& m : shapeMeshes(item)) {
        Triangles t;
        SDL_Color col{Uint8(m.color >> 16), Uint8(m.color >> 8), Uint8(m.color), alpha};
        for (Point p : m.points)
            t.verts.push_back(
                {{float(at.x + p.x * c - p.y * s), float(at.y + p.x * s + p.y * c)}, col, {0, 0}});
        t.indices = m.triangles;
        out.push_back(std::move(t));
    }
    return out;
}

void drawAsTriangles(Canvas& c, const Triangles& t) {
    SDL_SetRenderDrawBlendMode(c.sdl, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(c.sdl, nullptr, t.verts.data(), int(t.verts.size()), t.indices.data(),
                       int(t.indices.size()));
}

// What the renderer does with a fill: runs where SoftFill vouches for them, SDL's blended
// triangle fill where it does not. Counts the fills drawn as runs.
int drawAsRuns(Canvas& c, const Triangles& t, const SDL_Rect& area, SoftFill& fill) {
    if (fill.prepare(t.verts.data(), t.indices.data(), int(t.indices.size()), area) && fill.draw())
        return 1;
    drawAsTriangles(c, t);
    return 0;
}

Shape::Item item(Shape::Kind kind, Rect box, Color fill, Color stroke = 0, double width = 0,
                 double radius = 0, std::vector<Point> points = {}) {
    Shape::Item it;
    it.kind = kind;
    it.box = box;
    it.fill = fill;
    it.stroke = stroke;
    it.strokeWidth = width;
    it.radius = radius;
    it.points = std::move(points);
    return it;
}

}  // namespace

// Not blending an opaque colour is only sound if SDL's blend of it gives the colour itself:
// over any pixel, any alpha, with per-corner colours, clipped, into both 32-bit formats the
// software output can have.
TEST(SoftFill, AnOpaqueFillUnblendedEqualsTheBlendedOne) {
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        Canvas blended(300, 300, format, 1), plain(300, 300, format, 1);
        std::mt19937 rng(7);
        auto coord = [&] { return float(int(rng() % 3400) - 500) / 10; };
        for (Canvas* c : {&blended, &plain}) {
            SDL_Rect clip{13, 21, 250, 237};
            SDL_RenderSetClipRect(c->sdl, &clip);
        }
        for (int t = 0; t < 60; ++t) {
            SDL_Vertex v[3];
            for (SDL_Vertex& p : v) {
                p.position = {coord(), coord()};
                p.color = {Uint8(rng()), Uint8(rng()), Uint8(rng()), 255};
                if (t % 2) p.color = v[0].color;  // uniform, as shapes are
                p.tex_coord = {0, 0};
            }
            SDL_SetRenderDrawBlendMode(blended.sdl, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(blended.sdl, nullptr, v, 3, nullptr, 0);
            SDL_SetRenderDrawBlendMode(plain.sdl, SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(plain.sdl, nullptr, v, 3, nullptr, 0);
        }
        Uint32 used = SDL_ISPIXELFORMAT_ALPHA(format) ? 0xFFFFFFFF : 0xFFFFFF;
        EXPECT_EQ(differing(blended.pixels(), plain.pixels(), used), 0)
            << SDL_GetPixelFormatName(format);
    }
}

// The runs give SDL's pixels for every kind of shape, opaque and see-through, turned and
// placed on fractional pixels, partly off the output and under a clip. Mitres folding over
// at sharp corners and a self-crossing outline cover pixels twice: they are blended twice.
TEST(SoftFill, RunsGiveTheTriangleFillsPixels) {
    std::vector<Point> star;
    for (int i = 0; i < 5; ++i) {
        double a = i * 4 * M_PI / 5;
        star.push_back({60 * std::cos(a), 60 * std::sin(a)});
    }
    std::vector<Point> notch = {{0, 0}, {90, 0}, {90, 70}, {45, 20}, {0, 70}};
    const Shape::Item items[] = {
        item(Shape::Kind::Rect, {0, 0, 120.4, 70.7}, 0xFF3366CC),
        item(Shape::Kind::Rect, {-3, 2, 40, 30}, 0xFF3366CC, 0xFFEE8800, 3),
        item(Shape::Kind::RoundRect, {0, 0, 150, 90}, 0xFF2F8FD0, 0xFF000000, 4, 18),
        item(Shape::Kind::RoundRect, {0, 0, 8, 8}, 0xFF2F8FD0, 0, 0, 4),  // corners meet
        item(Shape::Kind::Ellipse, {0, 0, 130, 60}, 0xFFE8902C, 0xFF102030, 2.5),
        item(Shape::Kind::Polygon, {}, 0xFF8A4FB0, 0xFFFFFFFF, 9, 0, notch),
        item(Shape::Kind::Polygon, {}, 0xFFC0603A, 0xFF00FF00, 7, 0, star),
        item(Shape::Kind::Polygon, {}, 0xFFC0603A, 0, 0, 0, {{0, 0}, {0.4, 300}, {0.8, 0}}),
    };
    struct Place {
        double turn, scale;
        SDL_FPoint at;
    } places[] = {
        {0, 1, {20.5f, 30.25f}},   {0, 1.37, {-40.6f, 100.9f}},   {0.3, 1, {150.2f, 80.7f}},
        {-1.1, 0.8, {90, 250.5f}}, {M_PI, 1.2, {260.8f, 280.1f}}, {0, 2.5, {100.5f, -60.3f}},
    };
    const SDL_Rect clips[] = {{0, 0, 300, 300}, {35, 47, 170, 150}};
    int fills = 0, cases = 0;
    for (const Shape::Item& it : items) {
        for (const Place& p : places) {
            for (Uint8 alpha : {Uint8(255), Uint8(200), Uint8(77), Uint8(1), Uint8(0)}) {
                for (const SDL_Rect& clip : clips) {
                    unsigned seed = unsigned(cases++);
                    Canvas ref(300, 300, SDL_PIXELFORMAT_ARGB8888, seed);
                    Canvas runs(300, 300, SDL_PIXELFORMAT_ARGB8888, seed);
                    SoftFill fill(runs.sdl);
                    for (Canvas* c : {&ref, &runs}) SDL_RenderSetClipRect(c->sdl, &clip);
                    for (const Triangles& t : placed(it, p.turn, p.scale, p.at, alpha)) {
                        drawAsTriangles(ref, t);
                        fills += drawAsRuns(runs, t, clip, fill);
                    }
                    ASSERT_EQ(differing(ref.pixels(), runs.pixels()), 0)
                        << "shape " << int(&it - items) << " place " << int(&p - places)
                        << " alpha " << int(alpha) << " clip " << clip.w;
                }
            }
        }
    }
    EXPECT_GT(fills, cases * 9 / 10);  // nearly all drawn as runs, not left to SDL
}

// SDL takes two triangles that span an upright rectangle corner to corner for a rectangle,
// filled with its own rounding and blend: such a pair is left to it. The pair the shapes'
// rectangles are cut into is not taken so.
TEST(SoftFill, PairsSdlTakesForARectangleAreLeftToIt) {
    SDL_Color col{10, 20, 30, 128};
    const SDL_Vertex quad[4] = {{{10.5f, 10.5f}, col, {0, 0}},
                                {{90.5f, 10.5f}, col, {0, 0}},
                                {{90.5f, 60.5f}, col, {0, 0}},
                                {{10.5f, 60.5f}, col, {0, 0}}};
    struct Case {
        const char* what;
        std::vector<int> indices;
        bool runs;
    } cases[] = {
        {"corner to corner from the top left", {0, 1, 2, 0, 2, 3}, false},
        {"the same diagonal, the other way round", {0, 1, 2, 2, 3, 0}, false},
        {"the other diagonal, as shapes cut rectangles", {3, 0, 1, 1, 2, 3}, true},
        {"the other diagonal from the bottom left", {1, 2, 3, 3, 0, 1}, true},
    };
    for (const Case& c : cases) {
        Canvas ref(100, 100, SDL_PIXELFORMAT_ARGB8888, 3),
            runs(100, 100, SDL_PIXELFORMAT_ARGB8888, 3);
        SoftFill fill(runs.sdl);
        Triangles t{{quad, quad + 4}, c.indices};
        drawAsTriangles(ref, t);
        EXPECT_EQ(drawAsRuns(runs, t, {0, 0, 100, 100}, fill), c.runs ? 1 : 0) << c.what;
        EXPECT_EQ(differing(ref.pixels(), runs.pixels()), 0) << c.what;
    }
}

// A corner beyond what SDL's own arithmetic follows exactly is left to SDL.
TEST(SoftFill, FarCornersAreLeftToSdl) {
    std::vector<PixelRun> runs;
    const SDL_Rect area{0, 0, 640, 960};
    EXPECT_TRUE(triangleRuns({-4000, 0}, {600, 0}, {0, 900}, area, runs));
    EXPECT_FALSE(triangleRuns({-5000, 0}, {600, 0}, {0, 900}, area, runs));
    EXPECT_FALSE(triangleRuns({NAN, 0}, {600, 0}, {0, 900}, area, runs));
}

// The whole renderer: a stage of shapes faded, tinted, masked and under the perspective
// draws the same pixels with its fills drawn as runs as with SDL's triangles.
TEST(SoftFill, TheRendererDrawsTheSamePixelsWithRuns) {
    auto stage = std::make_shared<Stage>();
    auto bg = std::make_shared<Shape>();
    bg->addRect({0, 0, 640, 960}, 0xFF14213D);
    stage->addChild(bg);
    auto add = [&](double x, double y, double alpha, double rotation) {
        auto s = std::make_shared<Shape>();
        s->addRoundRect({0, 0, 180, 120}, 20, 0xF0202838, 0xFFE8902C, 3);
        s->addEllipse({20, 20, 60, 40}, 0x80FFFFFF);
        s->addRect({100, 30, 50.5, 20.25}, 0xFF4FBF6A);
        s->x = x;
        s->y = y;
        s->alpha = alpha;
        s->rotation = rotation;
        stage->addChild(s);
        return s;
    };
    add(10.5, 20.25, 1, 0);
    add(300, 40, 0.6, 12);
    auto tinted = add(40, 300, 1, 0);
    tinted->colorTransform.redMultiplier = 0.5;
    tinted->colorTransform.blueOffset = 40;
    auto masked = add(330, 300, 0.9, -20);
    auto mask = std::make_shared<Shape>();
    mask->addRect({350, 320, 100, 70}, 0xFFFFFFFF);
    stage->addChild(mask);
    masked->mask = mask;
    auto deep = add(200, 600, 0.8, 0);
    deep->z = 150;
    deep->rotationY = 35;

    auto draw = [&](Uint32 format, int* fills) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(s);
        std::vector<Uint32> px;
        {
            Renderer r(sdl, format);  // without the format SDL fills every triangle
            r.render(*stage, Viewport::fit(640, 960));
            SDL_RenderFlush(sdl);
            *fills = r.lastFrame().fills;
            auto* p = static_cast<const Uint32*>(s->pixels);
            px.assign(p, p + 640 * 960);
        }
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(s);
        return px;
    };
    int triangleFills = 0, runFills = 0;
    std::vector<Uint32> triangles = draw(SDL_PIXELFORMAT_UNKNOWN, &triangleFills);
    std::vector<Uint32> runs = draw(SDL_PIXELFORMAT_ARGB8888, &runFills);
    EXPECT_EQ(triangleFills, 0);
    EXPECT_GE(runFills, 12);
    EXPECT_EQ(differing(triangles, runs), 0);
}
