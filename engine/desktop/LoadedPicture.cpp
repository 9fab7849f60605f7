/*
 * Reads picture files and turns them into ARGB8888 pixels. LoadedPicture::load keeps an SVG as its
 * text and decodes a PNG at once, so a PNG that does not decode is flagged on loading, a bad SVG
 * only by a null raster later. rasterise makes a new surface from whichever was kept.
 * rasteriseSvgPixels needs no LoadedPicture: it goes from bytes to a PixelBuffer through the SVG
 * helper that rasterise also uses.
 */
#include "engine/desktop/LoadedPicture.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "engine/desktop/Fonts.h"
#include "engine/platform/Log.h"

namespace engine {

std::shared_ptr<LoadedPicture> LoadedPicture::load(const std::string& name,
                                                   const std::string& path) {
    auto data = std::make_shared<LoadedPicture>();
    // A failure still yields an object, with failed set, so load never returns null.
    auto fail = [&](const std::string& why) {
        log::warning() << "picture \"" << name << "\": cannot read " << path << ": " << why;
        data->failed = true;
        return data;
    };
    std::string initErr;
    if (!initRenderLibraries(&initErr)) return fail(initErr);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    data->bytes = ss.str();
    // The length test keeps the compare's start in range: "a.svg" is compared from 1. Case
    // matters, so ".SVG" takes the PNG route.
    data->svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    if (data->svg) return data;
    SDL_RWops* rw = SDL_RWFromConstMem(data->bytes.data(), static_cast<int>(data->bytes.size()));
    data->surface = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    // The stream read straight from bytes, so they go only after it is closed; the surface has its
    // own pixels.
    data->bytes.clear();
    if (!data->surface) return fail(IMG_GetError());
    return data;
}

namespace {

// In the pixel format SDL_image gives it.
SDL_Surface* rasteriseSvgAsGiven(std::string_view bytes, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

SDL_Surface* rasteriseSvg(std::string_view bytes, int w, int h) {
    SDL_Surface* s = rasteriseSvgAsGiven(bytes, w, h);
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

SDL_Surface* LoadedPicture::rasterise(int w, int h) const {
    if (!svg) {
        // A converted copy, since the caller frees the result while surface stays with this
        // object.
        return surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    }
    return rasteriseSvg(bytes, w, h);
}

std::shared_ptr<PixelBuffer> rasteriseSvgPixels(std::string_view bytes,
                                                const PictureHeader& header) {
    // A destructor, so that the early returns do this too.
    struct ThreadErrorsGo {
        ~ThreadErrorsGo() { SDL_TLSCleanup(); }
    } errorsGo;
    if (header.width > 4096 || header.height > 4096) return nullptr;
    SDL_Surface* s =
        rasteriseSvgAsGiven(bytes, static_cast<int>(header.width), static_cast<int>(header.height));
    if (!s) return nullptr;
    // Converted straight into the buffer: a background's raster is megabytes, and a copy
    // between would hold it three times over.
    auto out = std::make_shared<PixelBuffer>();
    out->width = s->w;
    out->height = s->h;
    // Widened before multiplying, so the product is not computed in int. Rows are packed, hence
    // the target pitch of w * 4 below.
    out->argb.resize(static_cast<size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    int rc = SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch,
                               SDL_PIXELFORMAT_ARGB8888, out->argb.data(), s->w * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    if (rc != 0) return nullptr;
    out->version = 1;
    return out;
}

}  // namespace engine
