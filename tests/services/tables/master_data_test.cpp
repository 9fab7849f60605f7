// Checks the real master data against what the rest of the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "src/game/GameState.h"
#include "src/services/MasterText.h"
#include "src/services/Tables.h"

namespace {

// Loads the shipped master tables once for the suite and looks at them from two sides: rows()
// parses a table's raw text to show row and field counts, while the Tables getters show the values
// a caller receives. Both views are needed because several getters clamp a number to the last row
// or pad a short row, which would hide a gap in the data. The shared text is loaded before the
// first test, and each test then builds its own Tables from it. Ranks are compared through their
// position in the list below, weakest first.
const std::vector<std::string> kRanks = {"F", "E", "D", "C", "B", "A", "S", "SS"};

// Gives 0 for F up to 7 for SS, and -1 for a text that is no rank. A check for >= 0 therefore also
// tests that the rank is spelled correctly: the "?" that getRank gives past its table ends up as
// -1.
int rankOrder(const std::string& r) {
    auto it = std::find(kRanks.begin(), kRanks.end(), r);
    return it == kRanks.end() ? -1 : static_cast<int>(it - kRanks.begin());
}

// The test for an empty string is needed: find_first_not_of finds nothing in "" and would
// otherwise let it pass. Signs, blanks and decimal points fail as well.
bool plainDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

class MasterData : public ::testing::Test {
  protected:
    // GoogleTest runs this before it constructs the first fixture object. That order matters,
    // since the initialiser of t dereferences text_.
    static void SetUpTestSuite() {
        text_ = new TextMasta(loadTextMasta(VELMORA_ASSET_DIR "/master", Tables::tableKeys()));
    }
    static void TearDownTestSuite() {
        delete text_;
        text_ = nullptr;
    }
    // Parses the text again on every call and goes past Tables, so the fields are those written in
    // the data, with no clamping or padding. The rows are returned by value; a loop or expression
    // may use them directly, but a reference into them must not outlive it.
    std::vector<MasterRow> rows(const std::string& key) const {
        return parseMasterText(text_->at(key));
    }
    size_t count(const std::string& key) const { return rows(key).size(); }

