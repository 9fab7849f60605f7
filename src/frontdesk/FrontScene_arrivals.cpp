// Arrivals, the waiting queue and the chairs: the pool of figures, the draw of a seeker, the
// choice of chair, the counter and the exit.
#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "src/common/MyUtil.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/LayerCheck.h"
#include "src/frontdesk/PitfallDrop.h"
#include "src/shell/Main.h"
#include "src/shell/Tables.h"

std::shared_ptr<Customer> FrontScene::ptrOf(Customer& tg) {
    return std::static_pointer_cast<Customer>(tg.self());
}

// --- the door, the depth order, the host side of the figures ---

void FrontScene::floorStep() {
    if (_autoDoor && doorHitArea) {
        bool someone = anyoneOnSensor(cusArray, *doorHitArea);
        if (!someone && policeMC) someone = anyoneOnSensor({policeMC}, *doorHitArea);
        _autoDoor->_sensor(someone, main);
    }
    refreshDepth();
}

void FrontScene::refreshDepth() {
    layerCheck(*this, cusArray, chairHolders_, policeMC, _autoDoor);
}

bool FrontScene::isHitDoor(Customer& tg) {
    return doorHitArea && tg.hitsArea(*doorHitArea);
}

void FrontScene::arriveFront(Customer& tg) {
    if (!canTobrel()) {
        FRONT_STATUS = notBUSY;
        gotoExit(tg);
        return;
    }
    service_start(ptrOf(tg));
}

void FrontScene::arriveEXIT(Customer& tg) {
    tg.visible = false;
    tg._dead();
}

void FrontScene::arrivePOLICE() {
    // SEAM: the police reach the counter (police dialog) with the raid.
}

void FrontScene::anyFallen() {
    if (drop_) drop_->anyFallen();  // the door closes; the counter is free once it has
}

// --- the arrival step ---

int FrontScene::drawSeeker(const Customer* reused) const {
    if (encountTable.empty() || !services) return 0;
    std::vector<int> shown;
    shown.reserve(cusArray.size() + 1);
    for (const auto& c : cusArray) shown.push_back(c->mySkinNo);
    if (!reused) shown.push_back(1);  // a figure not made yet counts with the default skin
    const int last = static_cast<int>(encountTable.size()) - 1;
    for (int i = 0; i < MAX_SEEKER_DRAWS; ++i) {
        int n = encountTable[static_cast<size_t>(MyUtil::xGetRandom(services->random, 0, last))];
        if (n < 1) continue;  // not a seeker
        int skin = services->tables.getSkinNo(n);
        if (std::find(shown.begin(), shown.end(), skin) == shown.end()) return n;
    }
    return 0;
}

bool FrontScene::decideApplicant() const {
    const int draw = MyUtil::xGetRandom(services->random, 1, 100);
    const size_t waiting = waitingArray.size();
    return draw < (waiting == 0 ? 50 : waiting == 1 ? 25 : 5);
}

void FrontScene::arrive(Customer& tg, int tableNo) {
    tg.emotion(0);
    tg.setTableNo(tableNo);
    tg.birthTime(HOUR, MINUTE);
    tg.toFrontFlg = decideApplicant();
    gotoFront(tg);
}

void FrontScene::auto_start() {
    if (HOUR >= END_HOUR - 1) return;
    if (++frCnt < (KSK_MODE == HIGH_SPEED ? COMING_SPAN / 2 : COMING_SPAN)) return;
    frCnt = 0;
    Waypoint door = routes->waypoint("floor_0");
    if (!door) {
        engine::log::warning() << "FrontScene: the layout has no floor_0; nobody comes in";
        return;
    }
    auto placeAtDoor = [&](Customer& c) {
        c.x = door->x;
        c.y = door->y;
        c.mokutekichiMC = door;
    };

    if (cusArray.size() < static_cast<size_t>(MAX_CUSTOMER_NUM)) {
        const int seeker = drawSeeker(nullptr);
        if (seeker == 0) return;  // every skin of the room is on the floor: nobody this time
        auto c = services->library.createWith<Customer>("Customer", *this, *services);
        if (!c) {
            engine::log::warning() << "FrontScene: no Customer symbol; nobody comes in";
            return;
        }
        cusArray.push_back(c);
        c->setTableNo(seeker);
        addBelowDoor(*this, c, _autoDoor.get());
        placeAtDoor(*c);
        refreshDepth();
        c->KSK_MODE(KSK_MODE == HIGH_SPEED);
        arrive(*c, seeker);
        return;
    }

    Customer& c = *cusArray[static_cast<size_t>(c_itr)];
    if (!c.isDead()) {  // still inside: this arrival is lost
        c_itr = (c_itr + 1) % MAX_CUSTOMER_NUM;
        return;
    }
    const int seeker = drawSeeker(&c);
    if (seeker == 0) return;  // the same slot is tried again a span later
    placeAtDoor(c);
    refreshDepth();
    arrive(c, seeker);
    c_itr = (c_itr + 1) % MAX_CUSTOMER_NUM;
}

