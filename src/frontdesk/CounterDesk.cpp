/*
 * Passes a seeker from the counter to the dialog and takes them back with a result. service_start
 * pauses the day and opens the dialog; service_end resumes the day and sends the seeker to the
 * exit or down the trap door. FRONT_STATUS goes back to notBUSY at once or, after a drop, through
 * the callback given to PitfallDrop. wired has to come first, because it sets the scene pointer
 * the service steps rely on.
 */
#include "src/frontdesk/CounterDesk.h"

#include "engine/platform/Log.h"
#include "src/frontdesk/Pitfall.h"
#include "src/frontdesk/Service_pop.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"

void CounterDesk::wired(FrontScene& scene) {
    scene_ = &scene;
    FRONT_STATUS = FrontScene::notBUSY;
    if (scene.service_pop)
        scene.service_pop->_init({scene.state, scene.services, [this] { return scene_->boostLv; },
                                  [this](std::shared_ptr<Customer> tg, int i, int r) {
                                      service_end(std::move(tg), i, r);
                                  }});
    // Without a trap door drop_ stays null, and service_end sends a refused seeker to the exit
    // instead.
    if (scene._hole) {
        // The counter stays busy from a refusal until the door has closed again.
        drop_ = std::make_unique<PitfallDrop>(*scene._hole, scene._staff, *scene.services,
                                              [this] { FRONT_STATUS = FrontScene::notBUSY; });
        scene._hole->_init(*drop_, *scene.services);
    }
}

void CounterDesk::dayStarted() {
    serviceCustomer.reset();
    if (scene_->service_pop) scene_->service_pop->park();
}

bool CounterDesk::holdsDay() const {
    return scene_ && scene_->service_pop && scene_->service_pop->isServicing();
}

void CounterDesk::removed() {
    serviceCustomer.reset();
    if (scene_->service_pop) scene_->service_pop->_remove();
    if (scene_->_hole) scene_->_hole->_remove();  // its watch reports to drop_
}

void CounterDesk::arriveFront(Customer& tg) {
    if (!scene_->canTobrel()) {
        FRONT_STATUS = FrontScene::notBUSY;
        scene_->gotoExit(tg);
        return;
    }
    // The shared pointer lets serviceCustomer keep the seeker alive while the dialog is open.
    service_start(std::static_pointer_cast<Customer>(tg.self()));
}

void CounterDesk::anyFallen() {
    if (drop_) drop_->anyFallen();
}

void CounterDesk::service_start(std::shared_ptr<Customer> tg) {
    if (!tg) return;
    FrontScene& s = *scene_;
    s._pause();
    engine::Value::ListPtr met = s.state->char_kaihou;
    const int tableNo = tg->getTableNo();
    if (met && tableNo >= 0 && static_cast<size_t>(tableNo) < met->size()) {
        // Only 0 turns into 1; any other value already stored is kept.
        if ((*met)[tableNo].toInt() == 0) (*met)[tableNo] = engine::Value(1);
    } else {
        engine::log::warning() << "FrontScene: seeker " << tableNo << " is not in char_kaihou";
    }
    s.icon_stop();
    serviceCustomer = tg;
    if (s.service_pop) {
        s.service_pop->visible = true;
        s.service_pop->_start(tg);
    }
    // A dialog that did not open would hold the day for ever.
    if (!s.service_pop || !s.service_pop->isServicing()) serviceUnavailable(*tg);
}

void CounterDesk::serviceUnavailable(Customer& tg) {
    FrontScene& s = *scene_;
    engine::log::warning() << "FrontScene: no counter dialog; seeker " << tg.getTableNo()
                           << " leaves";
    if (s.service_pop) s.service_pop->visible = false;
    serviceCustomer.reset();
    // Undoes the _pause from service_start, which has already run when this is reached.
    s._moveStart();
    FRONT_STATUS = FrontScene::notBUSY;
    s.gotoExit(tg);
    s.icon_start(true);
}

void CounterDesk::service_end(std::shared_ptr<Customer> tg, int selectNo, int response) {
    FrontScene& s = *scene_;
    s._moveStart();
    if (s.service_pop) s.service_pop->visible = false;
    // tg is this call's own pointer, so the seeker outlives this reset and can still walk out or
    // fall.
    serviceCustomer.reset();
    if (selectNo < 0) {
        if (tg && drop_) {
            drop_->fall_start(tg);  // the counter is free once the door has closed
        } else {
            FRONT_STATUS = FrontScene::notBUSY;
            if (tg) s.gotoExit(*tg);
        }
        s.icon_start(true);
        return;
    }
    if (tg) {
        // Replies 0, 1 and 2 become icons 1, 2 and 3, since emotion(0) would show none.
        tg->emotion(response + 1);
        s.gotoExit(*tg);
    }
    FRONT_STATUS = FrontScene::notBUSY;
    s.placed(tg.get(), selectNo);
}