    static TextMasta* text_;
    Tables t{*text_};
};
TextMasta* MasterData::text_ = nullptr;

TEST_F(MasterData, EveryTableHasTheRowsTheGameReads) {
    // One group per kind of record: 40 seekers, 6 rooms, 24 companies, 5 phone events. Row n in
    // every table of a group belongs to the same record. The parser skips empty rows, so a text
    // left empty shows up here as a count one too low, and every later row would have moved up by
    // one.
    struct Group {
        std::vector<std::string> keys;
        size_t rows;
    } groups[] = {
        {{"nameMasta", "skinMasta", "char_status", "reasonMasta", "DesiredJobTypeMasta",
          "afterMasta", "battleMasta"},
         40},
        {{"encountMasta", "RoomNameMasta", "roomRankFlavorMasta", "stageFlavorMasta",
          "roomCostMasta"},
         6},
        {{"kigyouMasta", "shokugyouMasta", "detailMasta", "kyuryoMasta", "otherMasta",
          "osusumeMasta", "rankMasta", "houshuMasta", "bonusSeikakuMasta", "mustStatusMasta"},
         24},
        {{"mentalEventMasta", "vitalEventMasta", "blackEventMasta", "mentalEventImgMasta",
          "vitalEventImgMasta", "blackEventImgMasta"},
         5},
    };
    for (const Group& g : groups)
        for (const std::string& key : g.keys) EXPECT_EQ(count(key), g.rows) << key;
}

TEST_F(MasterData, TextTablesHoldOneTextPerRow) {
    // An ASCII comma would split a text into fields; Chinese texts use "，".
    const char* textKeys[] = {"nameMasta",     "reasonMasta",         "DesiredJobTypeMasta",
                              "kigyouMasta",   "shokugyouMasta",      "detailMasta",
                              "kyuryoMasta",   "otherMasta",          "osusumeMasta",
                              "RoomNameMasta", "roomRankFlavorMasta", "stageFlavorMasta"};
    for (const char* key : textKeys)
        for (const MasterRow& r : rows(key)) {
            EXPECT_FALSE(r.isList) << key << ": " << r.asText();
            // The first character that is not a space must be at position 0. A row of spaces only
            // gives npos and "  abc" gives 2, so both fail; spaces at the end are not looked at.
            EXPECT_EQ(r.text.find_first_not_of(" "), 0u) << key << ": blank or padded row";
        }
    const char* numberKeys[] = {
        "skinMasta",          "houshuMasta",         "bonusSeikakuMasta", "roomCostMasta",
        "sendenCostLowMasta", "sendenCostHighMasta", "uraganeMasta",      "payMasta"};
    for (const char* key : numberKeys)
        for (const MasterRow& r : rows(key))
            EXPECT_TRUE(plainDigits(r.text)) << key << ": " << r.text;
}

TEST_F(MasterData, Seekers) {
    std::map<int, int> genres;
    for (int n = 1; n <= 40; ++n) {
        EXPECT_FALSE(t.getNameMasta(n).empty()) << n;
        int skin = t.getSkinNo(n);
        EXPECT_GE(skin, 1) << n;
        EXPECT_LE(skin, 20) << n;
        std::vector<std::string> st = t.getCharStatus(n);
        // Three written fields come back as four, because slot 0 is an empty placeholder: the
        // genre is at 1 and the two status numbers at 2 and 3. ASSERT ends the test here on a
        // wrong size, before those slots are indexed.
        ASSERT_EQ(st.size(), 4u) << n;
        // A genre text that is not recognised converts to 0, so a single differing character in
        // the data is caught by the next check.
        int genre = Tables::convertSeikakuToNo(st[1]);
        EXPECT_NE(genre, 0) << n << " genre text " << st[1];
        ++genres[genre];
        for (int f : {2, 3}) {
            // Checked before the conversion because atoi reports no errors: it would read "7x" as
            // 7 and plain text as 0.
            EXPECT_TRUE(plainDigits(st[static_cast<size_t>(f)])) << n;
            int v = std::atoi(st[static_cast<size_t>(f)].c_str());
            EXPECT_GE(v, 1) << n;
            EXPECT_LE(v, 12) << n;
        }
        EXPECT_FALSE(t.getReason(n).empty()) << n;
        EXPECT_FALSE(t.getDesireJobType(n).empty()) << n;
        // The field count is taken from the raw row. getBattleMasta answers with three strings
        // even when its table is missing, so the size of its result would prove nothing.
        EXPECT_EQ(rows("afterMasta")[static_cast<size_t>(n - 1)].fields.size(), 3u) << n;
        EXPECT_EQ(rows("battleMasta")[static_cast<size_t>(n - 1)].fields.size(), 3u) << n;
    }
    EXPECT_EQ(genres.size(), 3u);  // every genre has seekers
}

TEST_F(MasterData, EveryRoomOffersEnoughSkinsAndEverySeekerIsMet) {
    std::set<int> met;
    for (int room = 1; room <= 6; ++room) {
        std::set<int> skins;
        for (int seeker : t.getEncount(room)) {
            // These two asserts keep numbers outside 1 to 40 out of met. The size of 40 demanded
            // at the end can then only mean that each seeker appears in at least one room.
            ASSERT_GE(seeker, 1) << room;
            ASSERT_LE(seeker, 40) << room;
            met.insert(seeker);
            skins.insert(t.getSkinNo(seeker));
        }
        // The arrival draw repeats until a skin differs from the nine figures in the pool.
        EXPECT_GE(skins.size(), 10u) << "room " << room;
        skins.erase(1);
        EXPECT_GE(skins.size(), 9u) << "room " << room;
    }
    EXPECT_EQ(met.size(), 40u);
}

// A seeker wears a look of their own kind (tools/pictures/cast.py): women wear women's looks,
// men men's, and the two without a face to show share the faceless one in black.
TEST_F(MasterData, EverySeekerWearsALookThatFitsThem) {
    const std::set<int> womensLooks = {2, 4, 7, 9, 11, 13, 15, 17, 19};
    const int facelessLook = 20;
    // A name found neither here nor among the faceless is treated as a man's. That is why the loop
    // counts the women and faceless it has seen and compares the counts with the sizes of these
    // sets afterwards.
    const std::set<std::string> women = {
        "林美玲", "赵小红", "李秀英", "杨莉莉", "许晓燕", "夜月", "孙奶奶", "沈丽", "欧阳雪",
        "苏婉清", "孟飒飒", "吴太太", "何甜甜", "高婷",   "冷霜", "韩阿婆", "方静", "贾夫人"};
    const std::set<std::string> faceless = {"K", "影"};
    std::map<int, int> wearers;
    size_t womenSeen = 0, facelessSeen = 0;
    for (int n = 1; n <= 40; ++n) {
        const std::string name = t.getNameMasta(n);
        const int skin = t.getSkinNo(n);
        ++wearers[skin];
        // Adds the seeker's number, name and skin to every failure reported in this pass of the
        // loop, so the checks below need not repeat them.
        SCOPED_TRACE(std::to_string(n) + " " + name + " wears skin " + std::to_string(skin));
        if (faceless.count(name)) {
            ++facelessSeen;
            EXPECT_EQ(skin, facelessLook);
        } else if (women.count(name)) {
            ++womenSeen;
            EXPECT_TRUE(womensLooks.count(skin)) << "a woman in a man's look";
        } else {
            EXPECT_FALSE(womensLooks.count(skin)) << "a man in a woman's look";
            EXPECT_NE(skin, facelessLook);
        }
    }
    // A renamed seeker must be sorted again, not silently read as a man.
    EXPECT_EQ(womenSeen, women.size());
    EXPECT_EQ(facelessSeen, faceless.size());
    EXPECT_EQ(wearers.size(), 20u) << "every look has someone to wear it";
    // With 40 seekers on 20 looks the average is two wearers each; three is the most that a single
    // look may have.
    for (const auto& [skin, count] : wearers) EXPECT_LE(count, 3) << "skin " << skin;
}

TEST_F(MasterData, Companies) {
    std::set<int> genres;
    for (int n = 1; n <= 24; ++n) {
        for (const std::string& text : {t.getKigyouName(n), t.getJobName(n), t.getJobDetail(n),
                                        t.getKyuryo(n), t.getOther(n), t.getAdvantage(n)}) {
            EXPECT_FALSE(text.empty()) << n;
            // Past its last row a company table answers with this message, which is not empty.
            // Without this check a table that is too short would pass the one above.
            EXPECT_NE(text, "存档不存在") << n;
        }
        EXPECT_GE(rankOrder(t.getRank(n)), 0) << n << " rank " << t.getRank(n);
        // The catalogue's tabs assume this genre for company n.
        EXPECT_EQ(t.getMatchPersonal(n), (n - 1) % 3 + 1) << n;
        int64_t fee = t.getHoushu(n);
        EXPECT_GT(fee, 0) << n;
        EXPECT_EQ(fee % 1000, 0) << n;
        std::vector<int> must = t.getMustStatusTable(n);
        // getMustStatusTable fills a missing second value with 0, so only the raw row shows
        // whether both were written.
        EXPECT_EQ(rows("mustStatusMasta")[static_cast<size_t>(n - 1)].fields.size(), 2u) << n;
        EXPECT_GE(must[0], 1) << n;
        EXPECT_GE(must[1], 1) << n;
        EXPECT_LE(must[0], 12) << n;
        EXPECT_LE(must[1], 12) << n;
        // Ranks may stay level or rise from one company to the next but never fall. Company 1 has
        // no predecessor to compare with.
        if (n > 1) {
            EXPECT_GE(rankOrder(t.getRank(n)), rankOrder(t.getRank(n - 1))) << n;
        }
    }
    EXPECT_EQ(t.getKigyouName(25), "存档不存在");
}

TEST_F(MasterData, AWholeDayStaysWithin32Bits) {
    // Every amount is held in 64 bits, so the sum cannot itself wrap before it is compared with
    // the 32-bit maximum. With a top fee of 18000000 and the boost of 5, fees are 450000000 and
    // gamble 1125000000; with the coin allowance that makes 1675000000. The limit is reached
    // between top fees of 23399000 and 23400000.
    int64_t top = 0;
    for (int n = 1; n <= 24; ++n) top = std::max(top, t.getHoushu(n));
    const int64_t boost = Tables::getBoostBairitsu(3);
    const int64_t fees = 5 * top * boost;
    // Multiplying by 5 before dividing by 2 keeps the factor at 2.5; 5 / 2 on its own would be 2
    // in integers. Adding 999 before the division rounds up to a full thousand, so 2500 becomes
    // 3000.
    const int64_t gamble = 5 * ((top * boost * 5 / 2 + 999) / 1000 * 1000);
    const int64_t coinAllowance = 100000000;  // far more coins than a day can drop
    EXPECT_LT(fees + gamble + coinAllowance, int64_t{2147483647});
}

TEST_F(MasterData, PhoneEvents) {
    using Lines = std::vector<std::string> (Tables::*)(int) const;
    using Img = std::string (Tables::*)(int) const;
    // Ties each raw table to the two getters that read it, as member pointers, so that one loop
    // can check all three genres.
    struct Genre {
        const char* key;
        Lines lines;
        Img img;
    } genres[] = {
        {"mentalEventMasta", &Tables::getMentalEventMasta, &Tables::getMentalEventImgMasta},
        {"vitalEventMasta", &Tables::getVitalEventMasta, &Tables::getVitalEventImgMasta},
        {"blackEventMasta", &Tables::getBlackEventMasta, &Tables::getBlackEventImgMasta},
    };
    for (const Genre& g : genres) {
        // A call speaks an opening line and, after a won duel, a thank-you line.
        std::vector<MasterRow> all = rows(g.key);
        for (size_t r = 0; r < all.size(); ++r) {
            std::vector<std::string> lines = all[r].asFields();
            long spoken = std::count_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return !l.empty(); });
            EXPECT_GE(spoken, 2) << g.key << " row " << r + 1;
        }
        for (int e = 1; e <= 5; ++e) {
            std::vector<std::string> lines = (t.*g.lines)(e);
            // Exactly two fields are required in the raw row, whereas the count above only asks
            // for at least two that are not empty.
            EXPECT_EQ(rows(g.key)[static_cast<size_t>(e - 1)].fields.size(), 2u) << g.key << e;
            for (size_t i = 0; i < 2; ++i)
                EXPECT_NE(lines[i].find("AAAA"), std::string::npos) << g.key << e << " line " << i;
            // The image text has to be one of the rank names in kRanks; anything else gives -1.
            EXPECT_GE(rankOrder((t.*g.img)(e)), 0) << g.key << e;
        }
    }
}

