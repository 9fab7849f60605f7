// Damaged and crafted save files, each written into the save folder, read through the real
// store at start-up and played: what the game makes of it, what it says, and that the office
// opens and a whole business day can be played on it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>

#include "src/game/GameState.h"
#include "src/shell/GameScene.h"
#include "support/FastDay.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// Keys every case starts from: openings seen, tutorial done, so the office opens at once.
const std::string kBase = R"("played_openningA": 1, "played_openningB": 1, "tutorialEndFlg": 1)";

// Puts the extra keys after the common ones and adds the comma only when there are some, so an
// empty argument still gives valid JSON.
std::string record(const std::string& keys) {
    return "{" + kBase + (keys.empty() ? "" : ", " + keys) + "}";
}

// Writes n zeros, n - 1 commas and two brackets, 2n + 1 characters; for n = 0 the result is an
// empty list.
std::string zerosJson(size_t n) {
    std::string out = "[";
    for (size_t i = 0; i < n; ++i) out += i ? ",0" : "0";
    return out + "]";
}

// One damaged save folder and what is expected of it. The steps run in the order of the fields:
// prepare before the game starts, loaded once the office is open, then the search for said in the
// captured log.
struct Case {
    const char* name;
    // Puts the save folder's contents in place (usually a tobrel.json).
    std::function<void(const ScratchDir&)> prepare;
    // What the game has read, checked once the office stands.
    std::function<void(const GameState&, const engine::KeyValueRecord&)> loaded;
    // A piece of what start-up must have said; empty for nothing in particular.
    std::string said;
};

std::function<void(const ScratchDir&)> file(const std::string& text) {
    // The text is captured by value, because the string passed in is usually a temporary that is
    // gone when prepare runs.
    return [text](const ScratchDir& d) { ScratchDir::write(d.file("tobrel.json"), text); };
}

}  // namespace

