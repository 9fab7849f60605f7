/*
 * Loads and saves records as JSON files and remembers in onDisk_ what each file held. load() reads
 * and decodes a file and notes its text and stamp; save() encodes the record, skips the write when
 * unchangedOnDisk() finds that note still true, and otherwise replaces the file by way of a
 * temporary one and renews the note. An unreadable file that load() cannot move aside sets the
 * record's flag in blocked_, which save() checks before anything else.
 */
#include "engine/platform/JsonFileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/ValueJson.h"

namespace engine {

namespace {

void complain(const std::string& what) {
    log::warning() << what;
}

void saveFailed(const std::string& what) {
    log::error() << what;
}

std::string errnoText() {
    return std::strerror(errno);
}

// mkdir -p; true when the directory exists afterwards.
bool makeDirs(const std::string& dir) {
    if (dir.empty()) return false;
    std::string path;
    std::stringstream parts(dir);
    std::string part;
    // Each level is created in turn: "/a//b" makes "/a", then "/a/b", the empty part being
    // skipped.
    if (dir[0] == '/') path = "/";
    while (std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        path += part;
        // EEXIST is also reported when a plain file has the name, which is why the finished path
        // is checked with stat() below.
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
        path += "/";
    }
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// write() may take fewer bytes than asked or be interrupted by a signal, so it is repeated from
// where it stopped until all of text is out.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Syncing a file does not cover its directory entry; a rename is only sure to survive a power cut
// once the directory is synced as well.
bool syncDir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Uses lstat(), so a symbolic link whose target is gone still counts as existing, and load()
// treats it as unreadable rather than as a fresh record.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// What a flush's temporary file is called: <name>.json.tmp- and the six letters mkostemp
// puts in.
constexpr char kTempMark[] = ".json.tmp-";
constexpr size_t kTempSuffix = 6;

// The name must end exactly six characters after the mark and have something before it:
// "a.json.tmp-Ab12Cd" has the mark at 1 and 1 + 10 + 6 = 17 characters. The sizeof counts the
// closing zero, hence the - 1.
bool isTempName(const std::string& file) {
    size_t at = file.rfind(kTempMark);
    return at != std::string::npos && at > 0 &&
           file.size() == at + sizeof(kTempMark) - 1 + kTempSuffix;
}

JsonFileStore::FileStamp stampOf(const struct stat& st) {
    JsonFileStore::FileStamp s;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    // Seconds and nanoseconds are joined in one number: 2 s and 5 ns give 2000000005.
    s.modifiedNs = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = int64_t{st.st_ctim.tv_sec} * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

std::optional<JsonFileStore::FileStamp> stampOfPath(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return stampOf(st);
}

// Reads a whole regular file. Opening never waits (a named pipe would block for good) and
// anything but a regular file is refused. *stamp: the file's, when it did not change while
// being read.
bool readRegularFile(const std::string& path, std::string& out, std::string& reason,
                     std::optional<JsonFileStore::FileStamp>* stamp = nullptr) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = "cannot open: " + errnoText();
        return false;
    }
    struct stat st {};
    // The open descriptor is checked, not the path, so the file tested is the one read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = "not a regular file";
        ::close(fd);
        return false;
    }
    out.clear();
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = "read error: " + errnoText();
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    struct stat after {};
    // A stamp is given only if the file looks the same before and after reading and its size
    // matches the bytes read. Without one, load() notes nothing and the next save() writes the
    // file.
    if (stamp && ::fstat(fd, &after) == 0 && stampOf(after) == stampOf(st) &&
        after.st_size == static_cast<off_t>(out.size()))
        *stamp = stampOf(after);
    ::close(fd);
    return true;
}

}  // namespace

JsonFileStore::JsonFileStore(std::string dir) : dir_(std::move(dir)) {
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
    // Needs dir_ in its final form, since it builds paths from it.
    removeLeftoverTemps();
}

// A run killed between writing a flush's temporary file and its rename leaves the file
// behind; the record itself is whole either way, so the leftovers are only clutter.
void JsonFileStore::removeLeftoverTemps() {
    DIR* d = ::opendir(dir_.c_str());
    if (!d) return;
    // Names are collected first, so that nothing is deleted while the directory is still being
    // walked.
    std::vector<std::string> leftovers;
    while (const dirent* e = ::readdir(d))
        if (isTempName(e->d_name)) leftovers.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& file : leftovers) {
        const std::string path = dir_ + "/" + file;
        struct stat st {};
        // With lstat() a link or directory that happens to have such a name is left alone.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0)
            log::info() << "removed \"" << path << "\", left by an interrupted save";
    }
}

std::string JsonFileStore::defaultDir(const std::string& folder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + folder;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/" + folder;
    return "";
}

