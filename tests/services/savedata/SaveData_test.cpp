/*
 * Checks how the "tobrel" record is filled with defaults, how loosely its values are read back,
 * and how it is cut to its limits. Tests about the live record alone use MemoryStore. Tests about
 * what reaches disk use JsonFileStore over a scratch directory and then open a second store there,
 * so that they see the file and not the record still in memory. Value equality includes the kind
 * and lists are shared objects, so expected values must be written with the right literal and
 * changes made through one list pointer show up wherever that list is held.
 */
#include "src/services/SaveData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/JsonFileStore.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

using engine::JsonFileStore;
using engine::Value;
using engine::ValueList;

namespace {

// Builds a list of n integer zeros. The kind matters: a list of 0.0 would not compare equal to it.
Value zeros(size_t n) {
    return Value::list(ValueList(n, Value(0)));
}

std::string fixture(const std::string& name) {
    return ScratchDir::read(std::string(VELMORA_FIXTURE_DIR) + "/save/" + name);
}

}  // namespace

TEST(SaveData, DefaultsComeInTheirOrder) {
    const std::vector<std::string> order = {"dayCnt",
                                            "money",
                                            "totalReward",
                                            "totalChukai",
                                            "paid",
                                            "maxResult",
                                            "roomLv",
                                            "lendArray",
                                            "orderList",
                                            "roulette_span",
                                            "risk_point",
                                            "room_kaihou",
                                            "kigyou_kaihou",
                                            "char_kaihou",
                                            "tutorialBookKigyouFlg",
                                            "tutorialBookKyakuFlg",
                                            "tutorialRouletteFlg",
                                            "tutorial",
                                            "tutorialEndFlg",
                                            "played_openningA",
                                            "played_openningB",
                                            "played_ending",
                                            "sendenHighLv",
                                            "sendenLowLv",
                                            "sendenHighCnt",
                                            "sendenLowCnt"};
    // Vector equality covers length and position, so a key that is added, dropped or moved fails
    // here.
    EXPECT_EQ(SaveData::defaultKeys(), order);
}

TEST(SaveData, FreshRecordGetsEveryDefaultInItsKind) {
    engine::MemoryStore store;
    auto so = store.open("tobrel");
    SaveData::writeDefaults(*so);

    // The default for lendArray is 31 empty lists, not one empty list, so an index from 0 to 30
    // can be used without growing it first.
    ValueList emptyDays;
    for (int i = 0; i < 31; ++i) emptyDays.push_back(Value::list());
    const std::vector<std::pair<std::string, Value>> expected = {
        {"dayCnt", Value(1)},
        {"money", Value(500000.0)},
        {"totalReward", Value(0.0)},
        {"totalChukai", Value(0)},
        {"paid", Value(0.0)},
        {"maxResult", Value(0.0)},
        {"roomLv", Value(1)},
        {"lendArray", Value::list(emptyDays)},
        {"orderList", Value::list()},
        {"roulette_span", Value(0)},
        {"risk_point", Value(0)},
        {"room_kaihou", Value::list({1, 1, 0, 0, 0, 0, 0, 0})},
        {"kigyou_kaihou", zeros(51)},
        {"char_kaihou", zeros(51)},
        {"tutorialBookKigyouFlg", Value(0)},
        {"tutorialBookKyakuFlg", Value(0)},
        {"tutorialRouletteFlg", Value(0)},
        {"tutorial", zeros(21)},
        {"tutorialEndFlg", Value(0)},
        {"played_openningA", Value(0)},
        {"played_openningB", Value(0)},
        {"played_ending", Value(0)},
        {"sendenHighLv", Value(1)},
        {"sendenLowLv", Value(1)},
        {"sendenHighCnt", Value(1)},
        {"sendenLowCnt", Value(1)},
    };
    // operator== compares kinds too: 500000 is not 500000.0.
    for (const auto& [key, value] : expected)
        EXPECT_TRUE(so->get(key) == value) << key << " = " << so->get(key).toString();
    EXPECT_EQ(so->data().size(), expected.size());  // and nothing else
    // The kind belongs to the key and is known without a record: money is a real although its
    // default, 500000, is a whole number.
    EXPECT_EQ(SaveData::defaultKind("money"), SaveData::Kind::Number);
    EXPECT_EQ(SaveData::defaultKind("dayCnt"), SaveData::Kind::Int);

    // Every list is its own object, not one shared zero list.
    so->get("kigyou_kaihou").asList()->at(3) = Value(1);
    // Both of these keys start as 51 zeros. If they shared one list, the 1 just written at index 3
    // of kigyou_kaihou would be read here.
    EXPECT_EQ(so->get("char_kaihou").at(3).toInt(), 0);
    so->get("lendArray").at(0).asList()->push_back(Value(9));
    // The same holds one level down: filling the first inner list of lendArray must leave the
    // second one empty.
    EXPECT_EQ(so->get("lendArray").at(1).asList()->size(), 0u);
}

