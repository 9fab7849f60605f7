// The floor's calls on the scene, handed to the part that keeps that side of the day: the
// figures report here as their CustomerHost, and other pieces send figures on by these names.
#include "src/frontdesk/Arrivals.h"
#include "src/frontdesk/CounterDesk.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/PoliceRaid.h"

void FrontScene::auto_start() {
    arrivals_->auto_start();
}

void FrontScene::front_status_check() {
    arrivals_->front_status_check();
}

void FrontScene::gotoFront(Customer& tg) {
    arrivals_->gotoFront(tg);
}

bool FrontScene::gotoChair(Customer& tg) {
    return arrivals_->gotoChair(tg);
}

void FrontScene::gotoExit(Customer& tg) {
    arrivals_->gotoExit(tg);
}

bool FrontScene::isHitDoor(Customer& tg) {
    return arrivals_->isHitDoor(tg);
}

void FrontScene::arriveFront(Customer& tg) {
    counter_->arriveFront(tg);
}

void FrontScene::arriveEXIT(Customer& tg) {
    arrivals_->arriveEXIT(tg);
}

void FrontScene::arrivePOLICE() {
    if (auto* police = part<PoliceRaid>()) police->arrivePOLICE();
}

void FrontScene::anyFallen() {
    counter_->anyFallen();
}
