// What the store finds in its folder: things that are not record files, leftovers of
// interrupted saves, records far too big, and runs killed in the middle of a save.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/JsonFileStore.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

using engine::JsonFileStore;
using engine::Value;
namespace fs = std::filesystem;

namespace {

// With the search position fixed at 0, rfind can match only at the very start, so a head found
// further along does not count and the string is not scanned.
bool startsWith(const std::string& s, const std::string& head) {
    return s.rfind(head, 0) == 0;
}

}  // namespace

TEST(JsonFileStoreFiles, WhatIsNotARegularFileIsSetAsideWithoutWaiting) {
    struct Case {
        // A plain function pointer, so the lambdas below may capture nothing; each gets the path
        // it has to occupy.
        const char* what;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        // The odd entry must sit under the record's own file name before open() looks for it.
        c.make(dir.file("tobrel.json"));
        JsonFileStore store(dir.path());
        LogCapture logged;
        auto rec = store.open("tobrel");  // a pipe opened for reading would block here
        std::string said = logged.take();
        EXPECT_TRUE(rec->data().empty()) << c.what;
        EXPECT_NE(said.find("not a regular file"), std::string::npos) << c.what << ": " << said;
        auto files = ScratchDir::names(dir.path());
        // One entry means it was renamed, not copied, and that open() made no new file for the
        // empty record.
        ASSERT_EQ(files.size(), 1u) << c.what;
        EXPECT_TRUE(startsWith(files[0], "tobrel.json.corrupt-")) << files[0];

        rec->set("dayCnt", Value(2));
        EXPECT_TRUE(rec->flush()) << c.what;
        // A second store reads the folder afresh, so the 2 comes from the new file and not from
        // rec's memory.
        EXPECT_EQ(JsonFileStore(dir.path()).open("tobrel")->get("dayCnt").toInt(), 2);
    }
}

TEST(JsonFileStoreFiles, OpeningTheFolderRemovesOnlyLeftoverTemporaryFiles) {
    ScratchDir dir;
    ScratchDir::write(dir.file("tobrel.json"), R"({"dayCnt": 5})");
    // These have exactly six characters after ".tmp-". Of the kept names, "toolong" has seven and
    // the last has none, so neither counts as a temporary file.
    const std::vector<std::string> leftovers = {"tobrel.json.tmp-a1B2c3", "other.json.tmp-XXXXXX"};
    const std::vector<std::string> kept = {"notes.json.tmp-toolong", "tobrel.json",
                                           "tobrel.json.corrupt-17", "tobrel.json.tmp-"};
    // The contents are cut short, as an interrupted save leaves them. The second goes although no
    // other.json stands beside it.
    for (const auto& f : leftovers) ScratchDir::write(dir.file(f), "{\"dayCnt\": 1");
    // tobrel.json already holds the 5 checked at the end; writing "x" over it would make it
    // unreadable.
    for (const auto& f : kept)
        if (f != "tobrel.json") ScratchDir::write(dir.file(f), "x");
    // Its suffix has the right six characters, so being a folder is all that saves it.
    fs::create_directory(dir.file("folder.json.tmp-abcdef"));  // not ours to remove

    LogCapture logged;
    JsonFileStore store(dir.path());
    logged.take();
    std::vector<std::string> want = kept;
    want.push_back("folder.json.tmp-abcdef");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(ScratchDir::names(dir.path()), want);
    EXPECT_EQ(store.open("tobrel")->get("dayCnt").toInt(), 5);
}

TEST(JsonFileStoreFiles, ARecordOverAMegabyteIsReportedAndStillRead) {
    ScratchDir dir;
    // The padding alone is kLargeRecord long and the JSON around it adds 24 bytes, so the file is
    // just past that size.
    std::string big =
        R"({"dayCnt": 3, "pad": ")" + std::string(JsonFileStore::kLargeRecord, 'x') + "\"}";
    ScratchDir::write(dir.file("tobrel.json"), big);
    LogCapture logged;
    JsonFileStore store(dir.path());
    auto rec = store.open("tobrel");
    std::string said = logged.take();
    EXPECT_NE(said.find(std::to_string(big.size()) + " bytes"), std::string::npos) << said;
    EXPECT_EQ(rec->get("dayCnt").toInt(), 3);
}

// Runs that are killed at any moment of their saves: the next start finds a whole record,
// never an older one than the last finished save, and no temporary file.
TEST(JsonFileStoreFiles, KillsDuringSavesLeaveAWholeRecordAndNoTemporaryFiles) {
    ScratchDir dir;
    int lastSeen = 0;
    // Each run is killed after another delay, to hit different moments of a save: run 0 waits 200
    // microseconds, run 1 waits 200 + 7919 % 3000 = 2119.
    for (int run = 0; run < 24; ++run) {
        // Through this pipe the child says that its first flush has returned, so the kill comes
        // after at least one save of this run.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child stays in this block until it is killed; it must not go on to the parent's
        // checks.
        if (child == 0) {
            ::close(ready[0]);
            JsonFileStore store(dir.path());
            auto rec = store.open("tobrel");
            int n = rec->get("count").toInt();
            rec->set("pad", Value(std::string(20000, 'p')));  // a save worth interrupting
            bool told = false;
            for (;;) {
                rec->set("count", Value(++n));
                rec->flush();
                if (!told) {
                    told = true;
                    (void)!::write(ready[1], "x", 1);
                }
            }
        }
        ::close(ready[1]);
        char c;
        // With the parent's write end closed, a child that dies early makes read() return 0
        // instead of blocking.
        ASSERT_EQ(::read(ready[0], &c, 1), 1) << "the saving run did not start";
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(200 + (run * 7919) % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that had ended by itself would not have been saving when the kill came.
        ASSERT_TRUE(WIFSIGNALED(status));

        LogCapture logged;
        // Opening the folder again is what clears a half-written temporary file, so this must come
        // before the names are listed.
        JsonFileStore store(dir.path());
        auto rec = store.open("tobrel");
        logged.take();
        for (const auto& f : ScratchDir::names(dir.path()))
            EXPECT_EQ(f, "tobrel.json") << "after run " << run;
        int count = rec->get("count").toInt();
        // The child goes on from the stored count: after a lastSeen of 40 it has flushed at least
        // 41 before it reports.
        EXPECT_GT(count, lastSeen) << "after run " << run;
        lastSeen = count;
    }
}
