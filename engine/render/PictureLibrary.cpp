/*
 * Finds pictures by name in one folder, decodes them and keeps the results. A lookup goes through
 * the loaded pictures, then the names that failed before, and only then to the disk, so a name
 * already met is neither decoded nor reported again. fileOf settles which file a name stands for,
 * find loads it, and get is find with an exception in place of null. The LoadedPicture left in
 * rendererData later makes the surfaces through rasterise.
 */
#include "engine/render/PictureLibrary.h"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/Fonts.h"
#include "engine/render/LoadedPicture.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A linkage name is a plain file stem: no folders, no hidden files, nothing that walks
// out of the pictures folder.
bool safeName(const std::string& n) {
    return !n.empty() && n[0] != '.' && n.find('/') == std::string::npos &&
           n.find('\\') == std::string::npos && n.find('\0') == std::string::npos;
}

}  // namespace

SDL_Surface* LoadedPicture::rasterise(int w, int h) const {
    if (!svg) {
        // The conversion makes a new surface even when the format already matches, so the caller
        // can free it while the library keeps its own.
        return surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    }
    // The stream reads straight from bytes without a copy, and the SVG loader leaves it open, so
    // it is closed here.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

PictureLibrary::PictureLibrary(std::string directory) : dir_(std::move(directory)) {}

std::string PictureLibrary::fileOf(const std::string& linkageName) const {
    if (!safeName(linkageName)) return {};
    std::error_code ec;
    // The order decides: with both door.svg and door.png present, the SVG wins.
    for (const char* ext : {".svg", ".png"}) {
        fs::path p = fs::path(dir_) / (linkageName + ext);
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

// Nothing is decoded here, so a damaged file still counts as present and find may yet return null
// for it.
bool PictureLibrary::has(const std::string& linkageName) const {
    return loaded_.count(linkageName) || !fileOf(linkageName).empty();
}

std::vector<std::string> PictureLibrary::names() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir_, ec)) {
        std::string ext = e.path().extension().string();
        if (e.is_regular_file(ec) && (ext == ".svg" || ext == ".png"))
            out.push_back(e.path().stem().string());
    }
    // door.svg and door.png give the same stem twice; unique drops only neighbours, hence the sort
    // first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

PicturePtr PictureLibrary::find(const std::string& linkageName) {
    auto it = loaded_.find(linkageName);
    if (it != loaded_.end()) return it->second;
    auto bad = failed_.find(linkageName);
    if (bad != failed_.end()) {
        lastError_ = bad->second;
        return nullptr;
    }
    // Remembers the reason under the name, so the next find of it repeats the reason through
    // lastError_ without printing again.
    auto fail = [&](std::string why) -> PicturePtr {
        lastError_ = why;
        failed_[linkageName] = why;
        std::fprintf(stderr, "velmora: %s\n", why.c_str());
        return nullptr;
    };
    std::string path = fileOf(linkageName);
    if (path.empty())
        return fail("picture \"" + linkageName + "\" not found in " + dir_ +
                    " (no .svg or .png of that name)");
    std::string initErr;
    if (!initRenderLibraries(&initErr)) return fail(initErr);

    auto data = std::make_shared<LoadedPicture>();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    data->bytes = ss.str();
    data->svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data->bytes.data(), static_cast<int>(data->bytes.size()));
    SDL_Surface* s = data->svg ? IMG_LoadSVG_RW(rw) : IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!s || s->w <= 0 || s->h <= 0) {
        if (s) SDL_FreeSurface(s);
        return fail("picture \"" + linkageName + "\": cannot read " + path + ": " + IMG_GetError());
    }
    auto pic = std::make_shared<Picture>();
    pic->name = linkageName;
    pic->path = path;
    pic->width = s->w;
    pic->height = s->h;
    if (data->svg) {
        // An SVG is decoded here only to check it and learn its size; its text is what stays. A
        // PNG keeps the pixels instead, and ~LoadedPicture frees them.
        SDL_FreeSurface(s);
    } else {
        data->surface = s;
        data->bytes.clear();
    }
    pic->rendererData = data;
    loaded_[linkageName] = pic;
    return pic;
}

PicturePtr PictureLibrary::get(const std::string& linkageName) {
    PicturePtr p = find(linkageName);
    if (!p) throw PictureError(lastError_);
    return p;
}

}  // namespace engine
