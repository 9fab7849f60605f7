#include "engine/desktop/SdlPictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

SDL_Surface* load(SDL_RWops* rw, const PictureHeader& h) {
    switch (h.format) {
        case PictureFormat::Png:
            return IMG_LoadPNG_RW(rw);
        case PictureFormat::Jpeg:
            return IMG_LoadJPG_RW(rw);
        case PictureFormat::Gif:
            return IMG_LoadGIF_RW(rw);
        case PictureFormat::Bmp:
            return IMG_LoadBMP_RW(rw);
        case PictureFormat::Pnm:
            return IMG_LoadPNM_RW(rw);
        case PictureFormat::WebP:
            return IMG_LoadWEBP_RW(rw);
        case PictureFormat::Svg:
            // At the size judged, whatever else the file's root says.
            return IMG_LoadSizedSVG_RW(rw, static_cast<int>(h.width), static_cast<int>(h.height));
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<PixelBuffer> decodeWithSdl(std::string_view bytes, const PictureHeader& header) {
    // SDL keeps an error text per thread and frees it only on its own threads: the decoder's
    // is ours, so it goes after each decode.
    struct ThreadErrorsGo {
        ~ThreadErrorsGo() { SDL_TLSCleanup(); }
    } errorsGo;
    if (bytes.empty() || header.width > 65535 || header.height > 65535) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* loaded = load(rw, header);
    SDL_RWclose(rw);
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return nullptr;
    // Never larger than judged: the SVG rasteriser rounds its scaled size up.
    const int w = std::min(argb->w, static_cast<int>(header.width));
    const int h = std::min(argb->h, static_cast<int>(header.height));
    auto out = std::make_shared<PixelBuffer>();
    out->width = w;
    out->height = h;
    out->argb.resize(static_cast<size_t>(w) * h);
    SDL_LockSurface(argb);
    for (int y = 0; y < h; ++y)
        std::memcpy(&out->argb[static_cast<size_t>(y) * w],
                    static_cast<const char*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                    static_cast<size_t>(w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    out->version = 1;
    return out;
}

SdlPictureDecoder::SdlPictureDecoder(TaskQueue& mainThread)
    : PictureDecoder(mainThread, decodeWithSdl) {
    // The format libraries are set up here, on the main thread, not by the first decode on
    // the decoder's thread.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
}

}  // namespace engine
