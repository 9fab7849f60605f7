#include "engine/desktop/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/desktop/ColorChannel.h"
#include "engine/desktop/Fonts.h"
#include "engine/desktop/HeapPolicy.h"
#include "engine/desktop/HiddenItems.h"
#include "engine/desktop/LoadedPicture.h"
#include "engine/desktop/PlacedShapes.h"
#include "engine/desktop/SoftFill.h"
#include "engine/desktop/TexturedMesh.h"
#include "engine/platform/Log.h"
#include "engine/platform/PictureDecoder.h"

namespace engine {

namespace {

constexpr int kMaxTexture = 4096;
constexpr int kGrid = 8;  // cells per side of a projected mesh
// The software renderer's triangle fill overflows on triangles of a few hundred pixels a
// side: a larger quad that it cannot blit is cut into kSoftCells x kSoftCells cells.
constexpr double kLargestSoftTriangle = 256;
constexpr int kSoftCells = 4;
// Wanted pictures rasterised after each frame where there is no rasterising thread: a day's
// dozen seekers (six pictures each) are ready within a second and a half, at a millisecond or
// two a picture.
constexpr int kWarmPerFrame = 2;
// What making ready may add to a frame, at least one upload and one text a frame: a frame of
// a fade or of the loading gate stays well within a 60 Hz refresh.
constexpr double kWarmBudgetMs = 4;
// A background's raster (a megabyte or more) not drawn for ten seconds is let go: its screen
// has gone, and switching back to it makes it ready again. Smaller pictures come and go
// within a screen (the seekers walking in again, a window opened again) and stay.
constexpr size_t kBackgroundBytes = 1 << 20;
constexpr uint64_t kBackgroundIdleFrames = 300;
// Textures let go of a megabyte or more leave enough of the heap free to give back.
constexpr size_t kTrimAfterBytes = 1 << 20;

// Straight-alpha "over" of src onto dst at (dx, dy); both ARGB8888.
void blendOver(SDL_Surface* dst, SDL_Surface* src, int dx, int dy) {
    SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? src
                         : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    for (int y = 0; y < s->h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= dst->h) continue;
        auto* sp =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        auto* dp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < s->w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= dst->w) continue;
            Uint32 sv = sp[x];
            unsigned sa = sv >> 24;
            if (sa == 0) continue;
            Uint32 dv = dp[tx];
            unsigned da = dv >> 24;
            if (sa == 255 || da == 0) {
                dp[tx] = sv;
                continue;
            }
            double a = sa / 255.0, b = da / 255.0 * (1 - a), oa = a + b;
            auto mix = [&](int shift) {
                double c = (((sv >> shift) & 255) * a + ((dv >> shift) & 255) * b) / oa;
                return static_cast<Uint32>(std::lround(c)) << shift;
            };
            dp[tx] = (static_cast<Uint32>(std::lround(oa * 255)) << 24) | mix(16) | mix(8) | mix(0);
        }
    }
    if (s != src) SDL_FreeSurface(s);
}

// Whether every pixel of the surface is opaque.
bool fullyOpaque(SDL_Surface* src) {
    if (!src->format->Amask && SDL_HasColorKey(src) == SDL_FALSE) return true;
    SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? src
                         : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 255) {
                opaque = false;
                break;
            }
    }
    if (s != src) SDL_FreeSurface(s);
    return opaque;
}

SDL_Color sdlColor(Color c, bool opaqueWhenZero) {
    Uint8 a = static_cast<Uint8>(c >> 24);
    if (a == 0 && opaqueWhenZero) a = 255;
    return {static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), a};
}

// How many output pixels one unit of the item's own space covers, roughly.
double pixelScale(const DrawItem& item, const Projection& proj, const Viewport& vp) {
    const auto& m = item.transform.m;
    double sx = std::sqrt(m[0][0] * m[0][0] + m[1][0] * m[1][0] + m[2][0] * m[2][0]);
    double sy = std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1] + m[2][1] * m[2][1]);
    double s = std::max(sx, sy);
    if (item.projected) {
        double f = proj.focalLength();
        double z = item.transform.t[2];
        if (f + z > 1) s *= f / (f + z);
    }
    return s * vp.scale;
}

}  // namespace

struct Renderer::Impl {
    SDL_Renderer* sdl;
    uint64_t frame = 0;

    struct PictureTexture {
        std::weak_ptr<const Picture> owner;
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t version = 0;
        bool opaque = false;   // no pixel of the raster is transparent
        uint64_t drawn = 0;    // the frame it was last drawn in (hidden under others included)
        uint64_t readied = 0;  // the frame it was last made ready in
    };
    std::unordered_map<const Picture*, PictureTexture> pictures;
    Renderer::FrameStats stats;

    struct TextTexture {
        SDL_Texture* tex = nullptr;
        Rect area;  // field units covered by the texture
        uint64_t lastFrame = 0;
    };
    std::unordered_map<std::string, TextTexture> texts;
    // The raster scale each text was drawn at, and in which frame (snapGrowing).
    struct TextScale {
        std::weak_ptr<const DisplayObject> owner;
        uint64_t frame = 0;
        double rs = 0;
    };
    std::unordered_map<const DisplayObject*, TextScale> textScales;
    bool snapGrowing = false;
    std::string textKey;  // kept between texts for its capacity
    PlacedShapes shapes;
    bool fontFailed = false;