TEST(CraftedRecords, EachIsReadAsTheGameCanUseItAndADayIsPlayed) {
    // The last case uses this list four times, about 1.6 million characters in one record.
    const std::string bigList = zerosJson(200000);  // over a megabyte once written out
    const Case cases[] = {
        {"a stock entry far past the company table",
         file(record(R"("orderList": [[2147483647, 1], [3, 4]])")),
         [](const GameState& g, const engine::KeyValueRecord&) {
             // The bad entry is dropped alone and its valid neighbour stays. The size check below
             // shows that the unlock list did not grow to make room for company 2147483647.
             EXPECT_EQ(g.orderList, (std::vector<OrderEntry>{{3, 4}}));
             EXPECT_EQ(g.kigyou_kaihou.size(), 51u);
         },
         "company 2147483647, which is not in the company table"},
        {"stock entries without a positive whole number of openings",
         file(
             record(R"("orderList": [[3, 0], [4, -2], [5, 2.5], [6, "7"], [-1, 3], [8], [9, 1]])")),
         [](const GameState& g, const engine::KeyValueRecord&) {
             // Six of the seven entries fail, each differently: a count of zero, a negative one, a
             // fraction, a text, a negative company and a missing count.
             EXPECT_EQ(g.orderList, (std::vector<OrderEntry>{{9, 1}}));
         },
         "skipping a malformed orderList entry"},
        {"the day counter at its top",
         file(record(R"("dayCnt": 2147483647, "totalChukai": 2147483647)")),
         [](const GameState& g, const engine::KeyValueRecord&) {
             // The largest int is accepted as it stands; what happens when a day is added to it is
             // checked after the played day.
             EXPECT_EQ(g.days(), INT_MAX);
             EXPECT_EQ(g.totalChukai, INT_MAX);
         },
         ""},
        {"numbers that are not finite",
         file(record(
             R"("money": {"$real": "NaN"}, "paid": "1e400",)"
             R"( "totalReward": {"$real": "-Infinity"}, "risk_point": {"$real": "Infinity"})")),
         [](const GameState& g, const engine::KeyValueRecord&) {
             // Each unusable number falls back to its own starting value: money to 500000, the
             // others to 0. The text 1e400 is beyond the range of a double and so counts as not
             // finite.
             EXPECT_EQ(g.money(), 500000.0);
             EXPECT_EQ(g.paid(), 0.0) << "not the whole debt repaid";
             EXPECT_EQ(g.totalReward, 0.0);
             EXPECT_EQ(g.risk_point(), 0);
         },
         "'paid' holds no finite number"},
        {"negative money is kept", file(record(R"("money": -1234.0)")),
         [](const GameState& g, const engine::KeyValueRecord&) { EXPECT_EQ(g.money(), -1234.0); },
         ""},
        {"a room that does not exist", file(record(R"("roomLv": 7)")),
         [](const GameState& g, const engine::KeyValueRecord& so) {
             // The game plays in room 1 while the record still says 7, so the fallback applies to
             // the running state and is not written back at start-up.
             EXPECT_EQ(g.stageLv, 1);
             EXPECT_EQ(so.get("roomLv").toInt(), 7) << "start-up leaves a stored 7 alone";
         },
         "'roomLv' 7 is not a room"},
        {"a named pipe in place of the record",
         [](const ScratchDir& d) { ASSERT_EQ(::mkfifo(d.file("tobrel.json").c_str(), 0600), 0); },
         [](const GameState& g, const engine::KeyValueRecord&) { EXPECT_EQ(g.days(), 1); },
         "not a regular file"},
        {"leftovers of saves killed before their rename",
         [](const ScratchDir& d) {
             // Only the finished file counts: the day is 4, not the 9 in the cut-off temporary
             // file.
             ScratchDir::write(d.file("tobrel.json"), record(R"("dayCnt": 4)"));
             ScratchDir::write(d.file("tobrel.json.tmp-Ab12Cd"), "{\"dayCnt\": 9");
             ScratchDir::write(d.file("tobrel.json.tmp-xyzXYZ"), "");
         },
         [](const GameState& g, const engine::KeyValueRecord&) { EXPECT_EQ(g.days(), 4); },
         "left by an interrupted save"},
        {"lists far longer than their tables and a huge text",
         file(record(R"("kigyou_kaihou": )" + bigList + R"(, "char_kaihou": )" + bigList +
                     R"(, "lendArray": )" + bigList + R"(, "junk": ")" + std::string(100000, 'j') +
                     R"(", "orderList": [[1, 2, [)" + bigList + "]]]")),
         [](const GameState& g, const engine::KeyValueRecord& so) {
             // Over-long lists are cut to the length the game uses, and a key it does not know is
             // dropped from the record.
             EXPECT_EQ(g.kigyou_kaihou.size(), 51u);
             EXPECT_EQ(g.char_kaihou->size(), 51u);
             EXPECT_LE(g.lendArray->size(), 31u);
             EXPECT_FALSE(so.has("junk"));
             EXPECT_TRUE(g.orderList.empty()) << "an entry of three items is no pair";
         },
         "more than a record should ever need"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        c.prepare(dir);
        // Capturing begins before the game is built, because the expected messages are spoken
        // during start-up.
        LogCapture logged;
        GameHarness::Setup s;
        s.saveDir = dir.path();
        GameHarness h(s);
        GameScene* game = h.enterGame();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->officeScene);
        // Has to run before the day is played, which changes the state and the record.
        c.loaded(game->state, h.so());
        const std::string said = logged.take();
        if (!c.said.empty()) {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        }

        const int day = game->state.days();
        ASSERT_TRUE(playFastDay(h, *game)) << "the day could not be played";
        // The counter stops at its top, since adding 1 to INT_MAX would overflow: 4 becomes 5, but
        // 2147483647 stays.
        EXPECT_EQ(game->state.days(), day == INT_MAX ? INT_MAX : day + 1);
        // Checked after the day, by when the temporary files of interrupted saves must be cleared
        // away and no new ones left.
        for (const auto& e : fs::directory_iterator(dir.path())) {
            std::string f = e.path().filename().string();
            EXPECT_EQ(f.find(".tmp-"), std::string::npos) << f;
        }
        // Shows that oversized input is not written back: even the record of over a million
        // characters must shrink below 65536 bytes.
        EXPECT_LT(fs::file_size(dir.file("tobrel.json")), 64u * 1024) << "saves stay small";
        // Read from the record and not from the state, so a wrapped number on its way into the
        // save would show as negative.
        engine::Value stored = h.so().get("dayCnt");
        EXPECT_GT(stored.toInt(), 0) << "the stored day never turns negative";
        logged.take();
    }
}
