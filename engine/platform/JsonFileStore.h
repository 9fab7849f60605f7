#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/KeyValueStore.h"

namespace engine {

// Records kept as one JSON file each (<dir>/<name>.json, see ValueJson.h for the encoding).
//
// A flush writes the whole record to a new temporary file in the same directory, syncs it,
// renames it over the old file and syncs the directory, so a crash or power cut at any moment
// leaves either the old record or the new one, never a mix. A file that cannot be read or
// parsed is moved aside to <name>.json.corrupt-<unix time> with a logged message and the
// record starts empty; if it cannot be moved aside, flushes of that record are refused rather
// than overwrite it. Only regular files are read: anything else in a record's place (a named
// pipe, a directory) counts as unreadable. A record file over kLargeRecord bytes is reported.
//
// A flush whose record reads as the file holds it, the file unchanged since this store read or
// wrote it (the same file, size and change times), writes nothing: there is nothing new to
// keep. A file changed, replaced or removed meanwhile is written again.
//
// Opening the store removes the temporary files of flushes that never reached their rename.
class JsonFileStore : public KeyValueStore {
  public:
    static constexpr size_t kLargeRecord = 1 << 20;

    // The directory is created (with its parents) by prepareDir or at the first flush.
    explicit JsonFileStore(std::string dir);

    // $XDG_DATA_HOME/<folder>, or ~/.local/share/<folder> when XDG_DATA_HOME is unset or not
    // an absolute path. Empty when neither that nor HOME is usable.
    static std::string defaultDir(const std::string& folder);

    // Makes sure records can be kept in dir: creates it (with its parents) when missing and
    // writes and removes a scratch file there. False with the reason (as "is not a folder")
    // when the folder cannot be used.
    static bool prepareDir(const std::string& dir, std::string* reason);

    const std::string& dir() const { return dir_; }
    std::string pathOf(const std::string& name) const;

    // Test hook: called after the temporary file is written and synced, before the rename.
    // Returning false makes the flush stop there, as a crash at that moment would.
    std::function<bool(const std::string& tempPath)> beforeRename;

    // What tells one state of a file from another.
    struct FileStamp {
        uint64_t device = 0, inode = 0;
        int64_t size = 0, modifiedNs = 0, changedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };

  protected:
    ValueRecord load(const std::string& name) override;
    bool save(const std::string& name, const ValueRecord& data) override;

  private:
    void removeLeftoverTemps();
    bool unchangedOnDisk(const std::string& name, const std::string& text) const;

    std::string dir_;
    std::map<std::string, bool> blocked_;  // records whose unreadable file is still in place
    // Each record's text as this store last read or wrote it, and its file as it stood then.
    struct OnDisk {
        std::string text;
        FileStamp stamp;
    };
    std::map<std::string, OnDisk> onDisk_;
};

}  // namespace engine
