/*
 * Checks how records travel between memory and their JSON files, and what the store does when a
 * file or folder is damaged, changed or unusable. Values given to set() reach the disk with
 * flush(), so the tests flush and then read back through a second store on the same folder, or
 * look at the raw file. The beforeRename hook runs between the finished temporary file and its
 * renaming; the tests use it to count writes and to break a save off. ScratchDir gives them
 * folders of their own, and LogCapture collects what the store reports. The last test covers the
 * store that keeps its records in memory.
 */
#include "engine/platform/JsonFileStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "support/LogCapture.h"
#include "support/ScratchDir.h"

using engine::JsonFileStore;
using engine::Value;
namespace fs = std::filesystem;

namespace {

// Reads the record as a fresh run would.
Value reopen(const std::string& dir, const std::string& name) {
    // A new store has none of the record objects the test holds, so what it returns must have come
    // from the file. Values set but not flushed do not show up here.
    JsonFileStore store(dir);
    return Value::record(store.open(name)->data());
}

// Counts the flushes that reach the file.
std::shared_ptr<int> countWrites(JsonFileStore& store) {
    // The counter is shared between the hook and the caller, so it stays valid whichever of them
    // goes first.
    auto n = std::make_shared<int>(0);
    // Returning true lets the rename go ahead, so counting does not disturb the save. A flush that
    // finds nothing to write does not get this far and is not counted.
    store.beforeRename = [n](const std::string&) {
        ++*n;
        return true;
    };
    return n;
}

}  // namespace

TEST(JsonFileStore, FlushedValuesSurviveARestartWithTheirKinds) {
    ScratchDir dir;
    {
        JsonFileStore store(dir.path());
        auto rec = store.open("tobrel");
        EXPECT_TRUE(rec->data().empty());
        rec->set("int", Value(7));
        // A whole number held as a double. It must come back as a double, so the file has to keep
        // 500000.0 apart from the integer 500000.
        rec->set("real", Value(500000.0));
        rec->set("frac", Value(0.25));
        rec->set("text", Value("第一天"));
        rec->set("flag", Value(false));
        rec->set("none", Value());
        rec->set("nested", Value::list({Value::list({Value(3), Value(12)}), Value::list({})}));
        rec->set("rec", Value::record({{"a", Value(1.0)}}));
        ASSERT_TRUE(rec->flush());
    }
    Value back = reopen(dir.path(), "tobrel");
    EXPECT_TRUE(back.get("int").isInt());
    EXPECT_EQ(back.get("int").toInt(), 7);
    EXPECT_TRUE(back.get("real").isDouble());
    EXPECT_EQ(back.get("real").toNumber(), 500000.0);
    EXPECT_TRUE(back.get("frac").isDouble());
    EXPECT_EQ(back.get("text").toString(), "第一天");
    EXPECT_TRUE(back.get("flag").isBool());
    // The key itself is looked up first: a null that was stored must be told apart from a key that
    // was lost.
    EXPECT_TRUE(back.asRecord()->count("none"));
    EXPECT_TRUE(back.get("none").isNull());
    EXPECT_TRUE(back.get("nested") ==
                Value::list({Value::list({Value(3), Value(12)}), Value::list({})}));
    EXPECT_TRUE(back.get("rec").get("a").isDouble());
    // Nothing but the record is left in the directory.
    EXPECT_EQ(ScratchDir::names(dir.path()), std::vector<std::string>{"tobrel.json"});
}

TEST(JsonFileStore, OneRecordObjectPerNameSharedByAllWriters) {
    ScratchDir dir;
    JsonFileStore store(dir.path());
    auto a = store.open("tobrel");
    // Two objects for one name would each hold their own data, and the later flush would wipe out
    // what the other writer had set.
    auto b = store.open("tobrel");
    EXPECT_EQ(a.get(), b.get());
    auto other = store.open("other");
    EXPECT_NE(a.get(), other.get());
}

