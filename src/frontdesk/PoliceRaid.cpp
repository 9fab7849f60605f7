/*
 * Decides whether the police come at the end of a day and carries the raid out. police_search sets
 * policeStandbyFlg from a random draw; police_start takes the money, saves and sends the officer
 * in. arrivePOLICE then shows the dialog with the amounts police_start stored, and the dialog's
 * end leads through police_end to the scene's _end. If the officer or the dialog cannot be made,
 * the chain skips that link and the day still ends.
 */
#include "src/frontdesk/PoliceRaid.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/timeline/SymbolLibrary.h"
#include "src/common/MyUtil.h"
#include "src/frontdesk/Arrivals.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/LayerCheck.h"
#include "src/frontdesk/Police_pop.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"

// Each limit belongs to the lower step: 60 points give 4 percent and 61 give 8. With draws
// starting at 1, a chance of 0 never brings a raid.
int PoliceRaid::raidChance(int riskPoints) {
    if (riskPoints <= 40) return 0;
    if (riskPoints <= 60) return 4;
    if (riskPoints <= 80) return 8;
    if (riskPoints <= 90) return 30;
    if (riskPoints <= 95) return 60;
    return 90;
}

double PoliceRaid::confiscation(double money) {
    // Written as a negated test so that a NaN also yields 0.
    if (!(money > 0)) return 0;
    // Rounding up happens in steps of 4000: 10000 / 4000 = 2.5 becomes 3, so 3000 is taken.
    return std::ceil(money / 4000) * 1000;
}

void PoliceRaid::police_search() {
    if (!scene_ || scene_->tobrelKigyouArray.empty()) return;
    const int chance = raidChance(scene_->state->risk_point());
    const int draw = MyUtil::xGetRandom(scene_->services->random, 1, 100);
    policeStandbyFlg = raidComes(chance, draw);
}

void PoliceRaid::police_start() {
    FrontScene& s = *scene_;
    GameState& state = *s.state;
    s.services->sound.setMainSound(POLICE_MUSIC);
    bossyu_gaku = confiscation(state.money());
    // Has to be read before the money and the coins are changed below, or the dialog would show
    // the reduced sum as the starting one.
    before = s.shownMoney();  // what the header shows: today's coins included
    // Rounding up can ask for more than there is: 500 in hand gives a confiscation of 1000, and
    // the money left stops at 0.
    after = std::max(0.0, state.money() - bossyu_gaku);
    state.setMoney(after);
    s.coin_val = 0;
    s.battleBonus = 0;
    state.orderList.clear();
    // Saved after the money and the order stock have changed, so that the saved game holds the
    // loss.
    state._save();
    // The officer last: without one the dialog, and the day's end, follow at once.
    if (!s.arrivals().policeMC) sendOfficerIn();
}

void PoliceRaid::sendOfficerIn() {
    FrontScene& s = *scene_;
    Arrivals& floor = s.arrivals();
    Waypoint door = floor.routes ? floor.routes->waypoint("floor_0") : nullptr;
    CustomerHost& host = s;
    auto officer = s.services->library.createWith<Customer>("Customer", host, *s.services);
    if (!officer || !door) {
        engine::log::warning() << "PoliceRaid: no Customer symbol or floor_0; the raid goes on "
                                  "without the officer";
        // This goes straight on to the dialog within the same call, which is why before and after
        // must be set by now.
        arrivePOLICE();
        return;
    }
    officer->setTableNo(0);
    officer->toFrontFlg = true;
    addBelowDoor(s, officer, s._autoDoor.get());
    officer->x = door->x;
    officer->y = door->y;
    officer->mokutekichiMC = door;
    officer->KSK_MODE(s.KSK_MODE == FrontScene::HIGH_SPEED);
    floor.policeMC = officer;
    floor.refreshDepth();
    s.gotoFront(*officer);
}

void PoliceRaid::arrivePOLICE() {
    FrontScene& s = *scene_;
    // The dialog is made on the first arrival and kept for later ones, so it is raised above newer
    // children each time.
    if (!police_pop) {
        police_pop = s.services->library.createAs<Police_pop>("Police_pop");
        if (!police_pop) {
            engine::log::warning() << "PoliceRaid: no Police_pop symbol; the day ends at once";
            police_end();
            return;
        }
        s.addChild(police_pop);
        police_pop->_init(*s.services);
    }
    s.raiseToTop(police_pop.get());
    police_pop->_start(before, after, [this] { police_end(); });
    s.icon_stop();
}

void PoliceRaid::police_end() {
    if (scene_) scene_->_end();
}

void PoliceRaid::removed() {
    if (police_pop) {
        police_pop->_remove();
        police_pop->removeFromParent();
        police_pop.reset();
    }
    scene_ = nullptr;
}
