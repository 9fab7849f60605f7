#include "src/game/GameState.h"

#include <cmath>

#include "engine/platform/Random.h"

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
    risk_point_ = v;
    changed_.emit();
}

int GameState::draw(int lowest, int highest) const {
    // The same draw as MyUtil::xGetRandom, from this state's own source.
    double span = static_cast<double>(highest) - static_cast<double>(lowest) + 1;
    return static_cast<int>(lowest + static_cast<int64_t>(std::floor(random_.next() * span)));
}