    // Off-screen pictures of the trees that meshes are textured with, drawn again the first
    // time a frame uses them.
    struct SourceTexture {
        std::weak_ptr<const DisplayObject> owner;
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t frame = 0;
        std::vector<double> drawn;  // what the picture was drawn from (drawnFrom)
    };
    std::unordered_map<const DisplayObject*, SourceTexture> sources;

    // What a draw list shows, to tell whether a picture drawn from it is still good: each
    // item's object, content, placement and colour. Pictures count by identity and version.
    static std::vector<double> drawnFrom(const DrawList& list) {
        std::vector<double> out;
        out.reserve(list.items.size() * 20);
        for (const DrawItem& it : list.items) {
            out.push_back(static_cast<double>(reinterpret_cast<uintptr_t>(it.object.get())));
            if (it.bitmap && it.bitmap->picture) {
                const Picture& p = *it.bitmap->picture;
                out.push_back(static_cast<double>(reinterpret_cast<uintptr_t>(&p)));
                out.push_back(p.pixels ? static_cast<double>(p.pixels->version) : 0);
            }
            if (it.text)
                out.push_back(static_cast<double>(std::hash<std::string>{}(it.text->text)));
            if (it.mesh || it.shape) return {};  // not followed: always drawn again
            for (const auto& row : it.transform.m) out.insert(out.end(), row, row + 3);
            out.insert(out.end(), it.transform.t, it.transform.t + 3);
            const ColorTransform& c = it.color;
            out.insert(out.end(), {it.alpha, c.redMultiplier, c.greenMultiplier, c.blueMultiplier,
                                   c.redOffset, c.greenOffset, c.blueOffset,
                                   it.clipped ? it.clip.x : -1, it.clip.y, it.clip.w, it.clip.h});
        }
        return out;
    }

    DrawList frameList;  // the frame's, kept for its storage
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    bool software = false;
    // Fills are drawn as runs of pixels (SoftFill.h), and opaque ones unblended: the software
    // renderer draws into a format whose blend of an opaque colour is the colour itself.
    bool exactFill = false;
    SoftFill softFill;
    SDL_Rect fillArea{0, 0, 0, 0};           // the output as SDL clips to it, for the current draw
    bool clipKnown = false, clipOn = false;  // the output's clip as last set
    SDL_Rect clipRect{0, 0, 0, 0};
    std::vector<Renderer::GeometryCall>* recorder = nullptr;
    PictureWarmup* warmup = nullptr;
    bool warmAfterPresent = false;
    // With a rasterising thread, wanted pictures are rasterised there and their rasters come
    // back through warmDone, to wait in rastersBack for their upload here.
    struct RasterBack {
        std::weak_ptr<const Picture> picture;
        std::shared_ptr<PixelBuffer> pixels;
    };
    std::unique_ptr<TaskQueue> warmDone;
    std::unique_ptr<PictureDecoder> warmThread;
    std::deque<RasterBack> rastersBack;
    bool warming = false;   // something was being made ready after the last frame
    size_t letGoBytes = 0;  // the pixels of the textures let go since the heap was last trimmed

    Impl(SDL_Renderer* r, Uint32 surfaceFormat) : sdl(r), softFill(r) {
        SDL_RendererInfo info;
        software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        if (!software) return;
        if (SDL_Window* w = SDL_RenderGetWindow(r))
            if (SDL_Surface* s = SDL_GetWindowSurface(w)) surfaceFormat = s->format->format;
        // Scratch surfaces of see-through fills take the output's format, or ARGB8888 when
        // it has no alpha: either way the runs' ARGB8888 strip is blitted as they are.
        exactFill =
            surfaceFormat == SDL_PIXELFORMAT_ARGB8888 || surfaceFormat == SDL_PIXELFORMAT_RGB888;
    }
    ~Impl() {
        for (auto& [k, p] : pictures)
            if (p.tex) SDL_DestroyTexture(p.tex);
        for (auto& [k, t] : texts)
            if (t.tex) SDL_DestroyTexture(t.tex);
        for (auto& [k, t] : sources)
            if (t.tex) SDL_DestroyTexture(t.tex);
    }

    // Lets go of the rasters of pictures gone, and of those `unwanted` tells.
    template <class Unwanted>
    void evictPictures(Unwanted unwanted) {
        for (auto it = pictures.begin(); it != pictures.end();) {
            const PictureTexture& e = it->second;
            if (e.owner.expired() || unwanted(e)) {
                letGo(e.tex);
                it = pictures.erase(it);
            } else {
                ++it;
            }
        }
    }