TEST_F(MasterData, Rooms) {
    // Starts below zero so that the free first room passes the strict comparison. From then on
    // each room has to cost more than the one before.
    int64_t last = -1;
    for (int room = 1; room <= 6; ++room) {
        EXPECT_FALSE(t.getRoomName(room).empty());
        // An at sign in the master text is turned into a carriage return by the parser, so one
        // typed into a room name would split it over two lines.
        EXPECT_EQ(t.getRoomName(room).find('\r'), std::string::npos) << "one line: " << room;
        EXPECT_FALSE(t.getRoomRankFlavor(room).empty());
        EXPECT_FALSE(t.getStageFlavor(room).empty());
        EXPECT_GT(t.getRoomCost(room), last) << room;
        last = t.getRoomCost(room);
    }
    EXPECT_EQ(t.getRoomCost(1), 0);
}

TEST_F(MasterData, TheDebtAndWhatEachLevelGrants) {
    const int n = t.getPaidLvMAX();
    EXPECT_GE(n, 13);  // room 6 opens at level 12, before the last instalment
    int64_t sum = 0;
    for (int i = 1; i <= n; ++i) {
        // getPayValue gives 0 outside its table, so this catches an instalment that is absent as
        // well as one written as 0.
        EXPECT_GT(t.getPayValue(i), 0) << i;
        sum += t.getPayValue(i);
    }
    // Exactly the clear line: the repaid total is clamped to it, so anything above would be
    // paid and lost, anything below would never reach the ending.
    EXPECT_EQ(static_cast<double>(sum), GameState::CLEAR_LINE);
    EXPECT_EQ(t.getTotalVal(n), 1000000000);
    EXPECT_EQ(t.getPaidLv(1000000000), n);

    // These two tables have n rows because level 0 does not come from the data: its grant is fixed
    // at 1 and 1 and its getKenkinVal at 10000, and row 1 serves level 1. The advert costs below
    // have a row for level 0 as well, hence n + 1.
    EXPECT_EQ(count("paySendenLvMasta"), static_cast<size_t>(n));
    EXPECT_EQ(count("uraganeMasta"), static_cast<size_t>(n));
    EXPECT_EQ(count("sendenCostLowMasta"), static_cast<size_t>(n + 1));
    EXPECT_EQ(count("sendenCostHighMasta"), static_cast<size_t>(n + 1));
    EXPECT_LE(t.getSendenLowCost(0), 500000);  // the start money buys a first advert

    int maxLow = 0, maxHigh = 0;
    // Equal to the fixed grant of level 0, so the first pass compares like with like. Each later
    // level may raise either number by one at most and may not lower it.
    std::vector<int> prev = {1, 1};
    for (int lv = 0; lv <= n; ++lv) {
        std::vector<int> grant = t.getPaySendenLvMasta(lv);
        EXPECT_GE(grant[0], prev[0]) << lv;
        EXPECT_GE(grant[1], prev[1]) << lv;
        // The level-up page compares a level with the one just below it.
        EXPECT_LE(grant[0], prev[0] + 1) << lv;
        EXPECT_LE(grant[1], prev[1] + 1) << lv;
        prev = grant;
        maxLow = std::max(maxLow, grant[0]);
        maxHigh = std::max(maxHigh, grant[1]);
        EXPECT_LE(t.getSendenLowCost(lv), t.getSendenHighCost(lv)) << lv;
        // getKenkinVal falls to 0 once its table runs out, so a positive value at every level up
        // to n shows that none is left without a row.
        EXPECT_GT(t.getKenkinVal(lv), 0) << lv;
    }
    // The highest advert level ever granted must be the last row of its list: fewer rows would
    // make the getter clamp to a lower level's companies, and more could never be reached.
    EXPECT_EQ(count("lowMasta"), static_cast<size_t>(maxLow));
    EXPECT_EQ(count("highMasta"), static_cast<size_t>(maxHigh));
}

