// The vending machine's side of the day: kicks, drops and what a collected coin is worth.
#include <cmath>

#include "src/common/MyUtil.h"
#include "src/frontdesk/FrontScene.h"
#include "src/frontdesk/Vender.h"
#include "src/services/MainSound.h"
#include "src/services/Services.h"
#include "src/services/Tables.h"

namespace {
constexpr int kFewestKicks = 5;
constexpr int kMostKicks = 10;
constexpr int kBigCoinWorth = 5;  // regular coins
}  // namespace

void FrontScene::_tapMachine() {
    Vender* machine = part<Vender>();
    if (!machine) return;
    if (nextDropTime == 0)
        nextDropTime = MyUtil::xGetRandom(services->random, kFewestKicks, kMostKicks);
    ++kickCnt;
    services->sound.kickSE();
    machine->shake();
    // A coin collected after the payout would show and never be paid: the machine is empty.
    if (coinsPaid_ || kickCnt < nextDropTime) return;
    nextDropTime = MyUtil::xGetRandom(services->random, kFewestKicks, kMostKicks);
    kickCnt = 0;
    machine->_start();
}

double FrontScene::coinValue(int room, int boostRank, bool big) {
    double value = static_cast<double>(Tables::getStageCoinVal(room)) * (big ? kBigCoinWorth : 1);
    if (boostRank > 0) value = std::ceil(value * Tables::getBoostBairitsu(boostRank) / 1000) * 1000;
    return value;
}

void FrontScene::getREG(double x, double y) {
    getCoin(false, x, y);
}

void FrontScene::getBIG(double x, double y) {
    getCoin(true, x, y);
}

void FrontScene::getCoin(bool big, double x, double y) {
    const double value = coinValue(stageLv, boostLv, big);
    coin_val += value;  // shown in the header's money at once
    if (Vender* machine = part<Vender>()) machine->getValEffect(value, x, y);
    header_reload();
}
