#pragma once

#include <memory>

#include "src/frontdesk/DayPart.h"

class FrontScene;
class Police_pop;

// The police at the end of a day with placements: the higher the risk, the likelier they
// come. A raid takes a quarter of the money (rounded up to thousands), forfeits the day's
// coins and gamble rewards, empties the job-order stock and saves; then an officer walks in
// to the counter and announces the confiscation (Police_pop), and the day ends with every
// placement judged an arrest (FrontScene::_end, arrestFlg).
class PoliceRaid : public DayPart {
  public:
    static constexpr int POLICE_MUSIC = 7;

    // The chance in percent at these risk points (0 to 100).
    static int raidChance(int riskPoints);
    // A raid comes when a draw of 1 to 100 is at most the chance.
    static bool raidComes(int chance, int draw) { return draw <= chance; }
    // A quarter of the money, rounded up to whole thousands.
    static double confiscation(double money);

    void wired(FrontScene& scene) override { scene_ = &scene; }
    void removed() override;

    // The day end's raid check: no placement, no raid.
    void police_search();
    // The raid: music, the officer sent to the counter, the money taken, the stock emptied,
    // the game saved.
    void police_start();
    // The officer reached the counter: the police dialog opens.
    void arrivePOLICE();
    // The dialog has ended: the day end runs again, with the arrest.
    void police_end();

    bool policeStandbyFlg = false;  // a raid is to come
    std::shared_ptr<Police_pop> police_pop;
    double bossyu_gaku = 0;  // the amount taken
    double before = 0;       // the money the header showed
    double after = 0;        // the money left

  private:
    void sendOfficerIn();

    FrontScene* scene_ = nullptr;
};