// A key that already holds something is left alone even when its kind differs from the default's,
// so code reading money cannot count on finding a real.
TEST(SaveData, StoredValuesAreKeptAndOnlyMissingOrEmptyKeysFilled) {
    engine::MemoryStore store;
    auto so = store.open("tobrel");
    Value chars = zeros(51);
    chars.asList()->at(7) = Value(1);
    so->set("dayCnt", Value(12));
    so->set("money", Value(3));  // an int where a real belongs: left as written
    so->set("char_kaihou", chars);
    so->set("paid", Value());  // holds nothing: counts as missing
    SaveData::writeDefaults(*so);
    EXPECT_TRUE(so->get("dayCnt") == Value(12));
    EXPECT_TRUE(so->get("money") == Value(3));
    EXPECT_EQ(so->get("char_kaihou").asList(), chars.asList());  // the same list, not replaced
    EXPECT_TRUE(so->get("paid") == Value(0.0));
}

// The level is judged as if read as an integer, so 0.5 counts as 0 and is reset, and so are a list
// and text without a number. A level that passes is not converted: "4" stays text and 2.0 stays a
// real. The reset value is the integer 1.
TEST(SaveData, RoomLevelAtOrBelowZeroIsResetOthersKept) {
    struct Case {
        Value stored;
        Value after;
    } cases[] = {
        {Value(0), Value(1)},      {Value(-3), Value(1)},    {Value(7), Value(7)},
        {Value(6), Value(6)},      {Value(0.5), Value(1)},   {Value(-0.0), Value(1)},
        {Value("abc"), Value(1)},  {Value("4"), Value("4")}, {Value(2.0), Value(2.0)},
        {Value::list(), Value(1)},
    };
    for (const Case& c : cases) {
        // A new store for each case keeps the level left by one case from being found by the next.
        engine::MemoryStore store;
        auto so = store.open("tobrel");
        so->set("roomLv", c.stored);
        SaveData::writeDefaults(*so);
        EXPECT_TRUE(so->get("roomLv") == c.after)
            << c.stored.toString() << " -> " << so->get("roomLv").toString();
    }
}

