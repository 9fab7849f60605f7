#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/Picture.h"

namespace engine {

struct PictureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The pictures of one folder (assets/pictures/), by linkage name: NAME.svg or NAME.png.
// Each file is read once, on first use; every caller gets the same shared Picture, sized in
// stage units (an SVG's width/height, a PNG's pixels) read from the file's header. The
// desktop renderer decodes the file when it first draws it and rasterises it at the size it
// is drawn; the catalogue itself needs no window and no image library.
class PictureLibrary {
  public:
    explicit PictureLibrary(std::string directory = VELMORA_ASSET_DIR "/pictures");

    // The picture, or null when there is none of that name or its file is unreadable (the
    // reason is kept in lastError() and logged once as a warning).
    PicturePtr find(const std::string& linkageName);
    // As find, but throws PictureError naming the picture when it is missing.
    PicturePtr get(const std::string& linkageName);
    // Whether a file of that name exists (does not load it).
    bool has(const std::string& linkageName) const;
    // Every linkage name in the folder, sorted.
    std::vector<std::string> names() const;
    const std::string& directory() const { return dir_; }
    const std::string& lastError() const { return lastError_; }

    // A lookup for code that takes a function (null for missing pictures).
    std::function<PicturePtr(const std::string&)> lookup() {
        return [this](const std::string& n) { return find(n); };
    }

  private:
    std::string fileOf(const std::string& linkageName) const;
    std::string dir_;
    std::map<std::string, PicturePtr> loaded_;
    std::map<std::string, std::string> failed_;
    std::string lastError_;
};

}  // namespace engine
