/*
 * Brings figures through the door at a set span, sends them to the counter, a chair or the exit,
 * and empties the floor for a new day. auto_start fills the pool first and then reuses figures
 * that have left; front_status_check moves waiting applicants to a freed counter and browsers out.
 * Both steps share the counter's FRONT_STATUS, which this code sets to busy but does not free, and
 * the chair array, which holds a seat from the moment a figure sets off for it. wired has to run
 * first, since the scene and the routes come from it.
 */
#include "src/frontdesk/Arrivals.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/display/PictureWarmup.h"
#include "engine/platform/Log.h"
#include "engine/timeline/SymbolLibrary.h"
#include "src/common/MyUtil.h"
#include "src/frontdesk/AutoDoor.h"
#include "src/frontdesk/CounterDesk.h"
#include "src/frontdesk/LayerCheck.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/Tables.h"

std::shared_ptr<Customer> Arrivals::ptrOf(Customer& tg) {
    return std::static_pointer_cast<Customer>(tg.self());
}

void Arrivals::wired(FrontScene& scene) {
    scene_ = &scene;
    routes = std::make_unique<Routes>(scene);
    // Cleared first, so that wiring again does not list the chairs twice.
    chairHolders_.clear();
    for (const auto& chair : scene.isuMC)
        if (chair) chairHolders_.push_back(chair);
}

void Arrivals::dayStarted() {
    c_itr = 0;
    frCnt = 0;
    // The officer stays; removed() is what passes true to take him away as well.
    removeFigures(false);
    const Services* services = scene_->services;
    const int room = scene_->stageLv;
    encountTable = services ? services->tables.getEncount(room) : std::vector<int>{};
    if (encountTable.empty())
        engine::log::warning() << "FrontScene: room " << room
                               << " has no seekers; nobody will come in";
    warmLooks();
}

// The looks of every seeker the day may bring, made ready while the start banner plays, so
// that no figure's first step on the floor waits for its pictures.
void Arrivals::warmLooks() {
    const Services* services = scene_->services;
    if (!services || !services->warmup || !services->warmup->taken()) return;
    std::set<int> skins;
    for (int n : encountTable) {
        int skin = services->tables.getSkinNo(n);
        if (!skins.insert(skin).second) continue;
        for (const engine::PicturePtr& p : customerLook(services->bitmaps, skin).all())
            services->warmup->want(p);
    }
}

// --- the door, the depth order, pause ---

void Arrivals::floorFrame() {
    FrontScene& s = *scene_;
    if (s._autoDoor && s.doorHitArea) {
        bool someone = anyoneOnSensor(cusArray, *s.doorHitArea);
        // The officer is kept apart from cusArray, so he is tested on his own, and only when no
        // customer is on the sensor.
        if (!someone && policeMC) someone = anyoneOnSensor({policeMC}, *s.doorHitArea);
        s._autoDoor->_sensor(someone, s.services ? &s.services->sound : nullptr);
    }
    refreshDepth();
}

void Arrivals::refreshDepth() {
    layerCheck(*scene_, cusArray, chairHolders_, policeMC, scene_->_autoDoor);
}

bool Arrivals::isHitDoor(Customer& tg) const {
    return scene_->doorHitArea && tg.hitsArea(*scene_->doorHitArea);
}

void Arrivals::paused() {
    for (auto& c : cusArray)
        if (c->isMoving()) c->_pause();
}

void Arrivals::resumed() {
    for (auto& c : cusArray)
        if (!c->isMoving()) c->_start();
}

void Arrivals::setFast(bool fast) {
    if (scene_ && scene_->_autoDoor) scene_->_autoDoor->KSK_MODE = fast;
    for (auto& c : cusArray) c->KSK_MODE(fast);
    if (policeMC) policeMC->KSK_MODE(fast);
}

bool Arrivals::anyoneVisible() const {
    return std::any_of(cusArray.begin(), cusArray.end(),
                       [](const std::shared_ptr<Customer>& c) { return c->visible; });
}

void Arrivals::hideFigures() {
    for (auto& c : cusArray) {
        if (!c->visible) continue;
        c->_stop();
        c->yoyakuCancel();
        c->x = FrontScene::OFF_SCREEN_X;
        c->visible = false;
    }
}