bool JsonFileStore::prepareDir(const std::string& dir, std::string* reason) {
    auto fail = [&](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    if (dir.empty()) return fail("no folder given");
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return fail("it is not a folder");
    } else if (!makeDirs(dir)) {
        return fail("it cannot be created (" + errnoText() + ")");
    }
    // Permissions alone do not tell (a read-only mount, an administrator): try a file.
    std::string probe = dir + "/.write-check-XXXXXX";
    int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return fail("no file can be written in it (" + errnoText() + ")");
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::string JsonFileStore::pathOf(const std::string& name) const {
    return dir_ + "/" + name + ".json";
}

ValueRecord JsonFileStore::load(const std::string& name) {
    const std::string path = pathOf(name);
    if (!exists(path)) return {};  // a fresh record
    std::string reason, text;
    std::optional<Value> parsed;
    std::optional<FileStamp> stamp;
    if (readRegularFile(path, text, reason, &stamp)) {
        // The size is only reported; a large record is still decoded and used.
        if (text.size() > kLargeRecord)
            complain("save record \"" + path + "\" is " + std::to_string(text.size()) +
                     " bytes, more than a record should ever need");
        parsed = valuejson::decode(text, &reason);
        if (parsed && !parsed->isRecord()) {
            parsed.reset();
            reason = "not a JSON object";
        }
    }
    if (parsed) {
        // The raw text is kept, so a file laid out differently from what encode() produces is
        // rewritten by the next flush even if its values are the same.
        if (stamp) onDisk_[name] = {text, *stamp};
        return *parsed->asRecord();
    }

    // Keep the unreadable file for whoever wants to rescue it; never write over it.
    std::string aside = path + ".corrupt-" + std::to_string(std::time(nullptr));
    // A name already taken within the same second gets "-2", then "-3" and so on.
    for (int n = 2; exists(aside) && n < 1000; ++n)
        aside = path + ".corrupt-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) == 0) {
        syncDir(dir_);
        complain("save record \"" + path + "\" is unreadable (" + reason + "); moved it to \"" +
                 aside + "\" and started an empty record");
    } else {
        complain("save record \"" + path + "\" is unreadable (" + reason +
                 ") and could not be moved aside (" + errnoText() +
                 "); starting an empty record that will not be saved over it");
        // Nothing clears this flag, so saves of the record are refused for the life of this store,
        // even after it is opened again.
        blocked_[name] = true;
    }
    return {};
}

bool JsonFileStore::save(const std::string& name, const ValueRecord& data) {
    const std::string path = pathOf(name);
    if (blocked_[name]) {
        complain("not saving \"" + path + "\": the unreadable file there was kept");
        return false;
    }
    auto text = valuejson::encode(Value::record(data), 1);
    if (!text) {
        saveFailed("could not save \"" + path + "\": the record nests too deeply");
        return false;
    }
    *text += "\n";
    // Compared after the newline is added, because the noted text of a written file includes it.
    if (unchangedOnDisk(name, *text)) return true;
    // Dropped before the write begins: a failure below then leaves no note behind, and without one
    // unchangedOnDisk() does not let a flush be skipped.
    onDisk_.erase(name);
    if (!makeDirs(dir_)) {
        saveFailed("could not save \"" + path + "\": cannot create directory \"" + dir_ +
                   "\": " + errnoText());
        return false;
    }
    // Made beside the record because rename() replaces a file in one step only within one file
    // system. mkostemp() overwrites the X's in this string with the name it chose.
    std::string temp = path + ".tmp-XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        saveFailed("could not save \"" + path + "\": " + errnoText());
        return false;
    }
    // The data must be synced before the rename; otherwise a power cut could leave the record's
    // name on a file whose contents never reached the disk.
    bool ok = writeAll(fd, *text) && ::fsync(fd) == 0;
    // Saved at once, since the close() and unlink() that follow may change errno.
    std::string err = ok ? "" : errnoText();
    // close() can report a write error late; it counts as a failure, but does not replace an
    // earlier error's text.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errnoText();
    }
    if (ok && beforeRename && !beforeRename(temp)) {
        // A simulated crash: leave things as a real one would.
        return false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        saveFailed("could not save \"" + path + "\": " + err);
        return false;
    }
    // Only a warning: the new file is already in place, so the save still counts as done.
    if (!syncDir(dir_)) complain("saved \"" + path + "\" but could not sync its directory");
    // Stamped after the rename, which may itself change the file's change time; an earlier stamp
    // might never match. If the file cannot be examined, no note is kept and the next flush writes
    // again.
    if (auto stamp = stampOfPath(path)) onDisk_[name] = {std::move(*text), *stamp};
    return true;
}

bool JsonFileStore::unchangedOnDisk(const std::string& name, const std::string& text) const {
    auto it = onDisk_.find(name);
    // The text is compared first, so the file is only examined when the record itself has not
    // changed.
    if (it == onDisk_.end() || it->second.text != text) return false;
    std::optional<FileStamp> now = stampOfPath(pathOf(name));
    return now && *now == it->second.stamp;
}

}  // namespace engine