TEST_F(MasterData, AdvertListsAndTheirRankRanges) {
    struct Kind {
        const char* key;
        std::vector<int> (Tables::*list)(int) const;
        std::optional<std::string> (Tables::*under)(int) const;
        std::optional<std::string> (Tables::*over)(int) const;
    } kinds[] = {
        {"lowMasta", &Tables::getSendenLowMasta, &Tables::getSendenUnderRankLOW,
         &Tables::getSendenOverRankLOW},
        {"highMasta", &Tables::getSendenHighMasta, &Tables::getSendenUnderRankHIGH,
         &Tables::getSendenOverRankHIGH},
    };
    const char* companyKeys[] = {
        "kigyouMasta",  "shokugyouMasta", "detailMasta", "kyuryoMasta",       "otherMasta",
        "osusumeMasta", "rankMasta",      "houshuMasta", "bonusSeikakuMasta", "mustStatusMasta"};
    std::set<int> offered;
    for (const Kind& k : kinds) {
        int levels = static_cast<int>(count(k.key));
        for (int lv = 1; lv <= levels; ++lv) {
            // A level that offers a single company must be written with a comma, as in "3,", or
            // the parser takes the row for plain text.
            ASSERT_TRUE(rows(k.key)[static_cast<size_t>(lv - 1)].isList) << k.key << lv;
            // Both start outside the rank positions 0 to 7, so the first company replaces them.
            // Companies ranked E, F and C give lo 0 and hi 3, which the under and over tables must
            // then state as F and C. A list without companies leaves 99 and -1 and fails against
            // any rank.
            int lo = 99, hi = -1;
            for (int c : (t.*k.list)(lv)) {
                for (const char* key : companyKeys)
                    EXPECT_TRUE(c >= 1 && c <= static_cast<int>(count(key)))
                        << k.key << " level " << lv << " company " << c << " not in " << key;
                offered.insert(c);
                lo = std::min(lo, rankOrder(t.getRank(c)));
                hi = std::max(hi, rankOrder(t.getRank(c)));
            }
            std::optional<std::string> under = (t.*k.under)(lv), over = (t.*k.over)(lv);
            // Both getters return no value for a level outside their table, so this has to stop
            // the test before the two are dereferenced.
            ASSERT_TRUE(under && over) << k.key << lv;
            EXPECT_EQ(rankOrder(*under), lo) << k.key << lv;
            EXPECT_EQ(rankOrder(*over), hi) << k.key << lv;
        }
    }
    EXPECT_EQ(offered.size(), 24u);  // every company can be met, so the catalogue can fill
}

}  // namespace