// Marking the figure dead frees its pool slot: auto_start reuses a figure only when isDead() is
// true.
void Arrivals::arriveEXIT(Customer& tg) {
    tg.visible = false;
    tg._dead();
}

// --- the arrival step ---

int Arrivals::drawSeeker(const Customer* reused) const {
    const Services* services = scene_->services;
    if (encountTable.empty() || !services) return 0;
    std::vector<int> shown;
    shown.reserve(cusArray.size() + 1);
    // Figures that have left still count, and so does the reused one, so it cannot come back with
    // the skin it last wore.
    for (const auto& c : cusArray) shown.push_back(c->mySkinNo);
    if (!reused) shown.push_back(1);  // a figure not made yet counts with the default skin
    const int last = static_cast<int>(encountTable.size()) - 1;
    for (int i = 0; i < FrontScene::MAX_SEEKER_DRAWS; ++i) {
        int n = encountTable[static_cast<size_t>(MyUtil::xGetRandom(services->random, 0, last))];
        if (n < 1) continue;  // not a seeker
        int skin = services->tables.getSkinNo(n);
        if (std::find(shown.begin(), shown.end(), skin) == shown.end()) return n;
    }
    return 0;
}

// The more applicants wait, the less likely another one is. The test is strict: with nobody
// waiting the draws 1 to 49 pass and 50 does not, with one waiting 1 to 24, with two or more 1 to
// 4.
bool Arrivals::decideApplicant() const {
    const int draw = MyUtil::xGetRandom(scene_->services->random, 1, 100);
    const size_t waiting = waitingArray.size();
    return draw < (waiting == 0 ? 50 : waiting == 1 ? 25 : 5);
}

void Arrivals::arrive(Customer& tg, int tableNo) {
    tg.emotion(0);
    tg.setTableNo(tableNo);
    tg.birthTime(scene_->HOUR, scene_->MINUTE);
    // Decided before gotoFront, which reads the flag to choose between counter and chair and may
    // then add this figure to the waiting count.
    tg.toFrontFlg = decideApplicant();
    gotoFront(tg);
}

void Arrivals::auto_start() {
    FrontScene& s = *scene_;
    const bool fast = s.KSK_MODE == FrontScene::HIGH_SPEED;
    // From one hour before END_HOUR on nobody new comes in, and frCnt stands still.
    if (s.HOUR >= FrontScene::END_HOUR - 1) return;
    if (++frCnt < (fast ? FrontScene::COMING_SPAN / 2 : FrontScene::COMING_SPAN)) return;
    frCnt = 0;
    Waypoint door = routes->waypoint("floor_0");
    if (!door) {
        engine::log::warning() << "FrontScene: the layout has no floor_0; nobody comes in";
        return;
    }
    // The door is also set as the waypoint the figure stands at; gotoExit compares against it to
    // spot a figure turned back before it took a step.
    auto placeAtDoor = [&](Customer& c) {
        c.x = door->x;
        c.y = door->y;
        c.mokutekichiMC = door;
    };

    if (cusArray.size() < static_cast<size_t>(FrontScene::MAX_CUSTOMER_NUM)) {
        const int seeker = drawSeeker(nullptr);
        if (seeker == 0) return;  // every skin of the room is on the floor: nobody this time
        CustomerHost& host = s;
        auto c = s.services->library.createWith<Customer>("Customer", host, *s.services);
        if (!c) {
            engine::log::warning() << "FrontScene: no Customer symbol; nobody comes in";
            return;
        }
        cusArray.push_back(c);
        c->setTableNo(seeker);
        addBelowDoor(s, c, s._autoDoor.get());
        placeAtDoor(*c);
        refreshDepth();
        // setFast reaches only the figures that exist when it is called, so a new one is given the
        // present speed here.
        c->KSK_MODE(fast);
        arrive(*c, seeker);
        return;
    }

    Customer& c = *cusArray[static_cast<size_t>(c_itr)];
    if (!c.isDead()) {  // still inside: this arrival is lost
        c_itr = (c_itr + 1) % FrontScene::MAX_CUSTOMER_NUM;
        return;
    }
    const int seeker = drawSeeker(&c);
    if (seeker == 0) return;  // the same slot is tried again a span later
    placeAtDoor(c);
    refreshDepth();
    arrive(c, seeker);
    c_itr = (c_itr + 1) % FrontScene::MAX_CUSTOMER_NUM;
}