TEST(JsonFileStore, AFlushStoresWhatEveryWriterSetAndChangesMadeThroughSharedLists) {
    ScratchDir dir;
    JsonFileStore store(dir.path());
    auto rec = store.open("tobrel");
    rec->set("chars", Value::list({Value(0), Value(0), Value(0)}));
    // held and the record share one list. The change on the next line goes past set(), so a flush
    // that relied on set() alone to notice changes would miss it.
    Value held = rec->get("chars");  // what the game state keeps
    held.asList()->at(1) = Value(1);
    EXPECT_EQ(rec->get("chars").at(1).toInt(), 1);  // visible at once
    rec->set("other", Value(5));                    // another writer, no flush
    ASSERT_TRUE(store.open("tobrel")->flush());     // flushed by a third
    Value back = reopen(dir.path(), "tobrel");
    EXPECT_TRUE(back.get("chars") == Value::list({Value(0), Value(1), Value(0)}));
    EXPECT_EQ(back.get("other").toInt(), 5);
}

TEST(JsonFileStore, UnreadableFileIsSetAsideReportedAndNeverOverwritten) {
    // In order: an object cut short, an empty file, two valid JSON values that are not objects,
    // and a byte that is not valid UTF-8. Each has to be treated as unreadable, since a record
    // needs an object at the top.
    const char* bad[] = {"{\"dayCnt\": 3,", "", "[1,2,3]", "\"text\"", "{\"a\":\xff}"};
    for (const char* content : bad) {
        ScratchDir dir;
        ScratchDir::write(dir.file("tobrel.json"), content);
        JsonFileStore store(dir.path());
        LogCapture logged;
        auto rec = store.open("tobrel");
        std::string err = logged.take();
        EXPECT_TRUE(rec->data().empty()) << content;
        EXPECT_NE(err.find("tobrel.json"), std::string::npos) << err;
        EXPECT_NE(err.find("corrupt-"), std::string::npos) << err;

        auto files = ScratchDir::names(dir.path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].rfind("tobrel.json.corrupt-", 0), 0u) << files[0];
        // The copy set aside must match byte for byte, even the empty one, so that the player's
        // data could still be recovered by hand.
        EXPECT_EQ(ScratchDir::read(dir.file(files[0])), content);

        // The name is free again after the renaming, so saving goes on in a new file beside the
        // old copy.
        rec->set("dayCnt", Value(1));
        ASSERT_TRUE(rec->flush());
        EXPECT_EQ(ScratchDir::read(dir.file(files[0])), content);  // the old one is kept
        EXPECT_EQ(reopen(dir.path(), "tobrel").get("dayCnt").toInt(), 1);
    }
}

TEST(JsonFileStore, SecondCorruptionInTheSameSecondKeepsBothCopies) {
    ScratchDir dir;
    // The first round moves its file away, so the second can write a new broken one under the same
    // name. If both rounds fall in one second, a name made from the time alone would clash and the
    // second copy would replace the first.
    for (int i = 0; i < 2; ++i) {
        ScratchDir::write(dir.file("tobrel.json"), "broken " + std::to_string(i));
        JsonFileStore store(dir.path());
        LogCapture logged;
        store.open("tobrel");
        logged.take();
    }
    auto files = ScratchDir::names(dir.path());
    ASSERT_EQ(files.size(), 2u);
    // Compared as a set, because which copy is listed first does not matter, only that both texts
    // are still there.
    std::set<std::string> contents{ScratchDir::read(dir.file(files[0])),
                                   ScratchDir::read(dir.file(files[1]))};
    EXPECT_EQ(contents, (std::set<std::string>{"broken 0", "broken 1"}));
}