TEST(SaveData, DefaultsAreNotFlushedButTheNextFlushByAnyoneStoresThem) {
    ScratchDir dir;
    JsonFileStore store(dir.path());
    auto so = store.open("tobrel");
    // Start-up: the notification switch is flushed before the defaults are written.
    so->set("pushNg", Value(SaveData::readSwitch(*so, "pushNg")));
    // Only pushNg is in the record at this point, so it is the one key the file may hold until the
    // next flush.
    ASSERT_TRUE(so->flush());
    SaveData::writeDefaults(*so);
    {
        JsonFileStore again(dir.path());
        auto onDisk = again.open("tobrel");
        EXPECT_EQ(onDisk->keys(), std::vector<std::string>{"pushNg"});
        // The switch was missing when it was read, which gives 0, and that 0 was then stored as an
        // integer.
        EXPECT_TRUE(onDisk->get("pushNg") == Value(0));
    }
    // Later a screen flushes its own flag; everything goes with it.
    so->set("tutorialRouletteFlg", Value(1));
    // Opening the name again in the same store must give the same live record. Otherwise this
    // flush would not carry the defaults and the flag set through the first handle.
    ASSERT_TRUE(store.open("tobrel")->flush());
    JsonFileStore again(dir.path());
    auto onDisk = again.open("tobrel");
    // The extra key is pushNg. tutorialRouletteFlg adds nothing to the count because it is already
    // among the defaults.
    EXPECT_EQ(onDisk->data().size(), SaveData::defaultKeys().size() + 1);
    EXPECT_TRUE(onDisk->get("money") == Value(500000.0));
    EXPECT_TRUE(onDisk->get("tutorialRouletteFlg") == Value(1));
}

TEST(SaveData, SharedListsReachStorageThroughAnotherWritersFlush) {
    ScratchDir dir;
    JsonFileStore store(dir.path());
    auto so = store.open("tobrel");
    SaveData::writeDefaults(*so);
    // The game state holds the record's own lists and changes them without a save.
    auto charsMet = SaveData::readList(*so, "char_kaihou");
    auto lend = SaveData::readList(*so, "lendArray");
    ASSERT_TRUE(charsMet && lend);
    // readList hands out the record's own list, so these writes change the record without a set
    // call. A reader that returned a copy would lose them at the flush.
    charsMet->at(12) = Value(1);
    lend->at(0) = Value::list({Value(3), Value(17)});
    so->set("soundNg", Value(1));
    ASSERT_TRUE(so->flush());  // the sound switch's flush

    JsonFileStore again(dir.path());
    auto back = again.open("tobrel");
    EXPECT_EQ(back->get("char_kaihou").at(12).toInt(), 1);
    EXPECT_TRUE(back->get("lendArray").at(0) == Value::list({Value(3), Value(17)}));
}

// Reading never fails: what is missing or holds nothing becomes 0, and text is read as the number
// it spells. Only readList can report that there is nothing usable, by returning null.
TEST(SaveData, LooseReadsOfMissingAndOddValues) {
    engine::MemoryStore store;
    auto so = store.open("tobrel");
    so->set("a", Value(2.9));
    so->set("b", Value("12"));
    so->set("c", Value());
    so->set("one", Value(1));
    so->set("oneReal", Value(1.0));
    so->set("two", Value(2));
    so->set("text1", Value("1"));
    EXPECT_EQ(SaveData::readInt(*so, "missing"), 0);
    EXPECT_EQ(SaveData::readNumber(*so, "missing"), 0.0);
    // The fraction is cut off and not rounded; rounding 2.9 would give 3.
    EXPECT_EQ(SaveData::readInt(*so, "a"), 2);
    EXPECT_EQ(SaveData::readNumber(*so, "a"), 2.9);
    EXPECT_EQ(SaveData::readInt(*so, "b"), 12);
    EXPECT_EQ(SaveData::readInt(*so, "c"), 0);
    EXPECT_EQ(SaveData::readSwitch(*so, "one"), 1);
    EXPECT_EQ(SaveData::readSwitch(*so, "oneReal"), 1);
    // A switch is on only when its value equals 1, whatever the kind. A 2 is off, although it
    // would count as true in a plain condition.
    EXPECT_EQ(SaveData::readSwitch(*so, "two"), 0);
    EXPECT_EQ(SaveData::readSwitch(*so, "missing"), 0);
    EXPECT_EQ(SaveData::readSwitch(*so, "text1"), 1);
    EXPECT_EQ(SaveData::readList(*so, "a"), nullptr);
}

