#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/services/MasterText.h"

// Every lookup in the game's master data. Each table is parsed at the first call of one of its
// getters and kept for the run. Numbers are read from the table texts as decimals; yen amounts
// come back as int64_t.
//
// Out-of-range numbers are answered per table (clamped, a fixed text, 0 or no text). The tables
// without a guard (names, skins above the table, statuses, encounters, fees, genres,
// requirements) expect numbers inside the table; outside it they answer an empty text, 0 or an
// empty list and say so in the log. A key missing from the source reads as an empty table.
class Tables {
  public:
    // Seekers above this number read this seeker's reason, wish and replies.
    static constexpr int kansei_charNum = 40;

    explicit Tables(TextMasta textMasta);

    // Every table key the game reads (one asset file each).
    static const std::vector<std::string>& tableKeys();
    // Whether a table has been parsed yet.
    bool isParsed(const std::string& key) const;

    // Job seekers, numbered from 1.
    std::string getNameMasta(int seeker) const;
    int getSkinNo(int seeker) const;  // below 1: 0 (the police officer)
    // [0] placeholder "", [1] genre text, [2] vitality, [3] mental strength.
    std::vector<std::string> getCharStatus(int seeker) const;
    std::string getReason(int seeker) const;
    std::string getDesireJobType(int seeker) const;
    std::vector<std::string> getAfter(int seeker) const;        // replies 0, 1, 2
    std::vector<std::string> getBattleMasta(int seeker) const;  // opening, player lost, player won

    // Seeker numbers that may walk into a room (1 to 6).
    std::vector<int> getEncount(int room) const;

    // Companies, numbered from 1 to companyCount(). Text getters: past the end "存档不存在", below
    // 1 "存档无法读取".
    int companyCount() const;
    std::string getKigyouName(int company) const;
    std::string getJobName(int company) const;
    std::string getJobDetail(int company) const;
    std::string getKyuryo(int company) const;
    std::string getOther(int company) const;
    std::string getAdvantage(int company) const;
    std::string getRank(int company) const;  // past the end "?"
    int64_t getHoushu(int company) const;
    int getMatchPersonal(int company) const;  // 1 mental, 2 vital, 3 black
    // [0] required vitality, [1] required mental strength.
    std::vector<int> getMustStatusTable(int company) const;

    // Phone events 1 to 5 by genre: the lines in speaking order, and the picture's rank letter.
    std::vector<std::string> getMentalEventMasta(int event) const;
    std::vector<std::string> getVitalEventMasta(int event) const;
    std::vector<std::string> getBlackEventMasta(int event) const;
    std::string getMentalEventImgMasta(int event) const;
    std::string getVitalEventImgMasta(int event) const;
    std::string getBlackEventImgMasta(int event) const;

    // Rooms 1 to 6.
    std::string getRoomName(int room) const;
    std::string getRoomRankFlavor(int room) const;
    std::string getStageFlavor(int room) const;
    int64_t getRoomCost(int room) const;

    // Advertising by advert level.
    std::vector<int> getSendenLowMasta(int level) const;
    std::vector<int> getSendenHighMasta(int level) const;
    std::optional<std::string> getSendenUnderRankLOW(int level) const;
    std::optional<std::string> getSendenOverRankLOW(int level) const;
    std::optional<std::string> getSendenUnderRankHIGH(int level) const;
    std::optional<std::string> getSendenOverRankHIGH(int level) const;

    // By repaid level (0 is nothing repaid yet).
    int64_t getSendenLowCost(int paidLv) const;
    int64_t getSendenHighCost(int paidLv) const;
    std::vector<int> getPaySendenLvMasta(int paidLv) const;  // [0] low level, [1] high level
    int64_t getKenkinVal(int paidLv) const;

    // The debt's instalments, numbered from 1.
    int64_t getPayValue(int instalment) const;
    int getPaidLvMAX() const;
    int getPaidLv(double paid) const;
    int64_t getTotalVal(int paidLv) const;

    // Fixed tables.
    static int64_t getStageCoinVal(int room);
    static int getBoostBairitsu(int boostRank);
    static int getRoomJouken(int room);
    static uint32_t getRankColor(const std::string& rank);
    static int convertSeikakuToNo(const std::string& genre);

  private:
    enum class Front { Placeholder, None, PayLvDefault, KenkinDefault };
    const std::vector<MasterRow>& table(const std::string& key) const;
    const MasterRow* rowAt(const std::string& key, int index) const;
    const MasterRow* unguarded(const std::string& key, int index) const;
    const MasterRow& clamped(const std::string& key, int index) const;
    std::string companyText(const std::string& key, int company) const;
    std::optional<std::string> rankRange(const std::string& key, int level) const;
    const std::vector<int64_t>& totals() const;

    TextMasta textMasta_;
    mutable std::map<std::string, std::vector<MasterRow>> parsed_;
    mutable std::vector<int64_t> totals_;
    mutable bool totalsBuilt_ = false;
};
