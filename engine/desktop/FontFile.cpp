/*
 * Gives SDL a read-only stream over a file descriptor, with recently used blocks kept in memory.
 * openFontFile() fills in the callbacks and hands a CachedFile to the SDL_RWops, from which each
 * callback gets it back. Reads copy out of cached blocks and go to the disk only for a block that
 * is absent. Closing the stream frees the cache, the descriptor and the SDL_RWops together.
 */
#include "engine/desktop/FontFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// The blocks are few: FreeType reads a glyph's pieces near one another, and each face holds
// its own stream.
constexpr Sint64 kBlock = 4096;
// With 4096 bytes a block this comes to 64 KB of cache for each open stream.
constexpr int kBlocks = 16;

struct CachedFile {
    int fd = -1;
    Sint64 size = 0, pos = 0;
    struct Block {
        Sint64 start = -1;  // offset in the file; -1: empty
        Sint64 length = 0;
        unsigned lastUse = 0;
        unsigned char bytes[kBlock];
    };
    Block blocks[kBlocks];
    unsigned uses = 0;

    // The block holding the offset, read in if it is not here; null when the read fails.
    const Block* blockAt(Sint64 offset) {
        // Rounds down to a block boundary: offset 5000 belongs to the block starting at 4096. The
        // caller must pass an offset below size, or there would be nothing to read.
        Sint64 start = offset / kBlock * kBlock;
        Block* victim = &blocks[0];
        for (Block& b : blocks) {
            if (b.start == start) {
                b.lastUse = ++uses;
                return &b;
            }
            // Picks the least recently used block. Unused ones have lastUse 0 and real uses count
            // from 1, so empty blocks are filled before any is replaced.
            if (b.lastUse < victim->lastUse) victim = &b;
        }
        // The last block may be short: in a file of 10000 bytes the one at 8192 holds 1808. The
        // loop is there because pread may return less than asked.
        Sint64 want = std::min(kBlock, size - start), got = 0;
        while (got < want) {
            ssize_t n = pread(fd, victim->bytes + got, size_t(want - got), off_t(start + got));
            if (n <= 0) break;
            got += n;
        }
        if (got == 0) return nullptr;
        victim->start = start;
        victim->length = got;
        victim->lastUse = ++uses;
        // The pointer is good only until the next call, which may refill this block with another
        // part of the file.
        return victim;
    }
};

CachedFile* fileOf(SDL_RWops* rw) {
    return static_cast<CachedFile*>(rw->hidden.unknown.data1);
}

Sint64 sizeOf(SDL_RWops* rw) {
    return fileOf(rw)->size;
}

Sint64 seekIn(SDL_RWops* rw, Sint64 offset, int whence) {
    CachedFile* f = fileOf(rw);
    Sint64 to = whence == RW_SEEK_SET   ? offset
                : whence == RW_SEEK_CUR ? f->pos + offset
                : whence == RW_SEEK_END ? f->size + offset
                                        : -1;
    // SDL_SetError returns -1, which is also SDL's failure value for a seek, and pos stays where
    // it was. A target past the end is accepted; reads from there return 0.
    if (to < 0) return SDL_SetError("bad seek in a font file");
    f->pos = to;
    return to;
}

size_t readFrom(SDL_RWops* rw, void* into, size_t size, size_t count) {
    CachedFile* f = fileOf(rw);
    if (size == 0 || count == 0) return 0;
    Sint64 want = std::min<Sint64>(Sint64(size * count), std::max<Sint64>(0, f->size - f->pos));
    auto* out = static_cast<unsigned char*>(into);
    Sint64 done = 0;
    // Each pass copies what one block can give. A read of 200 bytes at 4000 takes 96 from the
    // first block and 104 from the next.
    while (done < want) {
        const CachedFile::Block* b = f->blockAt(f->pos);
        if (!b) break;
        Sint64 from = f->pos - b->start;
        Sint64 n = std::min(want - done, b->length - from);
        if (n <= 0) break;
        std::memcpy(out + done, b->bytes + from, size_t(n));
        done += n;
        f->pos += n;
    }
    // SDL counts whole items, not bytes: 10 bytes read as items of 4 are reported as 2.
    return size_t(done) / size;
}

size_t writeTo(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("a font file is read only");
    return 0;
}

int closeFile(SDL_RWops* rw) {
    // Takes back the ownership that openFontFile() released into data1, so the CachedFile is
    // deleted on return, whether or not close() succeeded.
    std::unique_ptr<CachedFile> f(fileOf(rw));
    int rc = f->fd >= 0 ? ::close(f->fd) : 0;
    SDL_FreeRW(rw);
    return rc == 0 ? 0 : SDL_SetError("cannot close a font file");
}

}  // namespace

SDL_RWops* openFontFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        if (fd >= 0) ::close(fd);
        SDL_SetError("cannot open %s", path.c_str());
        return nullptr;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        ::close(fd);
        return nullptr;
    }
    auto f = std::make_unique<CachedFile>();
    f->fd = fd;
    f->size = st.st_size;
    rw->size = sizeOf;
    rw->seek = seekIn;
    rw->read = readFrom;
    rw->write = writeTo;
    rw->close = closeFile;
    rw->type = SDL_RWOPS_UNKNOWN;
    // From here closeFile() is what frees the CachedFile and its descriptor, so the caller must
    // close the stream through SDL.
    rw->hidden.unknown.data1 = f.release();
    return rw;
}

}  // namespace engine