    void evict() {
        shapes.evict();
        evictPictures([this](const PictureTexture& e) {
            return static_cast<size_t>(e.w) * e.h * 4 >= kBackgroundBytes &&
                   frame - std::max(e.drawn, e.readied) > kBackgroundIdleFrames;
        });
        for (auto it = textScales.begin(); it != textScales.end();)
            it = frame - it->second.frame > 1 ? textScales.erase(it) : std::next(it);
        for (auto it = sources.begin(); it != sources.end();) {
            if (it->second.owner.expired() || frame - it->second.frame > 60) {
                letGo(it->second.tex);
                it = sources.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = texts.begin(); it != texts.end();) {
            if (frame - it->second.lastFrame > 60) {
                letGo(it->second.tex);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
        // A screen's texts go a couple of seconds after it, in small pieces all over the heap.
        if (letGoBytes >= kTrimAfterBytes) returnFreePages();
    }

    // Destroys a texture the caches let go of, counting its pixels.
    void letGo(SDL_Texture* tex) {
        if (!tex) return;
        int w = 0, h = 0;
        if (SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) == 0)
            letGoBytes += static_cast<size_t>(w) * h * 4;
        SDL_DestroyTexture(tex);
    }

    void returnFreePages() {
        returnFreeHeapPages();
        letGoBytes = 0;
    }

    SDL_Texture* upload(SDL_Surface* s) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, s);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }

    // The picture's entry, made afresh when it held another picture at the same address.
    PictureTexture& entryOf(const PicturePtr& pic) {
        PictureTexture& e = pictures[pic.get()];
        if (e.owner.expired() || e.owner.lock() != pic) {
            if (e.tex) SDL_DestroyTexture(e.tex);
            e = PictureTexture{};
            e.owner = pic;
        }
        return e;
    }

