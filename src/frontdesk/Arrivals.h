#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "src/frontdesk/Customer.h"
#include "src/frontdesk/DayPart.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/Routes.h"

// The front desk's floor through the day: the pool of walking figures, an arrival through the
// door every COMING_SPAN active frames, the seeker draw, the chairs and the waiting queue, the
// way to the counter and out, the door sensor and the depth order (docs/frontdesk.md).
class Arrivals : public DayPart {
  public:
    void wired(FrontScene& scene) override;
    // The day's encounter list; the floor is emptied.
    void dayStarted() override;
    void floorFrame() override;  // door sensor, depth order
    void beforeClock() override { front_status_check(); }
    void activeFrame() override { auto_start(); }  // the arrival step
    void paused() override;                        // walking figures stop where they are
    void resumed() override;
    void removed() override { removeFigures(true); }

    void auto_start();
    void front_status_check();
    // Sends a figure on: to the counter (a free counter and an applicant), a chair, or out.
    void gotoFront(Customer& tg);
    // Takes a free usable chair in random order and walks there; false when all are taken.
    bool gotoChair(Customer& tg);
    void gotoExit(Customer& tg);
    void arriveEXIT(Customer& tg);
    bool isHitDoor(Customer& tg) const;
    // A seeker's table number from the encounter list whose skin no figure of the pool shows
    // (for a figure not in the pool yet, skin 1 counts as shown); 0 when none is found within
    // FrontScene::MAX_SEEKER_DRAWS draws.
    int drawSeeker(const Customer* reused) const;
    // Applicant (true) or browser, by how many applicants wait.
    bool decideApplicant() const;
    void refreshDepth();
    void setFast(bool fast);  // the door and every figure
    bool anyoneVisible() const;
    // The force-out: visible figures stop and go off screen; the lists stay as they are.
    void hideFigures();

    std::vector<std::shared_ptr<Customer>> cusArray;        // the pool, at most MAX_CUSTOMER_NUM
    int c_itr = 0;                                          // the slot to try once the pool is full
    int frCnt = 0;                                          // active frames since the last attempt
    std::vector<int> encountTable;                          // the room's seekers
    std::vector<std::shared_ptr<Customer>> waitingArray;    // seated applicants, oldest first
    std::vector<std::shared_ptr<Customer>> hiyakashiArray;  // seated browsers, oldest first
    // The figure on each chair, by chair number (index 0 unused).
    std::array<std::shared_ptr<Customer>, FrontScene::CHAIR_NUM + 1> chair_statusArray;
    std::shared_ptr<Customer> policeMC;  // the raid's officer (PoliceRaid), once the police come
    std::unique_ptr<Routes> routes;

  private:
    void warmLooks();
    static std::shared_ptr<Customer> ptrOf(Customer& tg);
    // Fills a figure for its arrival (seeker, emotion, return time, applicant) and sends it in.
    void arrive(Customer& tg, int tableNo);
    void freeChairsOf(const Customer& tg);
    void removeFigures(bool withPolice);

    FrontScene* scene_ = nullptr;
    std::vector<engine::DisplayPtr> chairHolders_;  // isuMC_1..12, for the depth order
};