// --- sending figures on ---

void Arrivals::gotoFront(Customer& tg) {
    int& counter = scene_->counter().FRONT_STATUS;
    if (tg.toFrontFlg && counter == FrontScene::notBUSY) {
        tg.yoyakuCancel();
        routes->gotoMove(tg, tg.mokutekichiMC, routes->waypoint("front_pt"));
        // Taken as soon as the walk begins, not on arrival, so that nobody else is sent to the
        // counter meanwhile.
        counter = FrontScene::BUSY;
        return;
    }
    if (gotoChair(tg))
        (tg.toFrontFlg ? waitingArray : hiyakashiArray).push_back(ptrOf(tg));
    else
        gotoExit(tg);
}

bool Arrivals::gotoChair(Customer& tg) {
    const std::vector<int> order = MyUtil::shuffle(
        scene_->services->random,
        std::vector<int>(FrontScene::USABLE_CHAIRS.begin(), FrontScene::USABLE_CHAIRS.end()));
    for (int n : order) {
        if (chair_statusArray[static_cast<size_t>(n)]) continue;
        Waypoint seat = routes->waypoint("chair_" + std::to_string(n));
        if (!seat) continue;
        // The chair is held before the figure gets there, so a later arrival cannot choose it
        // during the walk.
        chair_statusArray[static_cast<size_t>(n)] = ptrOf(tg);
        routes->gotoMove(tg, tg.mokutekichiMC, seat);
        return true;
    }
    return false;
}

void Arrivals::gotoExit(Customer& tg) {
    Waypoint exit = routes->waypoint("floor_0");
    // Turned back in the doorway (or no way out in the layout): gone at once. A route from
    // the exit to itself would never end, leaving the figure on the door sensor all day.
    if (!exit || (tg.mokutekichiMC == exit && !tg.isMoving())) {
        arriveEXIT(tg);
        return;
    }
    routes->gotoMove(tg, tg.mokutekichiMC, exit);
}

void Arrivals::freeChairsOf(const Customer& tg) {
    for (auto& holder : chair_statusArray)
        if (holder.get() == &tg) holder.reset();
}

// --- the queue step ---

void Arrivals::front_status_check() {
    const FrontScene& s = *scene_;
    // Once the force-out has hidden the floor, a freed counter calls nobody: a waiting
    // applicant would come back from off screen and open a talk after closing time.
    if (!s.forceFlg && s.counter().FRONT_STATUS == FrontScene::notBUSY && !waitingArray.empty()) {
        // This copy keeps the figure at hand after it leaves the queue. Its chair is freed and,
        // with the counter free and toFrontFlg set, gotoFront sends it to the counter rather than
        // to a chair again.
        std::shared_ptr<Customer> next = waitingArray.front();
        waitingArray.erase(waitingArray.begin());
        freeChairsOf(*next);
        gotoFront(*next);
    }
    if (s.HOUR >= FrontScene::END_HOUR) return;  // the force-out takes over at midnight
    // Walked from the back, so erasing entry i shifts only entries already looked at.
    for (size_t i = hiyakashiArray.size(); i-- > 0;) {
        std::shared_ptr<Customer> tg = hiyakashiArray[i];
        if (tg->isMoving()) continue;
        // The return minute itself is not yet due: with a return time of 15:30 a browser still
        // sits at 15:30 and leaves at 15:31. One still walking to its chair is looked at again on
        // a later call.
        const bool due =
            s.HOUR > tg->returnHour || (s.HOUR == tg->returnHour && s.MINUTE > tg->returnMinute);
        if (!due) continue;
        hiyakashiArray.erase(hiyakashiArray.begin() + static_cast<std::ptrdiff_t>(i));
        gotoExit(*tg);
        freeChairsOf(*tg);
    }
}

// --- teardown ---

void Arrivals::removeFigures(bool withPolice) {
    for (auto& c : cusArray) {
        c->_remove();
        c->removeFromParent();
    }
    // The lists that share the figures are emptied with the pool; a pointer left in a chair would
    // keep that seat taken on the next day.
    cusArray.clear();
    waitingArray.clear();
    hiyakashiArray.clear();
    chair_statusArray.fill(nullptr);
    if (withPolice && policeMC) {
        policeMC->_remove();
        policeMC->removeFromParent();
        policeMC.reset();
    }
}
