#pragma once

class GameHarness;
class GameScene;

// One business day from the office and back, as quickly as the game allows: the day opened,
// the fast mode switched on, every seeker at the counter refused, the result's next-day button
// pressed. False when a step did not come within its frame bound (the game is stuck).
bool playFastDay(GameHarness& h, GameScene& game);