// Corruption is judged for the file as a whole. A valid object whose values have surprising kinds
// is loaded as it is, and the conversion is left to whoever reads a key.
TEST(JsonFileStore, KeysOfUnexpectedKindsAreNotCorruption) {
    ScratchDir dir;
    ScratchDir::write(dir.file("tobrel.json"),
                      R"({"dayCnt":"12","money":[1],"roomLv":{"x":1},"paid":true})");
    JsonFileStore store(dir.path());
    LogCapture logged;
    auto rec = store.open("tobrel");
    EXPECT_EQ(logged.take(), "");
    // The text "12" is turned into a number on reading; the list and the record below keep their
    // kinds.
    EXPECT_EQ(rec->get("dayCnt").toInt(), 12);
    EXPECT_TRUE(rec->get("money").isList());
    EXPECT_TRUE(rec->get("roomLv").isRecord());
    EXPECT_EQ(ScratchDir::names(dir.path()), std::vector<std::string>{"tobrel.json"});
}

TEST(JsonFileStore, FlushInterruptedBeforeTheRenameLeavesTheOldRecordWhole) {
    ScratchDir dir;
    JsonFileStore store(dir.path());
    auto rec = store.open("tobrel");
    rec->set("money", Value(100.0));
    ASSERT_TRUE(rec->flush());
    const std::string before = ScratchDir::read(dir.file("tobrel.json"));

    std::string tempSeen;
    // By the time the hook runs, the new contents are in a temporary file while the old record
    // still has its name. Returning false stops the save at that point and makes flush() fail.
    store.beforeRename = [&](const std::string& temp) {
        tempSeen = temp;
        // The new contents are complete on disk by now.
        EXPECT_NE(ScratchDir::read(temp).find("999.0"), std::string::npos);
        return false;  // crash here
    };
    rec->set("money", Value(999.0));
    EXPECT_FALSE(rec->flush());
    EXPECT_EQ(ScratchDir::read(dir.file("tobrel.json")), before);
    EXPECT_EQ(reopen(dir.path(), "tobrel").get("money").toNumber(), 100.0);
    // The temporary file must be in the record's own folder: a rename replaces the old file in one
    // step only within one file system.
    EXPECT_EQ(fs::path(tempSeen).parent_path(), fs::path(dir.path()));

    // The run goes on: the next flush stores everything.
    store.beforeRename = nullptr;
    // The failed flush must not have marked 999.0 as stored, or this one would take the file for
    // up to date and write nothing.
    ASSERT_TRUE(rec->flush());
    EXPECT_EQ(reopen(dir.path(), "tobrel").get("money").toNumber(), 999.0);
}