TEST(SaveData, RecordFromAnEarlierRunReadsWithItsKinds) {
    // A record as this build writes it, mid-game: day 8, a stock, a few seekers met.
    ScratchDir dir;
    // The file must be in place before the record is opened, and its name is the record's name
    // with .json added.
    ScratchDir::write(dir.file("tobrel.json"), fixture("midgame.json"));
    JsonFileStore store(dir.path());
    auto so = store.open("tobrel");
    SaveData::writeDefaults(*so);
    EXPECT_TRUE(so->get("dayCnt") == Value(8));
    EXPECT_TRUE(so->get("money") == Value(1250000.0));
    EXPECT_TRUE(so->get("paid") == Value(300000.0));
    EXPECT_TRUE(so->get("roomLv") == Value(1));  // stored as 0
    EXPECT_TRUE(so->get("orderList") == Value::list({Value::list({4, 2}), Value::list({11, 1})}));
    EXPECT_EQ(so->get("char_kaihou").at(5).toInt(), 1);
    EXPECT_TRUE(so->get("sendenLowCnt") == Value(1));  // missing in the file: default
    EXPECT_TRUE(so->get("pushNg") == Value(1));
    // Written back unchanged apart from the filled-in keys.
    ASSERT_TRUE(so->flush());
    JsonFileStore again(dir.path());
    // Wrapping both key maps as records compares them whole, kinds included, so a real such as
    // 1250000.0 must not come back from the file as an integer.
    EXPECT_TRUE(Value::record(again.open("tobrel")->data()) == Value::record(so->data()));
}

TEST(SaveData, BoundingLeavesARecordOfThisGameAsItIs) {
    ScratchDir dir;
    ScratchDir::write(dir.file("tobrel.json"), fixture("midgame.json"));
    JsonFileStore store(dir.path());
    auto so = store.open("tobrel");
    // Two entries are fewer than the 31 of the default. Bounding cuts lists that are too long but
    // does not fill up short ones.
    so->set("lendArray", Value::list({Value::list({3, 7}), Value::list()}));
    so->set("soundNg", Value(1));
    so->set("fromAnotherBuild", Value("a short text"));
    // The copy is needed because lists are shared: a list changed in place would otherwise change
    // on both sides and the comparison would still hold.
    Value before = Value::record(so->data()).clone();
    LogCapture logged;
    SaveData::bound(*so);
    EXPECT_EQ(logged.take(), "");
    EXPECT_TRUE(Value::record(so->data()) == before);
}

TEST(SaveData, BoundingCutsListsToTheirSlotsAndEmptiesEntriesTheGameCannotUse) {
    engine::MemoryStore store;
    // The content goes straight into the store before the open, so the record starts out with it
    // as if saved earlier. Each key breaks a different limit: too many slots, entries that are no
    // numbers, entries that are not pairs of numbers, and overlong text.
    store.stored["tobrel"] = {
        {"room_kaihou", zeros(9)},
        {"tutorial", Value::list({Value(1), Value::list({1}), Value("x"), Value(0)})},
        {"lendArray", Value::list({Value::list({1, 2, 3}), Value::list({Value("a"), 2}),
                                   Value::list({4, 5}), Value(6)})},
        {"money", Value(std::string(5000, '9'))},
    };
    auto so = store.open("tobrel");
    LogCapture logged;
    SaveData::bound(*so);
    std::string said = logged.take();
    EXPECT_EQ(so->get("room_kaihou").asList()->size(), 8u);
    // An unusable entry becomes 0 in its own place, so the entries after it keep their index. The
    // list stays at four entries.
    EXPECT_TRUE(so->get("tutorial") == Value::list({1, 0, 0, 0}));
    EXPECT_TRUE(so->get("lendArray") ==
                Value::list({Value::list(), Value::list(), Value::list({4, 5}), Value::list()}));
    EXPECT_FALSE(so->has("money")) << "dropped, so that its default comes back";
    // Each change has to be logged with the key in single quotes, so a cut record can be explained
    // from the log.
    for (const char* key : {"room_kaihou", "tutorial", "lendArray", "money"})
        EXPECT_NE(said.find(std::string("'") + key + "'"), std::string::npos) << said;
}
