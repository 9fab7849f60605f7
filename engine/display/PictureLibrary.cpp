/*
 * Finds pictures in one folder by linkage name and remembers each outcome. find looks at the
 * loaded pictures, then at earlier failures, and only then goes to disk, where fileOf picks the
 * file and its header gives the size. get turns a null from find into an exception carrying the
 * message left in lastError_. A name that failed once keeps failing for the life of the library.
 */
#include "engine/display/PictureLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/display/PictureSize.h"
#include "engine/platform/Log.h"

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

PictureLibrary::PictureLibrary(std::string directory) : dir_(std::move(directory)) {}

std::string PictureLibrary::fileOf(const std::string& linkageName) const {
    if (!safeName(linkageName)) return {};
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    // The order decides which file wins when a name has both: the SVG.
    for (const char* ext : {".svg", ".png"}) {
        fs::path p = fs::path(dir_) / (linkageName + ext);
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

bool PictureLibrary::has(const std::string& linkageName) const {
    // A loaded name answers true without a look at the disk.
    return loaded_.count(linkageName) || !fileOf(linkageName).empty();
}

std::vector<std::string> PictureLibrary::names() const {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened gives an end iterator, so the list comes back empty.
    for (const auto& e : fs::directory_iterator(dir_, ec)) {
        std::string ext = e.path().extension().string();
        if (e.is_regular_file(ec) && (ext == ".svg" || ext == ".png"))
            out.push_back(e.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    // A name with both an .svg and a .png is listed twice until here. unique drops only
    // neighbours, so the sort must come first.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

PicturePtr PictureLibrary::find(const std::string& linkageName) {
    auto it = loaded_.find(linkageName);
    if (it != loaded_.end()) return it->second;
    auto bad = failed_.find(linkageName);
    if (bad != failed_.end()) {
        // Set again because lookups of other names may have replaced it, and get throws whatever
        // it holds.
        lastError_ = bad->second;
        return nullptr;
    }
    // Stores the reason under the name, so later calls answer from failed_ with no disk access and
    // no second warning.
    auto fail = [&](std::string why) -> PicturePtr {
        lastError_ = why;
        failed_[linkageName] = why;
        log::warning() << why;
        return nullptr;
    };
    std::string path = fileOf(linkageName);
    if (path.empty())
        return fail("picture \"" + linkageName + "\" not found in " + dir_ +
                    " (no .svg or .png of that name)");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string bytes = ss.str();
    // The length test keeps size() - 4 from wrapping below zero.
    bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    std::optional<PictureSize> size = svg ? svgSize(bytes) : pngSize(bytes);
    if (!size)
        return fail(
            "picture \"" + linkageName + "\": cannot read " + path +
            (svg ? ": no <svg> root with a width and height or a viewBox" : ": not a PNG file"));
    auto pic = std::make_shared<Picture>();
    pic->name = linkageName;
    pic->path = path;
    pic->width = size->width;
    pic->height = size->height;
    // Success leaves lastError_ untouched, so it tells something only after a null.
    loaded_[linkageName] = pic;
    return pic;
}

PicturePtr PictureLibrary::get(const std::string& linkageName) {
    PicturePtr p = find(linkageName);
    if (!p) throw PictureError(lastError_);
    return p;
}

}  // namespace engine
