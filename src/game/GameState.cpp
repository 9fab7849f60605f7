/*
 * Loads the state on construction and passes changes of the header values through setters that
 * store first and emit afterwards, so a handler reads the new value. The signal goes out even when
 * the value stays the same.
 */
#include "src/game/GameState.h"

#include "engine/platform/Random.h"
#include "src/common/MyUtil.h"

GameState::GameState(engine::KeyValueRecord& record, const Tables& tables,
                     engine::RandomSource& random)
    : so(record), tables_(tables), random_(random) {
    _loadSaveData();
}

void GameState::setMoney(double v) {
    money_ = v;
    changed_.emit();
}

void GameState::addMoney(double delta) {
    setMoney(money_ + delta);
}

void GameState::addEarnings(double amount) {
    // totalReward grows before addMoney emits, so handlers see both sums updated, and they run
    // once.
    totalReward += amount;
    addMoney(amount);
}

void GameState::setPaid(double v) {
    paid_ = v;
    changed_.emit();
}

void GameState::setDays(int v) {
    days_ = v;
    changed_.emit();
}

void GameState::setRiskPoint(int v) {
    // The store clamps, so 130 is kept as 100 and -5 as 0.
    risk_point_ = v;
    changed_.emit();
}

int GameState::draw(int lowest, int highest) const {
    return MyUtil::xGetRandom(random_, lowest, highest);
}