// A flush of a record the file already holds, the file untouched since, writes nothing (the
// start-up flushes the same record several times); whatever else happened to the record or
// its file meanwhile, the flush writes the record again.
TEST(JsonFileStore, AFlushWritesOnlyWhatTheFileDoesNotHoldAlready) {
    struct Case {
        const char* what;
        // Runs between two flushes of the same record; written says whether the second one has to
        // reach the file.
        std::function<void(engine::KeyValueRecord&, const ScratchDir&)> meanwhile;
        bool written;
    };
    const Case cases[] = {
        {"nothing", [](engine::KeyValueRecord&, const ScratchDir&) {}, false},
        {"the same value set again",
         [](engine::KeyValueRecord& r, const ScratchDir&) { r.set("money", Value(100.0)); }, false},
        {"a value changed",
         [](engine::KeyValueRecord& r, const ScratchDir&) { r.set("money", Value(101.0)); }, true},
        {"the file removed",
         [](engine::KeyValueRecord&, const ScratchDir& d) {
             // The record in memory is unchanged here, so the flush has to look at the file as
             // well to see that a write is needed.
             fs::remove(d.file("save/tobrel.json"));
         },
         true},
        {"the folder removed",
         [](engine::KeyValueRecord&, const ScratchDir& d) { fs::remove_all(d.file("save")); },
         true},
        {"the file written over by another program",
         [](engine::KeyValueRecord&, const ScratchDir& d) {
             // The record in memory wins: after the flush the file holds 100.0 again, not the 5.0
             // written from outside.
             ScratchDir::write(d.file("save/tobrel.json"), R"({"money": 5.0})");
         },
         true},
        {"the file replaced by another",
         [](engine::KeyValueRecord&, const ScratchDir& d) {
             // The other file holds the same 100.0, yet it is not the one the store wrote, so
             // equal values do not spare the write. It is prepared outside the save folder and
             // then moved over the record.
             ScratchDir::write(d.file("other.json"), R"({"money": 100.0})");
             fs::rename(d.file("other.json"), d.file("save/tobrel.json"));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        // The store gets a folder below the scratch one, so that a case can remove it whole and
        // still have room beside it for other.json.
        JsonFileStore store(dir.file("save"));
        std::shared_ptr<int> writes = countWrites(store);
        auto rec = store.open("tobrel");
        rec->set("money", Value(100.0));
        ASSERT_TRUE(rec->flush());
        ASSERT_EQ(*writes, 1);
        c.meanwhile(*rec, dir);
        // Success means that the file holds the record, so a flush that skips the write returns
        // true too.
        ASSERT_TRUE(rec->flush());
        // The first flush counts as 1, so a second write makes 2 and a skipped one leaves 1.
        EXPECT_EQ(*writes, c.written ? 2 : 1);
        EXPECT_EQ(reopen(dir.file("save"), "tobrel").get("money"), rec->get("money"));
    }
}

// The same holds for a record read from its file at start-up.
TEST(JsonFileStore, ARecordFlushedAsItWasReadWritesNothing) {
    ScratchDir dir;
    ScratchDir::write(dir.file("tobrel.json"), "{\n \"pushNg\": 0\n}\n");  // as a flush writes it
    JsonFileStore store(dir.path());
    std::shared_ptr<int> writes = countWrites(store);
    auto rec = store.open("tobrel");
    rec->set("pushNg", Value(0));
    ASSERT_TRUE(rec->flush());
    // Reading the file already tells the store what it holds. If it remembered its own flushes
    // alone, the count here would be 1.
    EXPECT_EQ(*writes, 0);
    EXPECT_EQ(ScratchDir::read(dir.file("tobrel.json")), "{\n \"pushNg\": 0\n}\n");
    // A real change must still get through, which shows that the hook was in place and the zero
    // above was not an idle count.
    rec->set("pushNg", Value(1));
    ASSERT_TRUE(rec->flush());
    EXPECT_EQ(*writes, 1);
    EXPECT_EQ(reopen(dir.path(), "tobrel").get("pushNg").toInt(), 1);
}

TEST(JsonFileStore, FailedFlushIsReportedAndKeepsTheDataInMemory) {
    ScratchDir dir;
    // The save folder's place is taken by a file, so it can never be created.
    ScratchDir::write(dir.file("blocked"), "x");
    // The path leads through a plain file. Neither making the store nor opening a record fails on
    // that; the trouble shows at the flush.
    JsonFileStore store(dir.file("blocked") + "/velmora");
    auto rec = store.open("tobrel");
    rec->set("dayCnt", Value(4));
    LogCapture logged;
    EXPECT_FALSE(rec->flush());
    ASSERT_FALSE(logged.entries().empty());
    // Only the last entry has to be the error, so other messages may come before it.
    EXPECT_EQ(logged.entries().back().level, engine::log::Level::Error);
    std::string err = logged.take();
    EXPECT_NE(err.find("could not save"), std::string::npos) << err;
    EXPECT_EQ(rec->get("dayCnt").toInt(), 4);
    EXPECT_EQ(ScratchDir::read(dir.file("blocked")), "x");
}

TEST(JsonFileStore, CreatesTheSaveFolderWithItsParents) {
    ScratchDir dir;
    // Neither parent exists yet, and the slash at the end must not change where the record goes.
    JsonFileStore store(dir.file("a/b/velmora/"));
    auto rec = store.open("tobrel");
    rec->set("pushNg", Value(0));
    ASSERT_TRUE(rec->flush());
    EXPECT_TRUE(fs::exists(dir.file("a/b/velmora/tobrel.json")));
}

// The folder is checked before the game shows anything: made when missing, refused with a
// reason when it cannot hold records, and left as it was (no scratch file behind).
TEST(JsonFileStore, PreparingTheFolderMakesItOrSaysWhyItCannotBeUsed) {
    ScratchDir dir;
    ScratchDir::write(dir.file("file"), "x");
    fs::create_directory(dir.file("kept"));
    ScratchDir::write(dir.file("kept/tobrel.json"), "{}");
    // The reason is compared word for word and stays empty for a usable folder. The third and
    // fourth cases differ: one path is itself a file, the other lies below a file, where the
    // system's own error text is passed on.
    struct Case {
        std::string folder;
        bool usable;
        std::string reason;
    } cases[] = {
        {dir.file("a/b/velmora"), true, ""},
        {dir.file("kept"), true, ""},
        {dir.file("file"), false, "it is not a folder"},
        {dir.file("file/velmora"), false, "it cannot be created (Not a directory)"},
        {"", false, "no folder given"},
    };
    for (const auto& c : cases) {
        // Declared anew for each case, so a reason left by one cannot pass for that of the next.
        std::string reason;
        EXPECT_EQ(JsonFileStore::prepareDir(c.folder, &reason), c.usable) << c.folder;
        EXPECT_EQ(reason, c.reason) << c.folder;
    }
    EXPECT_TRUE(ScratchDir::names(dir.file("a/b/velmora")).empty());
    EXPECT_EQ(ScratchDir::names(dir.file("kept")), std::vector<std::string>{"tobrel.json"});
    EXPECT_EQ(ScratchDir::read(dir.file("file")), "x");
}

TEST(JsonFileStore, DefaultFolderFollowsXdgDataHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before anything is changed, because setenv and unsetenv may invalidate the text that
    // getenv points to. The old pointers serve afterwards just to tell whether a variable was set.
    std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";

    setenv("XDG_DATA_HOME", "/data/x", 1);
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(JsonFileStore::defaultDir("velmora"), "/data/x/velmora");
    setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored, as XDG says
    EXPECT_EQ(JsonFileStore::defaultDir("velmora"), "/home/p/.local/share/velmora");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(JsonFileStore::defaultDir("velmora"), "/home/p/.local/share/velmora");
    unsetenv("HOME");
    // With neither variable there is no place to offer; prepareDir refuses the empty path with "no
    // folder given".
    EXPECT_EQ(JsonFileStore::defaultDir("velmora"), "");

    // Both variables are unset by now, so one that was missing at the start needs no restoring.
    if (oldXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    if (oldHome) setenv("HOME", keepHome.c_str(), 1);
}

TEST(JsonFileStore, RecordNamesCannotLeaveTheFolder) {
    ScratchDir dir;
    JsonFileStore store(dir.path());
    // One name for each rule: empty, leading out of the folder, holding a slash, starting with a
    // dot, holding a space.
    for (const char* name : {"", "../x", "a/b", ".hidden", "a b"})
        EXPECT_THROW(store.open(name), std::invalid_argument) << name;
}

TEST(MemoryStore, FlushStoresACopyAndCanBeMadeToFail) {
    engine::MemoryStore store;
    store.stored["tobrel"] = {{"dayCnt", Value(9)}};
    auto rec = store.open("tobrel");
    EXPECT_EQ(rec->get("dayCnt").toInt(), 9);
    // The record and this variable share one list, so the later push_back also reaches the record.
    // What was stored keeps one element only if the flush copied the list itself and not just the
    // handle to it.
    Value list = Value::list({Value(1)});
    rec->set("l", list);
    ASSERT_TRUE(rec->flush());
    list.asList()->push_back(Value(2));  // after the flush: not in what was stored
    EXPECT_EQ(store.stored["tobrel"]["l"].asList()->size(), 1u);
    store.failFlushes = true;
    LogCapture logged;
    EXPECT_FALSE(rec->flush());
    logged.take();
    // Still 1 after two calls: a flush that fails is not counted.
    EXPECT_EQ(store.flushCount, 1);
}
