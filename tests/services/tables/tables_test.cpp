/*
 * Checks the Tables getters against a small data set in memory, above all at and beyond the ends
 * of each table. Cases are mostly run in lists, with member pointers where several getters share
 * one rule. Out of range the getters do not behave alike: some clamp to the nearest row, some give
 * 0 or no value, and the company texts give a message. Expected values come straight from the rows
 * in fixture(), so a change there has to be carried into the cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/services/Tables.h"

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// A small master data set: three companies, three seekers, two rooms and so on, written
// with carriage returns as the asset files become after loading.
TextMasta fixture() {
    TextMasta t;
    t["kigyouMasta"] = "甲公司\r乙公司\r丙公司";
    // The trailing carriage return adds no fourth row; company 4 must still read as absent.
    t["shokugyouMasta"] = "司机\r厨师\r保安\r";
    t["detailMasta"] = "送货,,上门\r做饭\r巡逻";
    t["kyuryoMasta"] = "月薪20万円\r月薪25万円\r月薪30万円";
    t["otherMasta"] = "包吃\r包住\r无";
    t["osusumeMasta"] = "轻松@愉快\r稳定\r自由";
    t["rankMasta"] = "F\rE\rSS";
    t["houshuMasta"] = "30000\r80000\r18000000";
    // The second row has two fields on purpose: getMatchPersonal answers 0 for it.
    t["bonusSeikakuMasta"] = "1\r2,3\r3";
    t["mustStatusMasta"] = "3,2\r4\r10,12";
    t["nameMasta"] = "李小龙\r王美丽\r赵六";
    t["skinMasta"] = "1\r20\r7";
    t["char_status"] = "体力系,7,3\r精神系,2,5\r黑心系,4,4";
    // These tables get 45 rows, more than the 40 that the getters allow. Seeker 41 reading row 40
    // then proves that the limit is the fixed 40 and not the length of the table.
    std::string reasons, wishes, after;
    for (int i = 1; i <= 45; ++i) {
        reasons += "理由" + std::to_string(i) + "\r";
        wishes += "愿望" + std::to_string(i) + "\r";
        after += "差" + std::to_string(i) + ",中,好\r";
    }
    t["reasonMasta"] = reasons;
    t["DesiredJobTypeMasta"] = wishes;
    t["afterMasta"] = after;
    t["battleMasta"] = "来吧,我赢了,我输了\r再来,哈哈,可恶";
    t["encountMasta"] = "1,2,3\r2,3,";
    t["mentalEventMasta"] = "M1 AAAA,谢谢 AAAA\rM2,谢谢";
    t["vitalEventMasta"] = "V1,谢\rV2,谢";
    t["blackEventMasta"] = "B1,谢\rB2,谢";
    t["mentalEventImgMasta"] = "F\rA";
    t["vitalEventImgMasta"] = "C\rB";
    t["blackEventImgMasta"] = "D\rS";
    t["RoomNameMasta"] = "小屋\r大楼";
    t["roomRankFlavorMasta"] = "★\r★★";
    t["stageFlavorMasta"] = "破旧\r豪华";
    t["roomCostMasta"] = "0\r1000000";
    t["lowMasta"] = "1,2\r1,2,3";
    t["highMasta"] = "2,3,";
    t["low_underMasta"] = "F\rF";
    t["low_overMasta"] = "E\rSS";
    t["high_underMasta"] = "E";
    t["high_overMasta"] = "SS";
    // The first row belongs to level 0, so these three cover levels 0 to 2 and level 3 has to
    // clamp. In paySendenLvMasta below, the first row belongs to level 1.
    t["sendenCostLowMasta"] = "50000\r60000\r80000";
    t["sendenCostHighMasta"] = "300000\r400000";
    t["paySendenLvMasta"] = "2,1\r2,2\r3,2";
    t["uraganeMasta"] = "20000\r30000";
    t["payMasta"] = "100\r200\r300";
    return t;
}

TEST(Tables, CompanyTextGuards) {
    Tables t(fixture());
    using Getter = std::string (Tables::*)(int) const;
    struct Case {
        const char* name;
        Getter get;
        Strings rows;  // rows 1 to 3
    } cases[] = {
        {"kigyou", &Tables::getKigyouName, {"甲公司", "乙公司", "丙公司"}},
        {"job", &Tables::getJobName, {"司机", "厨师", "保安"}},
        {"detail", &Tables::getJobDetail, {"送货,上门", "做饭", "巡逻"}},
        {"kyuryo", &Tables::getKyuryo, {"月薪20万円", "月薪25万円", "月薪30万円"}},
        {"other", &Tables::getOther, {"包吃", "包住", "无"}},
        {"advantage", &Tables::getAdvantage, {"轻松\r愉快", "稳定", "自由"}},
    };
    for (const Case& c : cases) {
        for (int i = 1; i <= 3; ++i) EXPECT_EQ((t.*c.get)(i), c.rows[i - 1]) << c.name << i;
        // Beyond the last row and below the first are told apart: 4 and 100 give one message, 0
        // and -1 another.
        EXPECT_EQ((t.*c.get)(4), "存档不存在") << c.name;
        EXPECT_EQ((t.*c.get)(100), "存档不存在") << c.name;
        EXPECT_EQ((t.*c.get)(0), "存档无法读取") << c.name;
        EXPECT_EQ((t.*c.get)(-1), "存档无法读取") << c.name;
    }
}

TEST(Tables, CompanyNumbers) {
    Tables t(fixture());
    EXPECT_EQ(t.getRank(1), "F");
    EXPECT_EQ(t.getRank(3), "SS");
    // Unlike the company texts, a rank past the table is a single question mark rather than a
    // message.
    EXPECT_EQ(t.getRank(4), "?");
    EXPECT_EQ(t.getRank(0), "");  // the placeholder
    EXPECT_EQ(t.getHoushu(1), 30000);
    EXPECT_EQ(t.getHoushu(3), 18000000);
    EXPECT_EQ(t.getMatchPersonal(1), 1);
    EXPECT_EQ(t.getMatchPersonal(2), 0);  // more than one field
    EXPECT_EQ(t.getMatchPersonal(3), 3);
    EXPECT_EQ(t.getMustStatusTable(1), (Ints{3, 2}));
    EXPECT_EQ(t.getMustStatusTable(2), (Ints{4, 0}));  // comma-free row: one field
    EXPECT_EQ(t.getMustStatusTable(3), (Ints{10, 12}));
}

TEST(Tables, SeekerLookups) {
    Tables t(fixture());
    EXPECT_EQ(t.getNameMasta(1), "李小龙");
    EXPECT_EQ(t.getNameMasta(3), "赵六");
    EXPECT_EQ(t.getSkinNo(2), 20);
    // Slot 0 is left empty so that the fields of the row can be read with numbers starting at 1.
    EXPECT_EQ(t.getCharStatus(1), (Strings{"", "体力系", "7", "3"}));
    EXPECT_EQ(t.getCharStatus(3), (Strings{"", "黑心系", "4", "4"}));

    struct Case {
        int seeker, row;
    } clamp40[] = {{1, 1}, {39, 39}, {40, 40}, {41, 40}, {1000, 40}};
    for (const Case& c : clamp40) {
        std::string n = std::to_string(c.row);
        EXPECT_EQ(t.getReason(c.seeker), "理由" + n) << c.seeker;
        EXPECT_EQ(t.getDesireJobType(c.seeker), "愿望" + n) << c.seeker;
        EXPECT_EQ(t.getAfter(c.seeker), (Strings{"差" + n, "中", "好"})) << c.seeker;
    }

    // Here the limit is the number of rows, not 40: with two rows, seekers 3 and 99 both read row
    // 2. Numbers below 1 read row 1.
    struct Battle {
        int seeker;
        std::string opening;
    } battles[] = {{-5, "来吧"}, {0, "来吧"}, {1, "来吧"}, {2, "再来"}, {3, "再来"}, {99, "再来"}};
    for (const Battle& b : battles) EXPECT_EQ(t.getBattleMasta(b.seeker)[0], b.opening) << b.seeker;
    EXPECT_EQ(t.getBattleMasta(1), (Strings{"来吧", "我赢了", "我输了"}));

    EXPECT_EQ(t.getEncount(1), (Ints{1, 2, 3}));
    EXPECT_EQ(t.getEncount(2), (Ints{2, 3}));
}

TEST(Tables, SkinZeroIsThePoliceWithoutParsing) {
    Tables t(fixture());
    EXPECT_EQ(t.getSkinNo(0), 0);
    EXPECT_EQ(t.getSkinNo(-3), 0);
    // Has to come before getSkinNo(1), which does parse the table. It shows that zero and negative
    // numbers are answered without reading any data.
    EXPECT_FALSE(t.isParsed("skinMasta"));
    EXPECT_EQ(t.getSkinNo(1), 1);
    EXPECT_TRUE(t.isParsed("skinMasta"));
}

TEST(Tables, ParsesEachTableOnceOnFirstUse) {
    TextMasta data = fixture();
    Tables t(data);
    // Also shows that building a Tables parses nothing and that asking isParsed does not set off
    // the parsing it reports on.
    for (const std::string& key : Tables::tableKeys()) EXPECT_FALSE(t.isParsed(key)) << key;
    EXPECT_EQ(t.getKigyouName(1), "甲公司");
    EXPECT_TRUE(t.isParsed("kigyouMasta"));
    EXPECT_FALSE(t.isParsed("shokugyouMasta"));
    EXPECT_EQ(t.getKigyouName(2), "乙公司");
}

TEST(Tables, EventsClampToTheirRows) {
    Tables t(fixture());
    // Lines and image clamp alike, so event 5 takes both from row 2 and the two stay matched.
    struct Case {
        int event;
        std::string mental, img;
    } cases[] = {{-1, "M1 AAAA", "F"},
                 {0, "M1 AAAA", "F"},
                 {1, "M1 AAAA", "F"},
                 {2, "M2", "A"},
                 {5, "M2", "A"}};
    for (const Case& c : cases) {
        EXPECT_EQ(t.getMentalEventMasta(c.event)[0], c.mental) << c.event;
        EXPECT_EQ(t.getMentalEventImgMasta(c.event), c.img) << c.event;
    }
    EXPECT_EQ(t.getMentalEventMasta(1), (Strings{"M1 AAAA", "谢谢 AAAA"}));
    EXPECT_EQ(t.getVitalEventMasta(9), (Strings{"V2", "谢"}));
    EXPECT_EQ(t.getBlackEventMasta(0), (Strings{"B1", "谢"}));
    EXPECT_EQ(t.getVitalEventImgMasta(0), "C");
    EXPECT_EQ(t.getBlackEventImgMasta(3), "S");
}

TEST(Tables, Rooms) {
    Tables t(fixture());
    // Room 3 is past the table: the three texts clamp to room 2, but the cost drops to 0 instead
    // of repeating 1000000. A cost of 0 therefore does not by itself mean a free room.
    struct Case {
        int room;
        std::string name, grade, flavor;
        int64_t cost;
    } cases[] = {
        {0, "小屋", "★", "破旧", 0},
        {1, "小屋", "★", "破旧", 0},
        {2, "大楼", "★★", "豪华", 1000000},
        {3, "大楼", "★★", "豪华", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.getRoomName(c.room), c.name) << c.room;
        EXPECT_EQ(t.getRoomRankFlavor(c.room), c.grade) << c.room;
        EXPECT_EQ(t.getStageFlavor(c.room), c.flavor) << c.room;
        EXPECT_EQ(t.getRoomCost(c.room), c.cost) << c.room;
    }
}

TEST(Tables, AdvertLevels) {
    Tables t(fixture());
    EXPECT_EQ(t.getSendenLowMasta(0), (Ints{1, 2}));
    EXPECT_EQ(t.getSendenLowMasta(1), (Ints{1, 2}));
    EXPECT_EQ(t.getSendenLowMasta(2), (Ints{1, 2, 3}));
    EXPECT_EQ(t.getSendenLowMasta(7), (Ints{1, 2, 3}));
    // The table has one row, so every higher level reads that one.
    EXPECT_EQ(t.getSendenHighMasta(3), (Ints{2, 3}));

    using Range = std::optional<std::string> (Tables::*)(int) const;
    // Where the company lists clamp, the rank ranges give no value: low level 3 still has
    // companies but no rank. Callers have to test the optional before using it.
    struct Case {
        Range get;
        int level;
        std::optional<std::string> rank;
    } cases[] = {
        {&Tables::getSendenUnderRankLOW, 1, "F"},
        {&Tables::getSendenOverRankLOW, 2, "SS"},
        {&Tables::getSendenOverRankLOW, 0, std::nullopt},
        {&Tables::getSendenOverRankLOW, 3, std::nullopt},
        {&Tables::getSendenUnderRankHIGH, 1, "E"},
        {&Tables::getSendenOverRankHIGH, 1, "SS"},
        {&Tables::getSendenUnderRankHIGH, 2, std::nullopt},
        {&Tables::getSendenOverRankHIGH, -1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ((t.*c.get)(c.level), c.rank) << c.level;
}

TEST(Tables, PricesByRepaidLevel) {
    Tables t(fixture());
    // Level 1 reads row 2 of the advert costs, 60000 and 400000, but row 1 of the other two
    // tables, 20000 and {2, 1}. Past the end the costs and the grant stay at their last row, while
    // getKenkinVal falls to 0, as at level 3.
    struct Case {
        int lv;
        int64_t low, high, kenkin;
        Ints grant;
    } cases[] = {
        {-1, 0, 0, 0, {2, 1}},  // below 0: prices 0, the grant of level 1
        {0, 50000, 300000, 10000, {1, 1}},
        {1, 60000, 400000, 20000, {2, 1}},
        {2, 80000, 400000, 30000, {2, 2}},
        {3, 80000, 400000, 0, {3, 2}},
        {9, 80000, 400000, 0, {3, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.getSendenLowCost(c.lv), c.low) << c.lv;
        EXPECT_EQ(t.getSendenHighCost(c.lv), c.high) << c.lv;
        EXPECT_EQ(t.getKenkinVal(c.lv), c.kenkin) << c.lv;
        EXPECT_EQ(t.getPaySendenLvMasta(c.lv), c.grant) << c.lv;
    }
}

TEST(Tables, FixedDefaultsWhateverTheDataHolds) {
    TextMasta data = fixture();
    // The rows differ from the built-in values, so {1, 1} and 10000 at level 0 cannot have come
    // from the data. Level 1 reads the first row as usual.
    data["paySendenLvMasta"] = "9,9\r9,9";
    data["uraganeMasta"] = "1\r2";
    Tables t(data);
    EXPECT_EQ(t.getPaySendenLvMasta(0), (Ints{1, 1}));
    EXPECT_EQ(t.getKenkinVal(0), 10000);
    EXPECT_EQ(t.getKenkinVal(1), 1);
}

TEST(Tables, RepaidLevel) {
    Tables t(fixture());  // instalments 100, 200, 300
    EXPECT_EQ(t.getPaidLvMAX(), 3);
    // The level is the number of instalments covered in full, so it rises at the running totals
    // 100, 300 and 600. 299 is still level 1, and 99.9 is not rounded up to 100.
    struct Case {
        double paid;
        int lv;
    } levels[] = {{-5, 0},  {0, 0},   {99, 0},  {99.9, 0}, {100, 1},
                  {299, 1}, {300, 2}, {599, 2}, {600, 3},  {1e9, 3}};
    for (const Case& c : levels) EXPECT_EQ(t.getPaidLv(c.paid), c.lv) << c.paid;
    // The sum of the first lv instalments: level 2 gives 100 + 200. Levels above the last keep the
    // full 600.
    struct Total {
        int lv;
        int64_t total;
    } totals[] = {{-1, 0}, {0, 0}, {1, 100}, {2, 300}, {3, 600}, {9, 600}};
    for (const Total& c : totals) EXPECT_EQ(t.getTotalVal(c.lv), c.total) << c.lv;
    // A single instalment does not clamp: 4 gives 0, not the 300 of the last row.
    struct Pay {
        int i;
        int64_t value;
    } pays[] = {{0, 0}, {1, 100}, {3, 300}, {4, 0}};
    for (const Pay& c : pays) EXPECT_EQ(t.getPayValue(c.i), c.value) << c.i;
}

TEST(Tables, FixedTables) {
    // Room 6 and every number outside 1 to 6 tried here give 5000, so room 0 gets the highest
    // value, not the lowest.
    struct Coin {
        int room;
        int64_t value;
    } coins[] = {{1, 500},  {2, 1000}, {3, 2000}, {4, 3000},
                 {5, 4000}, {6, 5000}, {0, 5000}, {-1, 5000}};
    for (const Coin& c : coins) EXPECT_EQ(Tables::getStageCoinVal(c.room), c.value) << c.room;
    // A boost outside 0 to 3 gives 1, which leaves the amount it multiplies unchanged.
    struct Pair {
        int in, out;
    } boosts[] = {{0, 1}, {1, 2}, {2, 3}, {3, 5}, {4, 1}, {-1, 1}};
    for (const Pair& c : boosts) EXPECT_EQ(Tables::getBoostBairitsu(c.in), c.out) << c.in;
    // An unknown room gives 0, the same answer as room 1, so the result cannot tell whether a room
    // exists.
    Pair rooms[] = {{1, 0}, {2, 2}, {3, 5}, {4, 8}, {5, 10}, {6, 12}, {0, 0}, {7, 0}};
    for (const Pair& c : rooms) EXPECT_EQ(Tables::getRoomJouken(c.in), c.out) << c.in;
    // Texts that are no rank get the same white as F. The comparison is case-sensitive: "s" is not
    // S.
    struct Color {
        const char* rank;
        uint32_t rgb;
    } colors[] = {{"F", 0xFFFFFF}, {"E", 0x9933FF}, {"D", 0x3300FF}, {"C", 0x00CC33},
                  {"B", 0x00CCFF}, {"A", 0xFF0000}, {"S", 0xFF9900}, {"SS", 0xFFFF00},
                  {"?", 0xFFFFFF}, {"", 0xFFFFFF},  {"s", 0xFFFFFF}};
    for (const Color& c : colors) EXPECT_EQ(Tables::getRankColor(c.rank), c.rgb) << c.rank;
    // The third and fourth texts differ only in their first character, two forms of the same word.
    // Only the first form counts, so the match is exact.
    struct Genre {
        const char* text;
        int no;
    } genres[] = {{"精神系", 1}, {"体力系", 2}, {"黑心系", 3}, {"黒心系", 0}, {"", 0}};
    for (const Genre& c : genres) EXPECT_EQ(Tables::convertSeikakuToNo(c.text), c.no) << c.text;
    EXPECT_EQ(Tables::kansei_charNum, 40);
}

TEST(Tables, MissingTableReadsEmpty) {
    // No key is present at all. Every getter must still answer with its fallback rather than fail.
    Tables t(TextMasta{});
    EXPECT_EQ(t.getKigyouName(1), "存档不存在");
    EXPECT_EQ(t.getRank(1), "?");
    EXPECT_EQ(t.getPaidLvMAX(), 0);
    // With no instalments there is nothing to cover, so even a huge sum stays at level 0.
    EXPECT_EQ(t.getPaidLv(1e9), 0);
    EXPECT_EQ(t.getTotalVal(3), 0);
    EXPECT_EQ(t.getSendenLowCost(0), 0);
    // With data, level -1 takes the first row; without any it falls back to the fixed grant of
    // level 0.
    EXPECT_EQ(t.getPaySendenLvMasta(-1), (Ints{1, 1}));
    EXPECT_EQ(t.getRoomName(1), "");
    // Three empty strings rather than an empty list, so callers can still index each line.
    EXPECT_EQ(t.getBattleMasta(1), (Strings{"", "", ""}));
    EXPECT_EQ(t.getNameMasta(1), "");  // outside an unguarded table: empty, and said on stderr
    EXPECT_EQ(t.getHoushu(5), 0);
}

}  // namespace