// --- sending figures on ---

void FrontScene::gotoFront(Customer& tg) {
    if (tg.toFrontFlg && FRONT_STATUS == notBUSY) {
        tg.yoyakuCancel();
        routes->gotoMove(tg, tg.mokutekichiMC, routes->waypoint("front_pt"));
        FRONT_STATUS = BUSY;
        return;
    }
    if (gotoChair(tg))
        (tg.toFrontFlg ? waitingArray : hiyakashiArray).push_back(ptrOf(tg));
    else
        gotoExit(tg);
}

bool FrontScene::gotoChair(Customer& tg) {
    const std::vector<int> order = MyUtil::shuffle(
        services->random, std::vector<int>(USABLE_CHAIRS.begin(), USABLE_CHAIRS.end()));
    for (int n : order) {
        if (chair_statusArray[static_cast<size_t>(n)]) continue;
        Waypoint seat = routes->waypoint("chair_" + std::to_string(n));
        if (!seat) continue;
        chair_statusArray[static_cast<size_t>(n)] = ptrOf(tg);
        routes->gotoMove(tg, tg.mokutekichiMC, seat);
        return true;
    }
    return false;
}

void FrontScene::gotoExit(Customer& tg) {
    Waypoint exit = routes->waypoint("floor_0");
    // Turned back in the doorway (or no way out in the layout): gone at once. A route from
    // the exit to itself would never end, leaving the figure on the door sensor all day.
    if (!exit || (tg.mokutekichiMC == exit && !tg.isMoving())) {
        arriveEXIT(tg);
        return;
    }
    routes->gotoMove(tg, tg.mokutekichiMC, exit);
}

void FrontScene::freeChairsOf(const Customer& tg) {
    for (auto& holder : chair_statusArray)
        if (holder.get() == &tg) holder.reset();
}

// --- the queue step ---

void FrontScene::front_status_check() {
    if (FRONT_STATUS == notBUSY && !waitingArray.empty()) {
        std::shared_ptr<Customer> next = waitingArray.front();
        waitingArray.erase(waitingArray.begin());
        freeChairsOf(*next);
        gotoFront(*next);
    }
    if (HOUR >= END_HOUR) return;  // the force-out takes over at midnight
    for (size_t i = hiyakashiArray.size(); i-- > 0;) {
        std::shared_ptr<Customer> tg = hiyakashiArray[i];
        if (tg->isMoving()) continue;
        const bool due =
            HOUR > tg->returnHour || (HOUR == tg->returnHour && MINUTE > tg->returnMinute);
        if (!due) continue;
        hiyakashiArray.erase(hiyakashiArray.begin() + static_cast<std::ptrdiff_t>(i));
        gotoExit(*tg);
        freeChairsOf(*tg);
    }
}

// --- teardown ---

void FrontScene::removeFigures(bool withPolice) {
    for (auto& c : cusArray) {
        c->_remove();
        c->removeFromParent();
    }
    cusArray.clear();
    waitingArray.clear();
    hiyakashiArray.clear();
    chair_statusArray.fill(nullptr);
    serviceCustomer.reset();
    if (withPolice && policeMC) {
        policeMC->_remove();
        policeMC->removeFromParent();
        policeMC.reset();
    }
}