    // The entry's texture holds the pixels from now on.
    bool putPixels(PictureTexture& e, const PixelBuffer& px) {
        if (e.tex && (e.w != px.width || e.h != px.height)) {
            SDL_DestroyTexture(e.tex);
            e.tex = nullptr;
        }
        if (!e.tex) {
            e.tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      px.width, px.height);
            if (!e.tex) return false;
            SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        }
        SDL_UpdateTexture(e.tex, nullptr, px.argb.data(), px.width * 4);
        e.w = px.width;
        e.h = px.height;
        e.version = px.version;
        e.opaque = std::all_of(px.argb.begin(), px.argb.end(),
                               [](uint32_t c) { return (c >> 24) == 255; });
        return true;
    }

    // A file picture's data, read at the first call.
    static std::shared_ptr<LoadedPicture> loaded(const PicturePtr& pic) {
        if (!pic->rendererData && !pic->path.empty())
            pic->rendererData = LoadedPicture::load(pic->name, pic->path);
        auto data = std::static_pointer_cast<LoadedPicture>(pic->rendererData);
        return data && !data->failed ? data : nullptr;
    }

    static int rasterSide(double want) {
        return std::clamp(static_cast<int>(std::ceil(want)), 1, kMaxTexture);
    }

    SDL_Texture* pictureTexture(PictureTexture& e, const PicturePtr& pic, double wantW,
                                double wantH) {
        if (pic->pixels) {
            const PixelBuffer& px = *pic->pixels;
            if (px.width <= 0 || px.height <= 0 ||
                px.argb.size() < static_cast<size_t>(px.width) * px.height)
                return nullptr;
            if (!e.tex || e.version != px.version || e.w != px.width || e.h != px.height)
                if (!putPixels(e, px)) return nullptr;
            return e.tex;
        }
        auto data = loaded(pic);
        if (!data) return nullptr;
        if (!data->svg) {
            if (!e.tex) {
                e.tex = upload(data->surface);
                e.w = data->surface->w;
                e.h = data->surface->h;
                e.opaque = fullyOpaque(data->surface);
            }
            return e.tex;
        }
        // Rasterised again only when drawn clearly larger than the raster we have.
        int w = rasterSide(wantW), h = rasterSide(wantH);
        if (e.tex && w <= e.w * 1.25 && h <= e.h * 1.25) return e.tex;
        w = std::max(w, e.w);
        h = std::max(h, e.h);
        SDL_Surface* s = data->rasterise(w, h);
        ++stats.rasterised;
        if (!s) {
            log::warning() << "picture \"" << pic->name << "\" could not be rasterised";
            return e.tex;
        }
        if (e.tex) SDL_DestroyTexture(e.tex);
        e.tex = upload(s);
        e.w = s->w;
        e.h = s->h;
        e.opaque = fullyOpaque(s);
        SDL_FreeSurface(s);
        return e.tex;
    }

    // Wanted pictures made ready at their own size on this output, as a first draw of them
    // unscaled would make them, and wanted texts as they draw unscaled: the rasters back from
    // the thread uploaded and the texts made within the budget (at least one of each), the
    // new wants handed to the thread (or, without one, two of them rasterised here).
    void warmSome(const Viewport& vp) {
        const Uint64 start = SDL_GetPerformanceCounter();
        auto withinBudget = [&] {
            return (SDL_GetPerformanceCounter() - start) * 1000.0 / SDL_GetPerformanceFrequency() <
                   kWarmBudgetMs;
        };
        // A new screen is wanted once the one before has gone: the pictures this frame did not
        // draw were that screen's.
        if (warmup->takeNewScreen()) {
            evictPictures([this](const PictureTexture& e) { return e.drawn != frame; });
            warming = true;
        }
        if (warmDone) warmDone->runPending();
        for (bool first = true; !rastersBack.empty() && (first || withinBudget()); first = false) {
            putBack(rastersBack.front());
            rastersBack.pop_front();
        }
        if (warmThread) {
            while (PicturePtr pic = warmup->next()) rasteriseAhead(pic, vp);
        } else {
            // Those ready already do not count.
            for (int made = 0; made < kWarmPerFrame;) {
                PicturePtr pic = warmup->next();
                if (!pic) break;
                int before = stats.rasterised;
                PictureTexture& e = entryOf(pic);
                e.readied = frame;
                pictureTexture(e, pic, pic->width * vp.scale, pic->height * vp.scale);
                made += stats.rasterised - before;
                stats.warmed += stats.rasterised - before;
                stats.rasterised = before;
            }
        }
        for (bool first = true; warmup->pendingTexts() > 0 && (first || withinBudget());
             first = false) {
            int before = stats.textsMade;
            textTexture(*warmup->nextText(), vp.scale);
            stats.textsWarmed += stats.textsMade - before;
            stats.textsMade = before;
        }
        // Making ready leaves the heap holed (rasters, their scratch, what the screen before
        // held): once all of it is done the free pages go back.
        bool busy = warmup->pending() > 0 || warmup->pendingTexts() > 0 || !rastersBack.empty() ||
                    (warmThread && warmThread->pending() > 0);
        if (warming && !busy) returnFreePages();
        warming = busy;
    }

    // Hands the picture to the rasterising thread unless a raster of that size is there.
    void rasteriseAhead(const PicturePtr& pic, const Viewport& vp) {
        auto data = loaded(pic);
        if (!data) return;
        int w = rasterSide(pic->width * vp.scale), h = rasterSide(pic->height * vp.scale);
        PictureTexture& e = entryOf(pic);
        e.readied = frame;  // wanted: kept until its screen shows
        if (!data->svg) {   // decoded as it was read: only its upload is left
            if (!e.tex) pictureTexture(e, pic, w, h);
            return;
        }
        if (e.tex && w <= e.w * 1.25 && h <= e.h * 1.25) return;
        PictureHeader header{PictureFormat::Svg, static_cast<uint64_t>(std::max(w, e.w)),
                             static_cast<uint64_t>(std::max(h, e.h))};
        std::weak_ptr<const Picture> weak = pic;
        warmThread->decode(data->bytes, header, [this, weak](std::shared_ptr<PixelBuffer> px) {
            rastersBack.push_back({weak, std::move(px)});
        });
    }

    // A raster back from the thread, uploaded unless the picture has gone or has been drawn
    // meanwhile at that size or larger.
    void putBack(const RasterBack& r) {
        PicturePtr pic = r.picture.lock();
        if (!pic) return;
        if (!r.pixels) {
            log::warning() << "picture \"" << pic->name << "\" could not be rasterised";
            return;
        }
        PictureTexture& e = entryOf(pic);
        e.readied = frame;
        if (e.tex && e.w >= r.pixels->width && e.h >= r.pixels->height) return;
        if (putPixels(e, *r.pixels)) ++stats.warmed;
    }

    // The picture's raster is known and opaque, and drawing it now at its size makes no
    // new raster (whose edges could come out otherwise).
    bool knownOpaque(const DrawItem& item, const Viewport& vp) const {
        const PicturePtr& pic = item.bitmap->picture;
        auto it = pictures.find(pic.get());
        if (it == pictures.end() || !it->second.tex || !it->second.opaque) return false;
        const PictureTexture& e = it->second;
        if (e.owner.lock() != pic) return false;
        if (pic->pixels) return e.version == pic->pixels->version;
        double s = pixelScale(item, Projection{}, vp);
        return std::ceil(pic->width * s) <= e.w * 1.25 && std::ceil(pic->height * s) <= e.h * 1.25;
    }

    // Appends the bytes of plain values to a cache key.
    template <class... T>
    static void appendKey(std::string& key, const T&... v) {
        (key.append(reinterpret_cast<const char*>(&v), sizeof v), ...);
    }

    // Texts are rasterised at scales in quarters.
    static double textRasterScale(double rasterScale) {
        return std::clamp(std::ceil(rasterScale * 4) / 4, 0.25, 8.0);
    }

    // A text whose raster scale differs from the frame before is growing or shrinking (a
    // banner's title popping in): it is drawn from a raster at the next of a few scales, steps
    // of a square root of two, scaled between them, rather than laid out afresh at every
    // quarter. A text at rest, or new, is drawn from a raster of its own scale.
    double snappedWhileGrowing(const DrawItem& item, double scale) {
        double rs = textRasterScale(scale);
        TextScale& last = textScales[item.object.get()];
        bool growing = last.frame + 1 == frame && last.rs != rs && !last.owner.expired() &&
                       last.owner.lock() == item.object;
        last = TextScale{item.object, frame, rs};
        if (!growing || scale <= 0) return scale;
        return std::pow(2.0, std::ceil(std::log2(scale) * 2 - 1e-9) / 2);
    }

    const TextTexture* textTexture(const TextField& field, double rasterScale) {
        if (fontFailed) return nullptr;
        double rs = textRasterScale(rasterScale);
        // The key holds everything the texture is drawn from, as raw bytes: made every frame
        // for every text, it must cost little.
        std::string& key = textKey;
        key.clear();
        appendKey(key, rs, field.boxWidth, field.wordWrap);
        field.forEachRun([&key](std::string_view text, const TextFormat& f) {
            appendKey(key, f.size, f.color, f.bold, f.align, f.outlineColor, f.outlineWidth,
                      f.leading, text.size());
            key += text;
        });
        auto it = texts.find(key);
        if (it != texts.end()) {
            it->second.lastFrame = frame;
            return &it->second;
        }
        FontLibrary* fonts = nullptr;
        try {
            fonts = &FontLibrary::shared();
        } catch (const FontError& e) {
            log::warning() << "text cannot be drawn: " << e.what();
            fontFailed = true;
            return nullptr;
        }
        const TextLayout& layout = field.layout();
        double pad = 2;
        double minX = 0, maxX = field.boxWidth, maxY = field.boxHeight;
        for (const LaidOutLine& line : layout.lines) {
            minX = std::min(minX, line.x);
            maxX = std::max(maxX, line.x + line.width);
            maxY = std::max(maxY, line.y + line.height + kTextGutter);
            for (const LaidOutPiece& p : line.pieces)
                if ((p.format.outlineColor >> 24) && p.format.outlineWidth > 0)
                    pad = std::max(pad, p.format.outlineWidth + 2);
        }
        Rect area{minX - pad, -pad, maxX - minX + 2 * pad, maxY + 2 * pad};
        rs = std::min({rs, kMaxTexture / area.w, kMaxTexture / area.h});
        int W = std::max(1, static_cast<int>(std::ceil(area.w * rs)));
        int H = std::max(1, static_cast<int>(std::ceil(area.h * rs)));
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!canvas) return nullptr;
        SDL_FillRect(canvas, nullptr, 0);
        try {
            for (const LaidOutLine& line : layout.lines) {
                int linePx = std::max(1, static_cast<int>(std::lround(line.fontSize * rs)));
                int lineAscent = TTF_FontAscent(fonts->face(linePx, false));
                double top = (line.y - area.y) * rs;
                for (const LaidOutPiece& p : line.pieces) {
                    if (p.text.empty()) continue;
                    int px = std::max(1, static_cast<int>(std::lround(p.format.size * rs)));
                    int y = static_cast<int>(std::lround(top)) + lineAscent -
                            TTF_FontAscent(fonts->face(px, p.format.bold));
                    int x = static_cast<int>(std::lround((p.x - area.x) * rs));
                    if ((p.format.outlineColor >> 24) && p.format.outlineWidth > 0) {
                        int o =
                            std::max(1, static_cast<int>(std::lround(p.format.outlineWidth * rs)));
                        SDL_Surface* s = TTF_RenderUTF8_Blended(
                            fonts->face(px, p.format.bold, o), p.text.c_str(),
                            sdlColor(p.format.outlineColor, false));
                        if (s) {
                            blendOver(canvas, s, x - o, y - o);
                            SDL_FreeSurface(s);
                        }
                    }
                    SDL_Surface* s =
                        TTF_RenderUTF8_Blended(fonts->face(px, p.format.bold), p.text.c_str(),
                                               sdlColor(p.format.color, true));
                    if (s) {
                        blendOver(canvas, s, x, y);
                        SDL_FreeSurface(s);
                    }
                }
            }
        } catch (const FontError& e) {
            log::warning() << "text cannot be drawn: " << e.what();
            fontFailed = true;
        }
        ++stats.textsMade;
        TextTexture t;
        t.tex = upload(canvas);
        SDL_FreeSurface(canvas);
        if (!t.tex) return nullptr;
        t.area = area;
        t.lastFrame = frame;
        return &(texts[key] = t);
    }

    // The clip of the output, changed only when it differs from the last item's.
    void setClip(const DrawItem& item, const Viewport& vp) {
        SDL_Rect c{0, 0, 0, 0};
        if (item.clipped) {
            Rect r = vp.stageToPixel(item.clip);
            int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
            int x1 = static_cast<int>(std::ceil(r.right())),
                y1 = static_cast<int>(std::ceil(r.bottom()));
            c = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        if (clipKnown && clipOn == item.clipped &&
            (!clipOn ||
             (c.x == clipRect.x && c.y == clipRect.y && c.w == clipRect.w && c.h == clipRect.h)))
            return;
        clipKnown = true;
        clipOn = item.clipped;
        clipRect = c;
        SDL_RenderSetClipRect(sdl, clipOn ? &c : nullptr);
    }

    // Whether the item lands on the output as an upright rectangle (no rotation, skew, mirror
    // or depth): what the software renderer blits instead of filling triangles.
    static bool upright(const DrawItem& item) {
        const auto& m = item.transform.m;
        return !item.projected && m[0][1] == 0 && m[1][0] == 0 && m[0][0] > 0 && m[1][1] > 0;
    }

    // The area drawn as one quad where it can be, as a grid where it must (TexturedMesh.h).
    void drawTextured(SDL_Texture* tex, const DrawItem& item, Rect area, const Projection& proj,
                      const Viewport& vp) {
        MeshCut cut = MeshCut::Quad;
        int cells = 1;
        if (item.projected) {
            cut = MeshCut::Grid;
            cells = kGrid;
        } else if (software && !upright(item) &&
                   std::max(area.w, area.h) * pixelScale(item, proj, vp) > kLargestSoftTriangle) {
            cut = MeshCut::Grid;
            cells = kSoftCells;
        }
        SDL_Color col{colorChannel(item.color.redMultiplier * 255),
                      colorChannel(item.color.greenMultiplier * 255),
                      colorChannel(item.color.blueMultiplier * 255),
                      colorChannel(item.alpha * 255)};
        // An upright quad is blitted from whole pixels; rounded, it covers the pixels whose
        // centres it holds, as the triangle fill would.
        bool snap = software && cut == MeshCut::Quad && upright(item);
        auto corner = [&](double u, double v, SDL_FPoint& out) {
            bool ok = true;
            Point p = outputPoint(item, vp, {area.x + area.w * u, area.y + area.h * v}, ok);
            if (snap) p = {std::round(p.x), std::round(p.y)};
            out = {float(p.x), float(p.y)};
            return ok;
        };
        if (!texturedMesh(cut, cells, corner, col, verts, indices)) return;  // behind the eye
        setScaleMode(tex, item.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        geometry(tex);
    }

    // Set only on a change: each call is a texture-parameter call on the accelerated path.
    static void setScaleMode(SDL_Texture* tex, SDL_ScaleMode mode) {
        SDL_ScaleMode now;
        if (SDL_GetTextureScaleMode(tex, &now) != 0 || now != mode)
            SDL_SetTextureScaleMode(tex, mode);
    }

    void drawShape(const DrawItem& item, const Viewport& vp) {
        const PlacedShapes::Placed& shape = shapes.place(item, vp);
        const std::vector<SDL_Vertex>& v = shape.verts;
        const std::vector<int>& ix = shape.indices;
        if (!shape.drawable || ix.empty()) return;
        SDL_Rect area;
        if (!runsArea(area)) return geometry(nullptr, v, ix, 0, ix.size());
        // Each mesh as runs where it can be; the others in calls of their own between them,
        // in order.
        size_t pending = 0, begin = 0;
        for (size_t end : shape.meshEnds) {
            if (softFill.prepare(v.data(), ix.data() + begin, int(end - begin), area)) {
                if (begin > pending) geometry(nullptr, v, ix, pending, begin);
                if (softFill.draw()) {
                    ++stats.fills;
                    pending = end;
                } else {
                    pending = begin;
                }
            }
            begin = end;
        }
        if (ix.size() > pending) geometry(nullptr, v, ix, pending, ix.size());
    }

    // Where SDL clips what is drawn now, when fills may be drawn as runs there.
    bool runsArea(SDL_Rect& area) const {
        if (!exactFill || fillArea.w <= 0 || fillArea.h <= 0) return false;
        area = fillArea;
        if (!clipOn) return true;
        if (clipRect.w <= 0 || clipRect.h <= 0) return false;  // SDL's clip is off then
        if (!SDL_IntersectRect(&fillArea, &clipRect, &area)) area = {0, 0, 0, 0};
        return true;
    }

    // Sends verts and indices (those in [from, to)); a recorder, when set, keeps a copy of the
    // call. An untextured call whose corners are all opaque is not blended where that gives the
    // same pixels.
    void geometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& v, const std::vector<int>& ix,
                  size_t from, size_t to) {
        const int* first = ix.data() + from;
        const int count = int(to - from);
        if (exactFill && !tex) {
            bool opaque = std::all_of(first, first + count,
                                      [&](int i) { return v[size_t(i)].color.a == 255; });
            SDL_SetRenderDrawBlendMode(sdl, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(sdl, tex, v.data(), int(v.size()), first, count);
        ++stats.geometryCalls;
        if (recorder)
            recorder->push_back({tex, clipOn, clipRect, v, std::vector<int>(first, first + count)});
    }
    void geometry(SDL_Texture* tex) { geometry(tex, verts, indices, 0, indices.size()); }

    // The mesh's source drawn into a target texture at about `scale` pixels a unit.
    SDL_Texture* sourceTexture(const Mesh& mesh, double scale, const Projection& proj) {
        const Rect& area = mesh.sourceArea;
        if (area.w <= 0 || area.h <= 0) return nullptr;
        scale = std::min({scale, kMaxTexture / area.w, kMaxTexture / area.h});
        int w = std::max(1, static_cast<int>(std::ceil(area.w * scale)));
        int h = std::max(1, static_cast<int>(std::ceil(area.h * scale)));
        SourceTexture& e = sources[mesh.source.get()];
        if (e.owner.lock() != mesh.source) {
            if (e.tex) SDL_DestroyTexture(e.tex);
            e = SourceTexture{};
            e.owner = mesh.source;
        }
        if (e.tex && e.frame == frame && e.w >= w && e.h >= h) return e.tex;
        DrawList list;
        buildDrawList(*mesh.source, proj, list);
        std::vector<double> drawn = drawnFrom(list);
        e.frame = frame;
        if (e.tex && e.w == w && e.h == h && !drawn.empty() && drawn == e.drawn) return e.tex;
        e.drawn = std::move(drawn);
        if (e.tex && (e.w != w || e.h != h)) {
            SDL_DestroyTexture(e.tex);
            e.tex = nullptr;
        }
        if (!e.tex) {
            e.tex =
                SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (!e.tex) return nullptr;
            SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
            e.w = w;
            e.h = h;
        }
        // The tree is drawn in its own units: its placement is left out.
        const DisplayObject& src = *mesh.source;
        Affine3 undo = Affine3::fromFlat(
            Matrix::compose(src.x, src.y, src.scaleX, src.scaleY, src.rotation).inverted());
        for (DrawItem& it : list.items) it.transform = undo * it.transform;
        Viewport v;
        v.scale = w / area.w;
        v.offsetX = -area.x * v.scale;
        v.offsetY = -area.y * v.scale;
        v.outputWidth = w;
        v.outputHeight = h;
        SDL_Texture* previous = SDL_GetRenderTarget(sdl);
        SDL_SetRenderTarget(sdl, e.tex);
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
        SDL_RenderClear(sdl);
        // The frame's own state is kept: its buffers, counts and recording (a replay has no
        // target to draw into) and what it knows of the clip.
        std::vector<SDL_Vertex> outerVerts = std::move(verts);
        std::vector<int> outerIndices = std::move(indices);
        const SDL_Rect outerArea = fillArea;
        Renderer::FrameStats outerStats = stats;
        auto* outerRecorder = recorder;
        recorder = nullptr;
        draw(list, v);
        outerStats.geometryCalls += stats.geometryCalls;
        outerStats.rasterised += stats.rasterised;
        outerStats.textsMade += stats.textsMade;
        outerStats.fills += stats.fills;
        stats = outerStats;
        recorder = outerRecorder;
        verts = std::move(outerVerts);
        indices = std::move(outerIndices);
        SDL_SetRenderTarget(sdl, previous);
        fillArea = outerArea;
        clipKnown = false;
        return e.tex;
    }

    // Appends a triangle, cut in four while a side is long in pixels (see drawTextured).
    void addTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
        // A side longer than 200 pixels, as hypotf tells: it is asked only near that length,
        // where the exact square might round the other way.
        auto longSide = [](const SDL_Vertex& p, const SDL_Vertex& q) {
            float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
            double d2 = double(dx) * dx + double(dy) * dy;
            if (d2 < 199.99 * 199.99) return false;
            if (d2 > 200.01 * 200.01) return true;
            return std::hypot(dx, dy) > 200;
        };
        if (depth < 4 && (longSide(a, b) || longSide(b, c) || longSide(c, a))) {
            auto mid = [](const SDL_Vertex& p, const SDL_Vertex& q) {
                auto m = [](Uint8 u, Uint8 v) { return static_cast<Uint8>((u + v + 1) / 2); };
                return SDL_Vertex{
                    {(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                    {m(p.color.r, q.color.r), m(p.color.g, q.color.g), m(p.color.b, q.color.b),
                     m(p.color.a, q.color.a)},
                    {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}};
            };
            SDL_Vertex ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
            addTriangle(a, ab, ca, depth + 1);
            addTriangle(ab, b, bc, depth + 1);
            addTriangle(ca, bc, c, depth + 1);
            addTriangle(ab, bc, ca, depth + 1);
            return;
        }
        int base = static_cast<int>(verts.size());
        verts.insert(verts.end(), {a, b, c});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }

    void drawMesh(const DrawItem& item, const Projection& proj, const Viewport& vp) {
        const Mesh& m = *item.mesh;
        SDL_Texture* tex = nullptr;
        if (m.source) {
            tex = sourceTexture(m, pixelScale(item, proj, vp), proj);
            if (!tex) return;
            setClip(item, vp);
        }
        const ColorTransform& t = item.color;
        const Rect& area = m.sourceArea;
        std::vector<SDL_Vertex> corners;
        corners.reserve(m.vertices.size());
        for (const Mesh::Vertex& v : m.vertices) {
            bool ok = true;
            Point p = outputPoint(item, vp, v.pos, ok);
            if (!ok) return;
            Color c = v.color;
            SDL_Color col{
                colorChannel(((c >> 16) & 255) * t.redMultiplier + (tex ? 0 : t.redOffset)),
                colorChannel(((c >> 8) & 255) * t.greenMultiplier + (tex ? 0 : t.greenOffset)),
                colorChannel((c & 255) * t.blueMultiplier + (tex ? 0 : t.blueOffset)),
                colorChannel((c >> 24) * item.alpha)};
            SDL_FPoint uv{0, 0};
            if (tex) uv = {float((v.uv.x - area.x) / area.w), float((v.uv.y - area.y) / area.h)};
            corners.push_back({{float(p.x), float(p.y)}, col, uv});
        }
        verts.clear();
        indices.clear();
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            int a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
            int n = static_cast<int>(corners.size());
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            addTriangle(corners[a], corners[b], corners[c], 0);
        }
        if (indices.empty()) return;
        if (tex) setScaleMode(tex, item.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        geometry(tex);
    }

    void draw(const DrawList& list, const Viewport& vp) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        stats.items = int(list.items.size());
        stats.skipped = list.skipped;
        stats.drawn = stats.geometryCalls = stats.rasterised = stats.warmed = stats.textsWarmed =
            stats.textsMade = stats.fills = 0;
        clipKnown = false;
        // The runs are bounded as SDL clips: to its viewport, which is the whole output or
        // target (one with an offset is left to SDL's own fill).
        SDL_RenderGetViewport(sdl, &fillArea);
        if (fillArea.x != 0 || fillArea.y != 0) fillArea = {0, 0, 0, 0};
        for (const DrawItem& item : list.items) {
            if (item.hidden) {
                // Covered or off the output, it is still on its screen.
                if (item.kind == DrawItem::Kind::Picture) {
                    auto it = pictures.find(item.bitmap->picture.get());
                    if (it != pictures.end()) it->second.drawn = frame;
                }
                continue;
            }
            ++stats.drawn;
            setClip(item, vp);
            const Projection& proj = item.projection;
            switch (item.kind) {
                case DrawItem::Kind::Picture: {
                    const PicturePtr& pic = item.bitmap->picture;
                    double s = pixelScale(item, proj, vp);
                    PictureTexture& e = entryOf(pic);
                    e.drawn = frame;
                    SDL_Texture* tex = pictureTexture(e, pic, pic->width * s, pic->height * s);
                    if (tex) drawTextured(tex, item, {0, 0, pic->width, pic->height}, proj, vp);
                    break;
                }
                case DrawItem::Kind::Text: {
                    double scale = pixelScale(item, proj, vp);
                    if (snapGrowing) scale = snappedWhileGrowing(item, scale);
                    const TextTexture* t = textTexture(*item.text, scale);
                    if (t) drawTextured(t->tex, item, t->area, proj, vp);
                    break;
                }
                case DrawItem::Kind::Shape:
                    drawShape(item, vp);
                    break;
                case DrawItem::Kind::Mesh:
                    drawMesh(item, proj, vp);
                    break;
            }
        }
        SDL_RenderSetClipRect(sdl, nullptr);
    }
};

Renderer::Renderer(SDL_Renderer* sdl, Uint32 surfaceFormat)
    : impl_(std::make_unique<Impl>(sdl, surfaceFormat)) {
    initRenderLibraries();
}

Renderer::~Renderer() = default;

SDL_Renderer* Renderer::sdl() const {
    return impl_->sdl;
}

bool Renderer::hasTexture(const Picture& picture) const {
    auto it = impl_->pictures.find(&picture);
    return it != impl_->pictures.end() && it->second.tex && !it->second.owner.expired();
}

size_t Renderer::cachedTextures() const {
    return impl_->pictures.size() + impl_->texts.size() + impl_->sources.size();
}

void Renderer::render(const DisplayObject& root, const Viewport& viewport) {
    ++impl_->frame;
    if (impl_->frame % 30 == 0) impl_->evict();
    SDL_Color c = sdlColor(clearColor, false);
    SDL_RenderSetClipRect(impl_->sdl, nullptr);
    SDL_SetRenderDrawColor(impl_->sdl, c.r, c.g, c.b, c.a);
    SDL_RenderClear(impl_->sdl);
    DrawList& list = impl_->frameList;
    buildDrawList(root, projection, list);
    skipHidden(list, viewport, [this, &viewport](const DrawItem& item) {
        return impl_->knownOpaque(item, viewport);
    });
    impl_->draw(list, viewport);
    list.items.clear();  // what it holds alive goes now, not at the next frame
    if (impl_->warmup && !impl_->warmAfterPresent) impl_->warmSome(viewport);
}

void Renderer::warmAfterPresent() {
    impl_->warmAfterPresent = true;
}

void Renderer::warmAfterFrame(const Viewport& viewport) {
    if (impl_->warmup && impl_->warmAfterPresent) impl_->warmSome(viewport);
}

void Renderer::takeWarmup(PictureWarmup* warmup) {
    if (impl_->warmup && impl_->warmup != warmup) impl_->warmup->setTaken(false);
    impl_->warmup = warmup;
    if (warmup) warmup->setTaken(true);
}

void Renderer::snapGrowingTexts() {
    impl_->snapGrowing = true;
}

void Renderer::rasteriseAheadOnAThread() {
    if (impl_->warmThread) return;
    impl_->warmDone = std::make_unique<TaskQueue>();
    impl_->warmThread = std::make_unique<PictureDecoder>(*impl_->warmDone, rasteriseSvgPixels);
}

void Renderer::finishWarmup(const Viewport& viewport) {
    if (!impl_->warmup) return;
    while (impl_->warmup->pending() > 0 || impl_->warmup->pendingTexts() > 0 ||
           (impl_->warmThread && impl_->warmThread->pending() > 0) || !impl_->rastersBack.empty()) {
        impl_->warmSome(viewport);
        if (impl_->warmThread && impl_->warmThread->pending() > 0) SDL_Delay(1);
    }
}

const Renderer::FrameStats& Renderer::lastFrame() const {
    return impl_->stats;
}

void Renderer::record(std::vector<GeometryCall>* calls) {
    impl_->recorder = calls;
}

void Renderer::draw(const DrawList& list, const Viewport& viewport) {
    impl_->draw(list, viewport);
}

}  // namespace engine
